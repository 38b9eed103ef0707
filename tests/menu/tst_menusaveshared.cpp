// Saves in folders that others share and onto files that carry more than content: a link that
// another user planted is not followed, a link to nothing creates nothing, the access control
// list, extended attributes and flags stay, an append-only folder keeps no temporary file, the
// clean-up of old temporary files touches only the saving user's own, and a folder that refuses
// is named.

#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The menu that the saves in these tests write. SampleBytes spells out the same menu by hand, so a
// change here needs the same change there, or the content checks after a save fail.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\a.fxe", "A");
    return menu;
}

// The menu above, byte by byte.
QByteArray SampleBytes()
{
    QByteArray bytes(372, '\0');
    bytes[0] = 1; // SMC
    bytes[3] = 1; // slot 1: FXE
    // The path is 14 characters long and takes bytes 12 to 25. Each replace swaps as many bytes as
    // it puts in, so the array keeps its 372 bytes.
    bytes.replace(12, 14, "gp:\\gpmm\\a.fxe");
    bytes[300] = 'A';
    return bytes;
}

const QByteArray Secret = "root's secret settings\n";

// The name in the bytes that system calls take. The array is a temporary: its constData() holds
// only until the end of the full expression, so it is called right inside the system call's
// arguments.
QByteArray Native(const QString &name)
{
    return QFile::encodeName(name);
}

// Gives uid_t(-1) where there is no such user. chown and lchown read that value as "leave the
// owner alone", so linksInSharedFolders looks for it before it plants anything.
uid_t NobodyUid()
{
    const passwd *nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : uid_t(-1);
}

// Asks for the effective user, because that is whose rights count when files are opened, changed
// or given away.
bool IsRoot()
{
    return ::geteuid() == 0;
}

// The output of a tool that shows a file's attributes, with the file's name left out.
QString ToolSays(const QString &program, const QStringList &arguments, const QString &file)
{
    QProcess tool;
    tool.start(program, arguments + QStringList{file});
    // A tool that is missing, hangs for 30 seconds or ends with an error gives a text of its own
    // instead of its output.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, tool.readAllStandardError());
    // The temporary folder has another path in each run. With the path cut to F, the text that is
    // compared holds the attributes and not the place.
    return QString::fromUtf8(tool.readAllStandardOutput()).replace(file, QStringLiteral("F"));
}

// Waits for the tool to end. QProcess::execute gives a negative number when the tool cannot start
// or crashes, so a tool that is not installed counts as false too.
bool Run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

// The tests share no members: each makes a temporary folder of its own, so they can run alone or
// in any order. Where a setup needs root, the test is skipped for other users.
class TestMenuSaveShared : public QObject
{
    Q_OBJECT

private slots:
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void danglingLinkCreatesNothing();
    void attributesAreKept_data();
    void attributesAreKept();
    void appendOnlyFolderKeepsNoTemporary();
    void oldTemporariesOfOthersStay_data();
    void oldTemporariesOfOthersStay();
    void refusingFolderIsNamed();
};

// The rows follow the rule that Linux applies with fs.protected_symlinks: in a folder that is
// sticky and writable by all, a link is followed only if it belongs to the one who follows it or
// to the folder's owner.
void TestMenuSaveShared::linksInSharedFolders_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderOfNobody");
    QTest::addColumn<bool>("linkOfNobody");
    QTest::addColumn<bool>("followed");

    // Mode 01777 is the sticky bit (01000) plus write permission for all. Root owns the folder and
    // saves, the link is nobody's: it matches neither, so this is the one row that is refused.
    QTest::newRow("sticky shared folder, another user's link") << 01777 << false << true << false;
    QTest::newRow("sticky shared folder, own link") << 01777 << false << false << true;
    QTest::newRow("sticky shared folder, the folder owner's link") << 01777 << true << true << true;
    QTest::newRow("shared folder without the sticky bit") << 0777 << false << true << true;
    // The sticky bit is set, but 0755 lets only the owner write, so the folder is not a shared one
    // and the link's owner does not matter.
    QTest::newRow("sticky folder that only its owner writes") << 01755 << false << true << true;
}

