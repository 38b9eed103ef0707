// What a save may replace: only a regular file that the saving user may write, keeping its
// permissions, owner and group, and never one of several names of a file.

#include "FileName.h"
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuReader.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The tests compare a saved file with what EncodeBootMenu makes of this menu, or read it back and
// compare the slots, so its content can change without touching them.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\a.fxe", "A");
    return menu;
}

// The text of 23 characters, 20 times, makes 460 bytes. That is more than the 372 of a menu, so a
// save that wrote over the file without cutting it would leave a tail that the content checks see.
QByteArray OldContent()
{
    return QByteArray("an old file, not a menu").repeated(20);
}

QByteArray Native(const QString &name)
{
    return QFile::encodeName(name);
}

// Uses stat and so follows links. For a name that leads nowhere the zeroed struct comes back; its
// mode has no file type, and HasType then says false for every node.
struct stat StatOf(const QString &name)
{
    struct stat info
    {
    };
    ::stat(Native(name).constData(), &info);
    return info;
}

// The names in the folder as the system holds them, sorted; Qt's listing leaves out names that
// are not UTF-8.
QByteArrayList NativeEntriesOf(const QString &folder)
{
    QByteArrayList names;
    DIR *dir = ::opendir(Native(folder).constData());
    // An unreadable folder gives a name that no test expects, so the comparison fails instead of
    // passing for an empty folder.
    if (dir == nullptr)
        return {"<unreadable>"};
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    // readdir gives names in no fixed order; without sorting, a comparison with a list would
    // depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// MakeNode and HasType both choose by this type. A new kind needs a branch in each: MakeNode would
// otherwise make a socket of it.
enum class TNode
{
    Fifo,
    Socket,
    CharDevice,
};

// Makes the node; returns the system's error number, 0 when made.
int MakeNode(TNode node, const QString &path)
{
    const QByteArray native = Native(path);
    int result = -1;
    if (node == TNode::Fifo) {
        result = ::mkfifo(native.constData(), 0666);
    } else if (node == TNode::CharDevice) {
        result = ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3));
    } else {
        // It is bind that puts the socket's node into the folder. The node stays there after the
        // descriptor is closed, so nothing has to listen while the save is tried.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds. As address starts out zeroed, the
        // last byte stays 0 and ends the path.
        std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
        result = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
    }
    return result == 0 ? 0 : errno;
}

bool HasType(const QString &path, TNode node)
{
    const mode_t mode = StatOf(path).st_mode;
    switch (node) {
    case TNode::Fifo:
        return S_ISFIFO(mode);
    case TNode::Socket:
        return S_ISSOCK(mode);
    case TNode::CharDevice:
        return S_ISCHR(mode);
    }
    return false;
}

std::optional<EInOutError> Refusal(const QString &fileName)
{
    return SaveFailure(SampleMenu(), fileName);
}

} // namespace

// QTest::addColumn and QFETCH hand values over as QVariant, which needs the type registered. The
// macro specialises a Qt template and must therefore stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TNode)

class TestMenuSaveTargets : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void readOnlyFileIsRefusedEvenToThePrivileged_data();
    void readOnlyFileIsRefusedEvenToThePrivileged();
    void specialPermissionBitsAreKept_data();
    void specialPermissionBitsAreKept();
    void anotherUsersFileKeepsItsOwner();
    void hardLinkedFileIsRefused();
    void nameThatIsNotUtf8IsWrittenAndReadExactly();
    void nameThatLostItsBytesIsRefused_data();
    void nameThatLostItsBytesIsRefused();

private:
    // Filled by init, so Path may be used only from a running test. Giving it a new folder deletes
    // the one of the test before.
    std::unique_ptr<QTemporaryDir> Dir;
    QString Path(const QString &name) const { return Dir->filePath(name); }
};

// Qt Test calls this before every test function and again for each data row. Files, links and
// permissions of one row therefore cannot reach the next, though the rows use the same names.
void TestMenuSaveTargets::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
}

void TestMenuSaveTargets::onlyRegularFilesAreReplaced_data()
{
    QTest::addColumn<TNode>("node");
    QTest::addColumn<bool>("viaLink");

    QTest::newRow("FIFO") << TNode::Fifo << false;
    QTest::newRow("FIFO through a link") << TNode::Fifo << true;
    QTest::newRow("socket") << TNode::Socket << false;
    QTest::newRow("socket through a link") << TNode::Socket << true;
    QTest::newRow("character device") << TNode::CharDevice << false;
    QTest::newRow("character device through a link") << TNode::CharDevice << true;
}

