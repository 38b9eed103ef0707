/*
 * Checks what ReadCommandLine makes of a command line: an exit code, a file name and a card
 * folder. The rows expect -1 where the line is accepted, 0 for help and version, and 2 where it is
 * refused. One test feeds ready string lists from a table; the other two build an argv of raw
 * bytes, pass it through RawArguments as a program would, and turn the result back into bytes to
 * compare it.
 */
#include "Card.h"
#include "CommandLine.h"
#include "FileName.h"
#include "RawArguments.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QtTest pairs each slot with the one of the same name plus _data and runs it once per row, so the
// two must be renamed together.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLine_data();
    void readsTheLine();
    void keepsFileNamesThatAreNotUtf8();
    void takesTheCardFolderByItsBytes_data();
    void takesTheCardFolderByItsBytes();
};

void TestCommandLine::readsTheLine_data()
{
    // The column names and types must match the QFETCH lines of readsTheLine, which look them up
    // by name at run time.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("card");
    // A folder that exists wherever the test runs, since the rows with a card need a real one.
    const QString folder = QDir::tempPath();

    QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString();
    QTest::newRow("one file") << QStringList{"menu.rbm"} << -1 << "menu.rbm" << QString();
    // The "--" ends the options and is not itself taken for the file.
    QTest::newRow("a file named like an option")
        << QStringList{"--", "-x.rbm"} << -1 << "-x.rbm" << QString();
    // "xcb" belongs to -platform while -reverse takes no value, so only m.rbm is left as the file.
    QTest::newRow("toolkit options pass")
        << QStringList{"-platform", "xcb", "-reverse", "m.rbm"} << -1 << "m.rbm" << QString();
    // A refused line is expected to give no file name at all, not the first of the two.
    QTest::newRow("two files") << QStringList{"a.rbm", "b.rbm"} << 2 << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString() << QString();
    QTest::newRow("toolkit option without its value")
        << QStringList{"-style"} << 2 << QString() << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QString() << QString();
    // Help wins over the file, which is not reported.
    QTest::newRow("short help with a file")
        << QStringList{"-h", "a.rbm"} << 0 << QString() << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QString() << QString();
    QTest::newRow("short version") << QStringList{"-v"} << 0 << QString() << QString();
    QTest::newRow("card and file")
        << QStringList{"--card", folder, "m.rbm"} << -1 << "m.rbm" << folder;
    QTest::newRow("card after the file, with =")
        << QStringList{"m.rbm", "--card=" + folder} << -1 << "m.rbm" << folder;
    QTest::newRow("card alone") << QStringList{"--card", folder} << -1 << QString() << folder;
    QTest::newRow("card without its folder")
        << QStringList{"--card"} << 2 << QString() << QString();
    QTest::newRow("card twice") << QStringList{"--card", folder, "--card", folder} << 2 << QString()
                                << QString();
    QTest::newRow("card that is no folder")
        << QStringList{"--card", "/no/such/folder"} << 2 << QString() << QString();
    // On Linux this file exists without any setup, so the row tests a path that is there but is no
    // folder.
    QTest::newRow("card that is a file")
        << QStringList{"--card", "/proc/self/mountinfo"} << 2 << QString() << QString();
}

void TestCommandLine::readsTheLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, fileName);
    QFETCH(QString, card);

    // The program's name takes the first place, as in argv, and must not be read as a file.
    const TCommandLine line = ReadCommandLine(QStringList{"zir-eruvu"} + arguments);
    QCOMPARE(line.ExitCode, exitCode);
    QCOMPARE(line.FileName, fileName);
    QCOMPARE(line.CardFolder, card);
}

// A file manager passes whatever bytes the file's name has; the name must lead back to exactly
// that file, not to one whose odd bytes became U+FFFD.
void TestCommandLine::keepsFileNamesThatAreNotUtf8()
{
    QByteArray program("zir-eruvu");
    // Neither odd byte is valid UTF-8 here: 0xe9 would need continuation bytes after it, and 0xff
    // never occurs.
    QByteArray name("caf\xe9-\xff.rbm");
    // The arrays own writable copies, as argv wants char * and not const. The closing null is not
    // counted in the 2 passed below.
    char *argv[] = {program.data(), name.data(), nullptr};

    const TCommandLine line = ReadCommandLine(RawArguments(2, argv));
    QCOMPARE(line.ExitCode, -1);
    QVERIFY(!line.FileName.contains(QChar::ReplacementCharacter));
    // If the name cannot be turned back into bytes, the empty array makes the comparison fail.
    QCOMPARE(NativeFileName(line.FileName).value_or(QByteArray()), name);
}

// "k\xff" beside "k\xef\xbf\xbd" (the UTF-8 of U+FFFD, which Qt's own conversion makes of the
// byte 0xff): one of them is a folder, the other a file. --card names "k\xff" by its bytes.
void TestCommandLine::takesTheCardFolderByItsBytes_data()
{
    QTest::addColumn<bool>("givenIsFolder");
    QTest::newRow("the folder is the one named") << true;
    QTest::newRow("only its look-alike is a folder") << false;
}

void TestCommandLine::takesTheCardFolderByItsBytes()
{
    QFETCH(bool, givenIsFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    const QByteArray given = base + "k\xff";
    const QByteArray lookAlike = base + "k\xef\xbf\xbd";
    // Both names exist in either row and only their types swap, so a lossy conversion would find
    // the wrong one and give the opposite result.
    const QByteArray folder = givenIsFolder ? given : lookAlike;
    const QByteArray file = givenIsFolder ? lookAlike : given;
    QCOMPARE(mkdir(folder.constData(), 0755), 0);
    const int fd = open(file.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    close(fd);

    // The value shares its data with given until data() detaches it, so given stays untouched for
    // the comparisons at the end.
    QByteArray program("zir-eruvu"), option("--card"), value = given;
    char *argv[] = {program.data(), option.data(), value.data(), nullptr};
    const TCommandLine line = ReadCommandLine(RawArguments(3, argv));
    // Here the named path is a plain file, so the line must be refused although the look-alike
    // beside it is a folder.
    if (!givenIsFolder) {
        QCOMPARE(line.ExitCode, 2);
        QCOMPARE(line.CardFolder, QString());
        return;
    }
    QCOMPARE(line.ExitCode, -1);
    QCOMPARE(NativeFileName(line.CardFolder).value_or(QByteArray()), given);
    // The bytes must also survive the step into TCard, not just the reading of the line.
    QCOMPARE(TCard(line.CardFolder).NativeRootFolder(), given);
}

// Runs the tests without an application object, so reading the command line is shown to work
// before one is made.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