// Root saves under a name that is a link to root's own private file.
void TestMenuSaveShared::linksInSharedFolders()
{
    QFETCH(int, folderMode);
    QFETCH(bool, folderOfNobody);
    QFETCH(bool, linkOfNobody);
    QFETCH(bool, followed);
    if (!IsRoot() || NobodyUid() == uid_t(-1))
        QSKIP("needs root and the user nobody to plant a link of another user");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shared = dir.filePath("shared");
    const QString secret = dir.filePath("secret.conf");
    const QString planted = shared + "/planted.rbm";
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(WriteFile(secret, Secret));
    QCOMPARE(::chmod(Native(secret).constData(), 0600), 0);
    QCOMPARE(::chmod(Native(dir.path()).constData(), 0755), 0);
    QCOMPARE(::symlink(Native(secret).constData(), Native(planted).constData()), 0);
    // lchown changes the link itself; chown would follow it and give the secret file away. A group
    // of -1 leaves the group as it is.
    QCOMPARE(::lchown(Native(planted).constData(), linkOfNobody ? NobodyUid() : 0, gid_t(-1)), 0);
    QCOMPARE(::chown(Native(shared).constData(), folderOfNobody ? NobodyUid() : 0, gid_t(-1)), 0);
    // chmod is not cut down by the umask as the mode of a new folder is, so 0777 really lets
    // everyone write.
    QCOMPARE(::chmod(Native(shared).constData(), mode_t(folderMode)), 0);

    const std::optional<EInOutError> error = SaveFailure(SampleMenu(), planted);
    // Holds for both outcomes: a save that follows the link must replace the file behind it, not
    // the link.
    QVERIFY(IsSymLink(planted));
    if (followed) {
        QVERIFY2(!error, error ? error->what() : "");
        QCOMPARE(ReadFile(secret), SampleBytes());
        QCOMPARE(PermissionsOf(secret), 0600);
    } else {
        QVERIFY(error.has_value());
        QCOMPARE(error->ErrorCode(), EACCES);
        QVERIFY2(NamesFileAndCause(*error, planted), error->what());
        QVERIFY2(QString::fromUtf8(error->what()).contains("shared folder"), error->what());
        QCOMPARE(ReadFile(secret), Secret);
    }
    // Both folders are listed, because a temporary file could be left beside the link as well as
    // beside the file it leads to.
    QCOMPARE(EntriesOf(shared), QStringList{"planted.rbm"});
    QCOMPARE(EntriesOf(dir.path()), (QStringList{"secret.conf", "shared"}));
}

void TestMenuSaveShared::danglingLinkCreatesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("menu.rbm");
    // The target is relative, so the system looks for it from the link's own folder. Since
    // "elsewhere" exists, the missing file could be created there, and the empty listing below
    // shows that the save did not do it.
    QCOMPARE(::symlink("elsewhere/made.rbm", Native(link).constData()), 0);
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));

    const std::optional<EInOutError> error = SaveFailure(SampleMenu(), link);
    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), ENOENT);
    QVERIFY2(NamesFileAndCause(*error, link), error->what());
    QVERIFY2(QString::fromUtf8(error->what()).contains("elsewhere/made.rbm"), error->what());
    QVERIFY(IsSymLink(link));
    QCOMPARE(EntriesOf(dir.filePath("elsewhere")), QStringList());
    QCOMPARE(EntriesOf(dir.path()), (QStringList{"elsewhere", "menu.rbm"}));
}

// Each row sets something with one tool and reads it back with another; the text read before the
// save must come out again after it.
void TestMenuSaveShared::attributesAreKept_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("setting");
    QTest::addColumn<QString>("shower");
    QTest::addColumn<QStringList>("showing");
    QTest::addColumn<bool>("needsRoot");

    const QStringList facl{"-p", "--omit-header"};
    // By default getfattr shows only the user attributes; "-m -" takes in the other kinds, such as
    // the trusted ones. With --absolute-names the path is printed with its leading slash, which
    // ToolSays needs to find and cut it.
    const QStringList fattr{"-d", "-m", "-", "--absolute-names"};
    QTest::newRow("access control list")
        << "setfacl" << QStringList{"-m", "u:nobody:rw,g:nogroup:r"} << "getfacl" << facl << false;
    QTest::newRow("user attributes")
        << "setfattr" << QStringList{"-n", "user.origin", "-v", "card 7"} << "getfattr" << fattr
        << false;
    // The value starts with a zero byte, so a copy that took it for a C string would lose all of
    // it.
    QTest::newRow("trusted attributes")
        << "setfattr" << QStringList{"-n", "trusted.mark", "-v", "0x00ff10"} << "getfattr" << fattr
        << true;
    QTest::newRow("no-dump and no-atime flags")
        << "chattr" << QStringList{"+d", "+A"} << "lsattr" << QStringList{"-d"} << false;
}