void TestMenuSaveTargets::onlyRegularFilesAreReplaced()
{
    QFETCH(TNode, node);
    QFETCH(bool, viaLink);

    const QString target = Path("node.rbm");
    const int made = MakeNode(node, target);
    // Only a refused device node is a reason to skip; any other failure to make the node fails the
    // test in the check below.
    if (node == TNode::CharDevice && made == EPERM)
        QSKIP("device nodes can be made only with the privilege to do so");
    QCOMPARE(made, 0);
    QString name = target;
    if (viaLink) {
        name = Path("link.rbm");
        QCOMPARE(::symlink("node.rbm", Native(name).constData()), 0);
    }
    // Taken after the node and the link are made, so the later comparison shows only what the save
    // added or removed.
    const QStringList before = EntriesOf(Dir->path());

    // Opening a FIFO for writing normally waits until someone reads from it. A save that opened
    // its target before looking at the type would hang here instead of failing.
    const std::optional<EInOutError> error = Refusal(name);

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), EINVAL);
    // For a link the error has to give the name that was asked for, not that of the node behind
    // it.
    QCOMPARE(error->FileName(), name);
    QVERIFY2(QString::fromUtf8(error->what()).contains("not a regular file"), error->what());
    QVERIFY(HasType(target, node));
    QCOMPARE(EntriesOf(Dir->path()), before);
    if (viaLink)
        QVERIFY(IsSymLink(name));
}

// None of these modes has a write bit for anyone: 04511 & 0222 is 0, as for the others. The
// refusal must come from the mode itself, since the system would let root write.
void TestMenuSaveTargets::readOnlyFileIsRefusedEvenToThePrivileged_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("0444") << 0444;
    QTest::newRow("0400") << 0400;
    QTest::newRow("0555") << 0555;
    QTest::newRow("04511") << 04511;
}

// Runs as whoever runs the tests; in CI that is the privileged user, whom access() lets write
// anything. The message is the one every user gets.
void TestMenuSaveTargets::readOnlyFileIsRefusedEvenToThePrivileged()
{
    QFETCH(int, mode);
    const QString name = Path("menu.rbm");
    QVERIFY(WriteFile(name, OldContent()));
    QCOMPARE(::chmod(Native(name).constData(), mode_t(mode)), 0);

    const std::optional<EInOutError> error = Refusal(name);

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), EACCES);
    QVERIFY2(NamesFileAndCause(*error, name), error->what());
    QCOMPARE(ReadFile(name), OldContent());
    // Compares the special bits as well, so 04511 must still have its set-user-id bit after the
    // refused save.
    QCOMPARE(PermissionsOf(name), mode);
    QCOMPARE(EntriesOf(Dir->path()), QStringList{"menu.rbm"});
}

void TestMenuSaveTargets::specialPermissionBitsAreKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byNobody"); // saved by "nobody", who owns the file

    // For an unprivileged user the system clears the set-id bits on a change of owner and on
    // every write, so the order of the writer's steps matters there.
    for (const bool byNobody : {false, true}) {
        const char *who = byNobody ? ", by its unprivileged owner" : "";
        // The bits add up: 04000 for set-user-id and 02000 for set-group-id, with 0755 below them,
        // make 06755.
        QTest::addRow("set-user-id and set-group-id%s", who) << 06755 << byNobody;
        QTest::addRow("set-user-id%s", who) << 04755 << byNobody;
        QTest::addRow("set-group-id%s", who) << 02750 << byNobody;
        QTest::addRow("sticky%s", who) << 01644 << byNobody;
    }
}

