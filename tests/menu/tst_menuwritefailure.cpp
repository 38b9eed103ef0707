/*
 * Provokes failed saves with real conditions of the system (unusable paths, a limit on file size,
 * file permissions) and checks that what was there before stays. A case lays out a fresh temporary
 * folder, saves SampleMenu into it and then compares the error code, the file's bytes and the
 * folder's entries. The size limit and the change of user would outlast their test if set in the
 * test process, so they are set inside RunInChild, whose result is either an error number or a
 * ChildExit value.
 */
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An untouched TBootMenu encodes to zeros throughout, so one flag and one filled slot make a saved
// file differ from an empty menu.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.ChangeSlot(skBin, "gp:\\roms\\game.bin", "Game");
    return menu;
}

// Content that no save produces, so any change to it shows.
QByteArray OldContent()
{
    // The values run from 1 to 251 and start again: i = 250 gives 251, i = 251 gives 1. The 500
    // bytes are longer than the 372 of a save, so a cut or a partly overwritten file shows as
    // well.
    QByteArray bytes;
    for (int i = 0; i < 500; ++i)
        bytes.append(char(i % 251 + 1));
    return bytes;
}

// Sets the exact mode; unlike the mode given when a file is created, it is not reduced by the
// umask.
bool Chmod(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestMenuWriteFailure : public QObject
{
    Q_OBJECT

private slots:
    void unusableNameFailsAtOnce_data();
    void unusableNameFailsAtOnce();
    void diskFullKeepsTheOldFile_data();
    void diskFullKeepsTheOldFile();
    void readOnlyFileIsRefused_data();
    void readOnlyFileIsRefused();
};

void TestMenuWriteFailure::unusableNameFailsAtOnce_data()
{
    QTest::addColumn<QString>("existingFile");
    QTest::addColumn<QString>("existingFolder");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("folder does not exist")
        << QString() << QString() << "missing/menu.rbm" << ENOENT;
    // A regular file stands where the path needs a folder, hence ENOTDIR and not ENOENT.
    QTest::newRow("path under a regular file")
        << "plain.rbm" << QString() << "plain.rbm/menu.rbm" << ENOTDIR;
    QTest::newRow("target is a folder") << QString() << "menu.rbm"
                                        << "menu.rbm" << EISDIR;
}

void TestMenuWriteFailure::unusableNameFailsAtOnce()
{
    QFETCH(QString, existingFile);
    QFETCH(QString, existingFolder);
    QFETCH(QString, saveName);
    QFETCH(int, errorCode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Filled by hand with what the row creates, at most one name, so the order of the entries does
    // not matter.
    QStringList before;
    if (!existingFile.isEmpty()) {
        QVERIFY(WriteFile(dir.filePath(existingFile), OldContent()));
        before << existingFile;
    }
    if (!existingFolder.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(existingFolder));
        before << existingFolder;
    }
    const QString fileName = dir.filePath(saveName);

    const std::optional<EInOutError> error = SaveFailure(SampleMenu(), fileName);

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), errorCode);
    QVERIFY2(NamesFileAndCause(*error, fileName), error->what());
    QCOMPARE(EntriesOf(dir.path()), before);
    if (!existingFile.isEmpty())
        QCOMPARE(ReadFile(dir.filePath(existingFile)), OldContent());
    if (!existingFolder.isEmpty()) {
        // The folder must also be empty still: a temporary file left inside it would not show in
        // the listing of its parent.
        QVERIFY(QFileInfo(dir.filePath(existingFolder)).isDir());
        QCOMPARE(EntriesOf(dir.filePath(existingFolder)), QStringList());
    }
}

void TestMenuWriteFailure::diskFullKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("existing file") << true;
    QTest::newRow("new file") << false;
}