void TestMenuSaveShared::attributesAreKept()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, setting);
    QFETCH(QString, shower);
    QFETCH(QStringList, showing);
    QFETCH(bool, needsRoot);
    if (needsRoot && !IsRoot())
        QSKIP("only root may set trusted attributes");

    // A folder that hands its own access control list to every new file: the new file must not
    // keep it where the old one had none.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Run("setfacl", {"-d", "-m", "u:nobody:r", dir.path()}));
    const QString file = dir.filePath("menu.rbm");
    QVERIFY(WriteFile(file, QByteArray(372, 'x')));
    QCOMPARE(::chmod(Native(file).constData(), 0640), 0);
    // The file was made after the folder got its default list and so took that list over. Taking
    // it off again gives an old file with plain permissions, against which an inherited list on
    // the new file would show.
    QVERIFY(Run("setfacl", {"-b", file}));
    if (!Run(tool, setting + QStringList{file}))
        QSKIP(qPrintable(tool + " is refused by this file system"));
    const QString before = ToolSays(shower, showing, file);
    // Lists and extended attributes are compared in every row, so a save that keeps the attribute
    // under test but adds or drops one of another kind fails as well.
    const QString aclBefore = ToolSays("getfacl", {"-p", "--omit-header"}, file);
    const QString attrsBefore = ToolSays("getfattr", {"-d", "-m", "-", "--absolute-names"}, file);

    WriteBootMenu(SampleMenu(), file);

    QCOMPARE(ReadFile(file), SampleBytes());
    QCOMPARE(ToolSays(shower, showing, file), before);
    QCOMPARE(ToolSays("getfacl", {"-p", "--omit-header"}, file), aclBefore);
    QCOMPARE(ToolSays("getfattr", {"-d", "-m", "-", "--absolute-names"}, file), attrsBefore);
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
}

void TestMenuSaveShared::appendOnlyFolderKeepsNoTemporary()
{
    if (!IsRoot())
        QSKIP("only root may make a folder append-only");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("log");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/menu.rbm";
    QVERIFY(WriteFile(file, Secret));
    // In an append-only folder files can be made but not removed or renamed. A temporary file made
    // there could neither take the menu's place nor be cleaned up.
    if (!Run("chattr", {"+a", folder}))
        QSKIP("this file system has no append-only folders");
    // Declared after dir and therefore run before dir's destructor, also when a check returns
    // early. With the flag still set, the temporary folder could not be deleted.
    const auto undo = qScopeGuard([&] { Run("chattr", {"-a", folder}); });

    // The second attempt starts from whatever the first one left, and the folder is listed after
    // each.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<EInOutError> error = SaveFailure(SampleMenu(), file);
        QVERIFY(error.has_value());
        QCOMPARE(error->ErrorCode(), EPERM);
        QVERIFY2(QString::fromUtf8(error->what()).contains("append-only"), error->what());
        QCOMPARE(ReadFile(file), Secret);
        QCOMPARE(EntriesOf(folder), QStringList{"menu.rbm"});
    }
}