void TestMenuSaveTargets::specialPermissionBitsAreKept()
{
    QFETCH(int, mode);
    QFETCH(bool, byNobody);
    const QString name = Path("menu.rbm");
    QVERIFY(WriteFile(name, OldContent()));
    const bool privileged = ::geteuid() == 0;
    if (byNobody && privileged) {
        const passwd *nobody = ::getpwnam("nobody");
        if (nobody == nullptr)
            QSKIP("this system has no user \"nobody\"");
        // Nobody needs write permission in the folder, which QTemporaryDir made for its owner
        // alone, to put a new file in the old one's place.
        QCOMPARE(::chmod(Native(Dir->path()).constData(), 0777), 0);
        QCOMPARE(::chown(Native(name).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // Must come after the chown, which can clear the set-id bits even when root calls it. The test
    // would then start from a mode other than the row's.
    QCOMPARE(::chmod(Native(name).constData(), mode_t(mode)), 0);
    const struct stat before = StatOf(name);

    // The save runs in a child because becoming nobody would otherwise take root's rights from the
    // rest of the tests. When the tests run unprivileged there is nothing to switch: the user
    // already is the file's unprivileged owner.
    const int code = RunInChild([&] {
        if (byNobody && privileged && !BecomeNobody())
            return ChildExit::SetupFailed;
        return SaveForExitCode(SampleMenu(), name);
    });

    QCOMPARE(code, ChildExit::Saved);
    QCOMPARE(ReadFile(name), EncodeBootMenu(SampleMenu()));
    QCOMPARE(PermissionsOf(name), mode);
    QCOMPARE(StatOf(name).st_uid, before.st_uid);
    QCOMPARE(StatOf(name).st_gid, before.st_gid);
}

// The privileged user saves over a file of "nobody": it stays nobody's, with its permissions.
void TestMenuSaveTargets::anotherUsersFileKeepsItsOwner()
{
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        QSKIP("this system has no user \"nobody\"");
    if (::geteuid() != 0)
        QSKIP("only the privileged can give a file to another user");
    const QString name = Path("menu.rbm");
    QVERIFY(WriteFile(name, OldContent()));
    QCOMPARE(::chown(Native(name).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    // Set after the owner for the same reason as above: a chown that came later could take away
    // the 06000 part of 06640.
    QCOMPARE(::chmod(Native(name).constData(), 06640), 0);

    WriteBootMenu(SampleMenu(), name);

    QCOMPARE(ReadFile(name), EncodeBootMenu(SampleMenu()));
    QCOMPARE(StatOf(name).st_uid, nobody->pw_uid);
    QCOMPARE(StatOf(name).st_gid, nobody->pw_gid);
    QCOMPARE(PermissionsOf(name), 06640);
}

// Putting a new file in place of one name would part it from the other, which would keep the old
// menu. The save must refuse and leave both names on the same file.
void TestMenuSaveTargets::hardLinkedFileIsRefused()
{
    const QString name = Path("menu.rbm");
    const QString other = Path("other.rbm");
    QVERIFY(WriteFile(name, OldContent()));
    QCOMPARE(::link(Native(name).constData(), Native(other).constData()), 0);

    const std::optional<EInOutError> error = Refusal(name);

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), EMLINK);
    QVERIFY2(QString::fromUtf8(error->what()).contains("2 names (hard links)"), error->what());
    QCOMPARE(ReadFile(name), OldContent());
    QCOMPARE(ReadFile(other), OldContent());
    // The same inode and a link count of 2 show that the names still belong to one file; equal
    // content alone would also fit two separate copies.
    QCOMPARE(StatOf(name).st_ino, StatOf(other).st_ino);
    QCOMPARE(StatOf(name).st_nlink, nlink_t(2));
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"menu.rbm", "other.rbm"}));
}

void TestMenuSaveTargets::nameThatIsNotUtf8IsWrittenAndReadExactly()
{
    // The bytes FF and FE occur nowhere in UTF-8. In the literal, the dot after \xFE ends the
    // escape, which would otherwise take in any hex digits that follow.
    const QByteArray bytes = Native(Dir->path()) + "/\xFF\xFE.rbm";
    const QString name = FileNameFromNative(bytes);
    // Qt cannot name this file, so QTemporaryDir could not remove it.
    const auto removeFile = qScopeGuard([&bytes] { ::unlink(bytes.constData()); });

    WriteBootMenu(SampleMenu(), name);

    QCOMPARE(NativeEntriesOf(Dir->path()), QByteArrayList{"\xFF\xFE.rbm"});
    QCOMPARE(ReadBootMenu(name).Slots, SampleMenu().Slots);
    // The empty menu differs from the sample, so reading it back proves that the second save
    // replaced the content and did not leave the first.
    WriteBootMenu(TBootMenu(), name); // and over it again
    QCOMPARE(ReadBootMenu(name).Slots, TBootMenu().Slots);
    QCOMPARE(NativeEntriesOf(Dir->path()), QByteArrayList{"\xFF\xFE.rbm"});
}

// The second row has a real file under the replaced name. The save must refuse there too, or it
// would overwrite a file that the user may not have meant.
void TestMenuSaveTargets::nameThatLostItsBytesIsRefused_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("new file") << false;
    QTest::newRow("a file of the replaced characters exists") << true;
}

// What a file dialog gives for the name FF FE: U+FFFD twice, which is not that file's name.
void TestMenuSaveTargets::nameThatLostItsBytesIsRefused()
{
    QFETCH(bool, existing);
    const QString name = Dir->filePath(QStringLiteral(u"\uFFFD\uFFFD.rbm"));
    if (existing)
        QVERIFY(WriteFile(name, OldContent()));
    const QStringList before = EntriesOf(Dir->path());

    const std::optional<EInOutError> error = Refusal(name);

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), EILSEQ);
    QVERIFY2(QString::fromUtf8(error->what()).contains("U+FFFD"), error->what());
    QCOMPARE(EntriesOf(Dir->path()), before);
    if (existing)
        QCOMPARE(ReadFile(name), OldContent());
}

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestMenuSaveTargets)
#include "tst_menusavetargets.moc"