void TestMenuWriteFailure::diskFullKeepsTheOldFile()
{
    QFETCH(bool, existing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The old file is written before the child sets its limit, so its 500 bytes may exceed the 100
    // allowed there.
    const QString fileName = dir.filePath("menu.rbm");
    if (existing)
        QVERIFY(WriteFile(fileName, OldContent()));

    // No file may grow past 100 bytes in the child, so the 372 bytes stop part-way, as on a
    // full medium; the write then fails with EFBIG instead of the signal.
    const int code = RunInChild([&] {
        // Soft and hard limit are the same. Both returns of this lambda must have one type, as no
        // return type is declared.
        const rlimit limit{100, 100};
        if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return ChildExit::SetupFailed;
        return SaveForExitCode(SampleMenu(), fileName);
    });

    QCOMPARE(code, EFBIG);
    if (existing) {
        QCOMPARE(ReadFile(fileName), OldContent());
        QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
    } else {
        QCOMPARE(EntriesOf(dir.path()), QStringList());
    }
}

void TestMenuWriteFailure::readOnlyFileIsRefused_data()
{
    // A mode of -1 means that no file is laid out, which also skips the later checks of mode and
    // owner.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("childOwnsFile");
    QTest::addColumn<int>("expectedCode");

    // The two successful rows show that the folder itself lets "nobody" save.
    QTest::newRow("read-only file") << 0444 << true << EACCES;
    QTest::newRow("file writable by all") << 0666 << true << ChildExit::Saved;
    // The file stays with the privileged user. "nobody" may write to it but cannot give a new file
    // to that owner, so the save is refused with EPERM instead of changing the owner.
    QTest::newRow("another user's file writable by all") << 0666 << false << EPERM;
    QTest::newRow("no file yet") << -1 << true << ChildExit::Saved;
}

void TestMenuWriteFailure::readOnlyFileIsRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, childOwnsFile);
    QFETCH(int, expectedCode);

    // The entry lies in static storage that a later lookup may overwrite, so it should not be kept
    // beyond the chown below.
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        QSKIP("this system has no user \"nobody\"");
    // Without privileges the child stays the test's own user, who owns the file already, so rows
    // with childOwnsFile need no chown.
    const bool privileged = ::geteuid() == 0;
    if (!childOwnsFile && !privileged)
        QSKIP("only the privileged can give a file to another user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir makes its folder for the owner alone; "nobody" must be able to create and
    // replace files in it.
    QVERIFY(Chmod(dir.path(), 0777));
    const QString fileName = dir.filePath("menu.rbm");
    if (mode >= 0) {
        QVERIFY(WriteFile(fileName, OldContent()));
        QVERIFY(Chmod(fileName, mode_t(mode)));
        if (privileged && childOwnsFile)
            QCOMPARE(
                ::chown(QFile::encodeName(fileName).constData(), nobody->pw_uid, nobody->pw_gid),
                0);
    }
    // Taken after the chown, so it holds the owner that a save has to keep. With no file yet it
    // stays zeroed and is not used.
    struct stat before
    {
    };
    ::stat(QFile::encodeName(fileName).constData(), &before);

    const int code = RunInChild([&] {
        if (privileged && !BecomeNobody())
            return ChildExit::SetupFailed;
        // A folder closed to the child gets its own code; otherwise its EACCES would pass for the
        // refusal that the read-only row expects. access checks the real user and group, so
        // BecomeNobody has to change those and not just the effective ones.
        const QByteArray folder = QFile::encodeName(dir.path());
        if (::access(folder.constData(), W_OK | X_OK) != 0)
            return ChildExit::FolderClosed;
        return SaveForExitCode(SampleMenu(), fileName);
    });

    QCOMPARE(code, expectedCode);
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
    if (expectedCode == ChildExit::Saved) {
        QCOMPARE(ReadFile(fileName), EncodeBootMenu(SampleMenu()));
        // A fixed value beside the comparison with the encoder, which would agree with its own
        // mistakes: byte 3 is 2 for skBin.
        QCOMPARE(ReadFile(fileName).mid(3, 1), QByteArray("\2"));
    } else {
        QCOMPARE(ReadFile(fileName), OldContent());
    }
    // A save puts a new file in the old one's place, so mode, owner and group survive only if they
    // are carried over.
    if (mode >= 0) {
        QCOMPARE(PermissionsOf(fileName), mode);
        struct stat after
        {
        };
        QCOMPARE(::stat(QFile::encodeName(fileName).constData(), &after), 0);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
    }
}

QTEST_GUILESS_MAIN(TestMenuWriteFailure)
#include "tst_menuwritefailure.moc"