// A leftover goes only if everything about it fits: the process is not running, the tag has eight
// characters and no capitals, the size is 0 or 372 bytes, and the saving user owns it. Each row
// that stays breaks at least one of these.
void TestMenuSaveShared::oldTemporariesOfOthersStay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ofNobody");
    QTest::addColumn<bool>("removed");

    // 99999999 is above any process id that Linux hands out (at most 4194304).
    QTest::newRow("own, empty") << ".zir-eruvu-99999999-0badc0de.tmp" << 0 << false << true;
    QTest::newRow("own, a whole menu")
        << ".zir-eruvu-99999999-12345678.tmp" << 372 << false << true;
    QTest::newRow("own, another size")
        << ".zir-eruvu-99999999-12345678.tmp" << 26 << false << false;
    QTest::newRow("another user's") << ".zir-eruvu-99999999-12345678.tmp" << 372 << true << false;
    QTest::newRow("the pattern, but notes") << ".zir-eruvu-99999-notes.tmp" << 26 << false << false;
    QTest::newRow("tag of capitals") << ".zir-eruvu-99999999-0BADC0DE.tmp" << 0 << false << false;
    QTest::newRow("tag too short") << ".zir-eruvu-99999999-0badc0d.tmp" << 0 << false << false;
    // This test's own process is certainly running. In size and owner the row equals "own, a whole
    // menu", so the process number has to make the difference.
    QTest::newRow("a running process")
        << QString(".zir-eruvu-%1-0badc0de.tmp").arg(::getpid()) << 372 << false << false;
}

void TestMenuSaveShared::oldTemporariesOfOthersStay()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, ofNobody);
    QFETCH(bool, removed);
    if (ofNobody && !IsRoot())
        QSKIP("needs root to give a file to nobody");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString leftover = dir.filePath(name);
    const QByteArray content(size, 'n');
    QVERIFY(WriteFile(leftover, content));
    if (ofNobody)
        QCOMPARE(::chown(Native(leftover).constData(), NobodyUid(), gid_t(-1)), 0);
    const QString file = dir.filePath("menu.rbm");
    QVERIFY(WriteFile(file, Secret));

    WriteBootMenu(SampleMenu(), file);

    QCOMPARE(ReadFile(file), SampleBytes());
    if (removed) {
        QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
    } else {
        // The lists are compared in order: the leftover's name starts with a dot, which sorts
        // before "menu.rbm".
        QCOMPARE(EntriesOf(dir.path()), (QStringList{name, "menu.rbm"}));
        QCOMPARE(ReadFile(leftover), content);
    }
}

// The file is the user's and writable, the folder is not: the message says it is the folder.
void TestMenuSaveShared::refusingFolderIsNamed()
{
    if (!IsRoot())
        QSKIP("needs root to run a save as nobody");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir makes its folder for the owner alone. Without this, nobody could not get
    // through to "locked", and the save would fail at the wrong folder.
    QCOMPARE(::chmod(Native(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    // Root owns the folder, so nobody may enter and list it but not create or rename anything in
    // it.
    QCOMPARE(::chmod(Native(folder).constData(), 0755), 0);
    // The first round saves over nobody's own file, the second under a name that does not exist
    // yet; both must blame the folder.
    for (const QString &name : {QStringLiteral("menu.rbm"), QStringLiteral("new.rbm")}) {
        const QString file = folder + u'/' + name;
        if (name == "menu.rbm") {
            QVERIFY(WriteFile(file, Secret));
            QCOMPARE(::chown(Native(file).constData(), NobodyUid(), gid_t(-1)), 0);
        }
        // The rights of nobody are taken on in the child, so this process stays root for the next
        // round and for removing the folder.
        const int code = RunInChild([&] {
            if (!BecomeNobody())
                return int(ChildExit::SetupFailed);
            const std::optional<EInOutError> error = SaveFailure(SampleMenu(), file);
            if (!error)
                return int(ChildExit::Saved);
            const QString message = QString::fromUtf8(error->what());
            const bool named = NamesFileAndCause(*error, file) &&
                               message.contains(QStringLiteral("the folder \"%1\"").arg(folder));
            // The exit code is all that comes back from the child. It is the error number only
            // when the message is right too, so the one comparison with EACCES covers both.
            return named ? error->ErrorCode() : int(ChildExit::WrongMessage);
        });
        QCOMPARE(code, EACCES);
        QCOMPARE(EntriesOf(folder), QStringList{"menu.rbm"});
    }
    QCOMPARE(ReadFile(folder + "/menu.rbm"), Secret);
}

QTEST_GUILESS_MAIN(TestMenuSaveShared)
#include "tst_menusaveshared.moc"
