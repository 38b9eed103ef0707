/*
 * Checks saves that succeed: the bytes written, the replacement of older files, the permissions,
 * and the way through symbolic links. The tests save with WriteBootMenu into a fresh temporary
 * folder and read the result back. They compare it with EncodeBootMenu, with the fixed bytes in
 * VerifySampleBytes, or with both, so that a mistake in the encoder cannot hide behind itself.
 * Listing the folder afterwards shows whether a temporary file was left.
 */
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ChangeSlot works on the selected slot: the first call fills the one a new menu starts with, the
// second changes slot 9. That puts values at both ends of the slot table.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.LoadBootGif = true;
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\", "Centre");
    menu.SelectSlot(9);
    menu.ChangeSlot(skExplorer);
    return menu;
}

// The file of SampleMenu, checked at its non-zero places.
void VerifySampleBytes(const QByteArray &bytes)
{
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the
    // caller goes on with its next line.
    QCOMPARE(bytes.size(), 372);
    // The length is given because the literal holds a zero byte, at which the text would otherwise
    // end after one byte. Byte 3 is the first slot's kind, and byte 11, eight further on, is that
    // of slot 9.
    QCOMPARE(bytes.left(4), QByteArray("\1\0\1\1", 4));
    QCOMPARE(int(bytes.at(11)), 7);
    QCOMPARE(bytes.mid(12, 9), QByteArray("gp:\\gpmm\\"));
    QCOMPARE(bytes.mid(300, 8), QByteArray("Centre\0\0", 8));
}

// Sets the process's umask for the life of the object.
class TUmask
{
public:
    // umask returns the mask it replaces, so one call both sets the new one and saves the old. The
    // destructor puts it back even when a save throws.
    explicit TUmask(mode_t mask) : Old(::umask(mask)) {}
    ~TUmask() { ::umask(Old); }

private:
    mode_t Old;
};

} // namespace

class TestMenuWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheEncodedBytesToANewFile();
    void replacesAnExistingFile_data();
    void replacesAnExistingFile();
    void savingTwiceKeepsTheSecond();
    void newFileTakesUmaskPermissions_data();
    void newFileTakesUmaskPermissions();
    void existingFileKeepsItsPermissions();
    void followsSymbolicLinks_data();
    void followsSymbolicLinks();
};

void TestMenuWriter::writesTheEncodedBytesToANewFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("menu.rbm");

    WriteBootMenu(SampleMenu(), fileName);

    const QByteArray bytes = ReadFile(fileName);
    QCOMPARE(bytes, EncodeBootMenu(SampleMenu()));
    VerifySampleBytes(bytes);
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
}

void TestMenuWriter::replacesAnExistingFile_data()
{
    QTest::addColumn<QByteArray>("old");

    // If the save wrote over the old file without cutting it, 628 of these 1000 bytes would remain
    // behind the 372 new ones.
    QTest::newRow("longer") << QByteArray(1000, '\xFF');
    QTest::newRow("same size") << QByteArray(372, 'x');
    QTest::newRow("shorter") << QByteArray("short");
    QTest::newRow("empty") << QByteArray();
}

void TestMenuWriter::replacesAnExistingFile()
{
    QFETCH(QByteArray, old);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("menu.rbm");
    QVERIFY(WriteFile(fileName, old));

    WriteBootMenu(SampleMenu(), fileName);

    VerifySampleBytes(ReadFile(fileName));
    QCOMPARE(ReadFile(fileName), EncodeBootMenu(SampleMenu()));
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
}

// The first save creates the file and the second replaces it. An untouched menu is 372 zeros, so
// any byte surviving from the first would show.
void TestMenuWriter::savingTwiceKeepsTheSecond()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("menu.rbm");

    WriteBootMenu(SampleMenu(), fileName);
    WriteBootMenu(TBootMenu(), fileName);

    QCOMPARE(ReadFile(fileName), QByteArray(372, '\0'));
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
}

void TestMenuWriter::newFileTakesUmaskPermissions_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("expected");

    // The expected mode is 0666 without the bits of the mask: 0666 less 0027 gives 0640.
    QTest::newRow("022") << 0022 << 0644;
    QTest::newRow("027") << 0027 << 0640;
    QTest::newRow("077") << 0077 << 0600;
    QTest::newRow("002") << 0002 << 0664;
}

void TestMenuWriter::newFileTakesUmaskPermissions()
{
    QFETCH(int, mask);
    QFETCH(int, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("menu.rbm");
    {
        // The braces matter: with round brackets this would declare a function and leave the umask
        // alone. The block ends the mask before the checks.
        const TUmask masked{mode_t(mask)};
        WriteBootMenu(SampleMenu(), fileName);
    }

    QCOMPARE(PermissionsOf(fileName), expected);
    VerifySampleBytes(ReadFile(fileName));
}

void TestMenuWriter::existingFileKeepsItsPermissions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("menu.rbm");
    QVERIFY(WriteFile(fileName, "old"));
    QCOMPARE(::chmod(QFile::encodeName(fileName).constData(), 0604), 0);

    // With this mask a new file would get 0600, so the read bit for others in 0604 can only come
    // from the old file.
    const TUmask masked(0077);
    WriteBootMenu(SampleMenu(), fileName);

    QCOMPARE(PermissionsOf(fileName), 0604);
    VerifySampleBytes(ReadFile(fileName));
}

void TestMenuWriter::followsSymbolicLinks_data()
{
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("viaSecondLink");

    // The empty target stands for the absolute path, which is not known until the test has its
    // temporary folder.
    QTest::newRow("absolute link") << QString() << false;
    // Relative to the folder of the link, not to the working folder: from links/ it leads to
    // real/menu.rbm.
    QTest::newRow("relative link") << QStringLiteral("../real/menu.rbm") << false;
    QTest::newRow("link to a link") << QStringLiteral("../real/menu.rbm") << true;
}

void TestMenuWriter::followsSymbolicLinks()
{
    QFETCH(QString, linkTarget);
    QFETCH(bool, viaSecondLink);

    // The link and its target in different folders: the new content must land in the target's.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("links"));
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString target = dir.filePath("real/menu.rbm");
    const QString link = dir.filePath("links/link.rbm");
    QVERIFY(WriteFile(target, QByteArray(1000, 'o')));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const QString firstHop = linkTarget.isEmpty() ? target : linkTarget;
    QCOMPARE(
        ::symlink(QFile::encodeName(firstHop).constData(), QFile::encodeName(link).constData()), 0);
    QString saveName = link;
    if (viaSecondLink) {
        saveName = dir.filePath("links/second.rbm");
        // The saved name now takes two hops: second.rbm to link.rbm beside it, and from there to
        // the target.
        QCOMPARE(::symlink("link.rbm", QFile::encodeName(saveName).constData()), 0);
    }

    WriteBootMenu(SampleMenu(), saveName);

    // A save that replaced the link itself would leave a regular file here and the old bytes in
    // the target.
    QVERIFY(IsSymLink(link));
    // symLinkTarget gives an absolute path for a relative link too, so one comparison serves all
    // rows.
    QCOMPARE(QFile::symLinkTarget(link), target);
    if (viaSecondLink)
        QVERIFY(IsSymLink(saveName));
    VerifySampleBytes(ReadFile(target));
    QCOMPARE(PermissionsOf(target), 0640);
    QCOMPARE(EntriesOf(dir.filePath("real")), QStringList{"menu.rbm"});
    const QStringList links =
        viaSecondLink ? QStringList{"link.rbm", "second.rbm"} : QStringList{"link.rbm"};
    QCOMPARE(EntriesOf(dir.filePath("links")), links);
}

QTEST_GUILESS_MAIN(TestMenuWriter)
#include "tst_menuwriter.moc"
