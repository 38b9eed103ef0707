// Every system call of a save fails in turn, with several error numbers, and every write stops
// short at every offset: the old file must stay byte for byte, no temporary file may stay, and
// the one message must name the file and the cause. A failure after the new file has taken the
// old one's place cannot undo the save, so the save must then be complete. Only the look at the
// free room may fail without harm: a file system that cannot tell it is written to as before.

#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"
#include "SyscallFaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace SyscallFaults;

namespace {

constexpr long TmpfsMagic = 0x01021994;

struct TScenario
{
    const char *Name;
    bool Existing;          // a menu file is there already
    bool ViaLink;           // the save goes through a symbolic link to it
    bool NamedTemp;         // the file system refuses O_TMPFILE, so the new file has a name at once
    bool Attribute = false; // the old file carries an extended attribute, which the new one gets
};

const TScenario Scenarios[] = {
    {"new file", false, false, false},
    {"existing file", true, false, false},
    {"existing file through a link", true, true, false},
    {"new file, named temporary", false, false, true},
    {"existing file, named temporary", true, false, true},
    {"existing file through a link, named temporary", true, true, true},
    {"existing file with an attribute", true, false, false, true},
    {"existing file with an attribute, named temporary", true, false, true, true},
};

const char AttributeName[] = "user.zir-test";
const char AttributeValue[] = "kept";

const int Errors[] = {EIO, EACCES, EROFS, ENOSPC};

TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.ChangeSlot(skMenu, "gp:\\menus\\next.rbm", "Next");
    return menu;
}

QByteArray OldContent()
{
    QByteArray bytes;
    for (int i = 0; i < 400; ++i)
        bytes.append(char(i % 199 + 3));
    return bytes;
}

// A scratch folder on a tmpfs when there is one, where a sync costs nothing; for extended
// attributes the usual temporary folder, since older tmpfs keep no user attributes.
std::unique_ptr<QTemporaryDir> ScratchFolder(bool attributes = false)
{
    if (attributes)
        return std::make_unique<QTemporaryDir>();
    struct statfs info
    {
    };
    if (::statfs("/dev/shm", &info) == 0 && info.f_type == TmpfsMagic)
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zir-faults-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

// Lays out the scenario's files and returns the name to save under.
QString Prepare(const QTemporaryDir &dir, const TScenario &scenario)
{
    const QString target = dir.filePath(QStringLiteral("menu.rbm"));
    if (scenario.Existing) {
        if (!WriteFile(target, OldContent()) ||
            ::chmod(QFile::encodeName(target).constData(), 0640) != 0)
            return {};
        if (scenario.Attribute && ::setxattr(QFile::encodeName(target).constData(), AttributeName,
                                             AttributeValue, std::strlen(AttributeValue), 0) != 0)
            return {};
    }
    if (!scenario.ViaLink)
        return target;
    const QString link = dir.filePath(QStringLiteral("link.rbm"));
    if (::symlink("menu.rbm", QFile::encodeName(link).constData()) != 0)
        return {};
    return link;
}

// The open that asks for a file without a name: the second one when the old file is opened
// first for its attributes.
int TmpfileOpen(const TScenario &scenario)
{
    return scenario.Existing ? 2 : 1;
}

QList<TRule> BaseRules(const TScenario &scenario)
{
    if (scenario.NamedTemp)
        return {{Open, TmpfileOpen(scenario), EOPNOTSUPP}};
    return {};
}

// The calls of a save without faults.
QList<TCall> Record(const TScenario &scenario)
{
    const std::unique_ptr<QTemporaryDir> dir = ScratchFolder(scenario.Attribute);
    const QString name = Prepare(*dir, scenario);
    Arm(BaseRules(scenario));
    try {
        WriteBootMenu(SampleMenu(), name);
    } catch (...) {
    }
    return Disarm();
}

// The position of the call that puts the new file in place: from there on the save is done.
qsizetype CommitIndex(const QList<TCall> &calls, const TScenario &scenario)
{
    const bool linksAtOnce = !scenario.Existing && !scenario.NamedTemp;
    return calls.indexOf(linksAtOnce ? Linkat : Rename);
}

QByteArray AttributeOf(const QString &fileName)
{
    char value[64];
    const ssize_t n =
        ::getxattr(QFile::encodeName(fileName).constData(), AttributeName, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, n);
}

QString ErrorName(int error)
{
    switch (error) {
    case EIO:
        return QStringLiteral("EIO");
    case EACCES:
        return QStringLiteral("EACCES");
    case EROFS:
        return QStringLiteral("EROFS");
    case ENOSPC:
        return QStringLiteral("ENOSPC");
    default:
        return QString::number(error);
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<TRule>)

class TestMenuSyscallFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanSaveMakesTheExpectedCalls_data();
    void cleanSaveMakesTheExpectedCalls();
    void eachFailingCallKeepsTheOldFile_data();
    void eachFailingCallKeepsTheOldFile();
    void shortWritesAtEveryOffset_data();
    void shortWritesAtEveryOffset();
    void failedCleanupNamesTheLeftover_data();
    void failedCleanupNamesTheLeftover();
    void fileSystemsWithoutAttributesGoOn_data();
    void fileSystemsWithoutAttributesGoOn();

private:
    void AddScenarioColumn();
    void RunCase(int scenarioIndex, const QList<TRule> &rules, int expectedError,
                 bool cleanupFails = false, bool tempMustBeLeft = false);
};

void TestMenuSyscallFaults::AddScenarioColumn()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QList<TRule>>("rules");
    QTest::addColumn<int>("expectedError"); // 0: the save must succeed
}

// Without this, the other tests could pass because the calls were never intercepted.
void TestMenuSyscallFaults::cleanSaveMakesTheExpectedCalls_data()
{
    QTest::addColumn<int>("scenario");
    for (int i = 0; i < int(std::size(Scenarios)); ++i)
        QTest::newRow(Scenarios[i].Name) << i;
}

void TestMenuSyscallFaults::cleanSaveMakesTheExpectedCalls()
{
    QFETCH(int, scenario);
    const TScenario &s = Scenarios[scenario];
    const QList<TCall> calls = Record(s);
    QStringList names;
    for (TCall call : calls)
        names << QString::fromLatin1(Name(call));
    const QString seen = names.join(u' ');

    QVERIFY2(calls.contains(Write) && calls.contains(Fsync), qPrintable(seen));
    QVERIFY2(CommitIndex(calls, s) > calls.indexOf(Fsync), qPrintable(seen));
    // The room is looked at before the new file is created.
    QVERIFY2(calls.count(Statvfs) == 1, qPrintable(seen));
    qsizetype create = -1;
    for (int n = 0; n < TmpfileOpen(s); ++n)
        create = calls.indexOf(Open, create + 1);
    QVERIFY2(create >= 0 && calls.indexOf(Statvfs) < create, qPrintable(seen));
    QCOMPARE(calls.contains(Fchown), s.Existing);
    QCOMPARE(calls.contains(Fchmod), s.Existing);
    QCOMPARE(calls.contains(Readlink), s.ViaLink);
    QCOMPARE(calls.contains(Rename), s.Existing || s.NamedTemp);
    QCOMPARE(calls.contains(Fsetxattr), s.Attribute);
}

void TestMenuSyscallFaults::eachFailingCallKeepsTheOldFile_data()
{
    AddScenarioColumn();
    for (int i = 0; i < int(std::size(Scenarios)); ++i) {
        const TScenario &s = Scenarios[i];
        const QList<TCall> calls = Record(s);
        const qsizetype commit = CommitIndex(calls, s);
        QHash<TCall, int> counts;
        for (qsizetype k = 0; k < calls.size(); ++k) {
            const int occurrence = ++counts[calls[k]];
            if (s.NamedTemp && calls[k] == Open && occurrence == TmpfileOpen(s))
                continue; // the refused O_TMPFILE itself
            for (const int error : Errors) {
                QList<TRule> rules = BaseRules(s);
                rules.append({calls[k], occurrence, error});
                const bool fails = k <= commit && calls[k] != Statvfs;
                QTest::addRow("%s: %s #%d fails with %s", s.Name, Name(calls[k]), occurrence,
                              qPrintable(ErrorName(error)))
                    << i << rules << (fails ? error : 0);
            }
        }
    }
}

void TestMenuSyscallFaults::eachFailingCallKeepsTheOldFile()
{
    QFETCH(int, scenario);
    QFETCH(QList<TRule>, rules);
    QFETCH(int, expectedError);
    RunCase(scenario, rules, expectedError);
}

void TestMenuSyscallFaults::shortWritesAtEveryOffset_data()
{
    AddScenarioColumn();
    const int size = int(EncodeBootMenu(SampleMenu()).size());
    for (int i : {1, 4}) { // an existing file, with and without O_TMPFILE
        const TScenario &s = Scenarios[i];
        for (int offset = 0; offset < size; ++offset) {
            QList<TRule> stops = BaseRules(s);
            stops.append({Write, 1, 0, offset});
            // A write that writes nothing says the medium is full.
            QTest::addRow("%s: write stops at %d, then goes on", s.Name, offset)
                << i << stops << (offset == 0 ? ENOSPC : 0);
            stops.append({Write, 2, ENOSPC});
            QTest::addRow("%s: write stops at %d, then the medium is full", s.Name, offset)
                << i << stops << ENOSPC;
        }
    }
}

void TestMenuSyscallFaults::shortWritesAtEveryOffset()
{
    QFETCH(int, scenario);
    QFETCH(QList<TRule>, rules);
    QFETCH(int, expectedError);
    RunCase(scenario, rules, expectedError);
}

void TestMenuSyscallFaults::RunCase(int scenarioIndex, const QList<TRule> &rules, int expectedError,
                                    bool cleanupFails, bool tempMustBeLeft)
{
    const TScenario &s = Scenarios[scenarioIndex];
    const std::unique_ptr<QTemporaryDir> dir = ScratchFolder(s.Attribute);
    QVERIFY(dir->isValid());
    const QString name = Prepare(*dir, s);
    if (name.isEmpty() && s.Attribute)
        QSKIP("the temporary folder keeps no user attributes");
    QVERIFY(!name.isEmpty());
    const QString target = dir->filePath(QStringLiteral("menu.rbm"));
    const QStringList before = EntriesOf(dir->path());

    int messages = 0;
    std::optional<EInOutError> error;
    Arm(rules);
    try {
        WriteBootMenu(SampleMenu(), name);
    } catch (const EInOutError &e) {
        error = e;
        ++messages;
    } catch (...) {
        ++messages;
    }
    Disarm();

    const QStringList after = EntriesOf(dir->path());
    if (expectedError == 0) {
        QVERIFY2(!error, error ? error->what() : "");
        QCOMPARE(messages, 0);
        QCOMPARE(ReadFile(target), EncodeBootMenu(SampleMenu()));
        QCOMPARE(after, s.Existing ? before : (before + QStringList{"menu.rbm"}));
        if (s.Existing)
            QCOMPARE(PermissionsOf(target), 0640);
        if (s.Attribute)
            QCOMPARE(AttributeOf(target), QByteArray(AttributeValue));
        return;
    }
    QCOMPARE(messages, 1);
    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), expectedError);
    QVERIFY2(NamesFileAndCause(*error, name), error->what());
    if (cleanupFails) {
        // What could not be removed is named, and only that is left.
        QStringList extra = after;
        for (const QString &entry : before)
            extra.removeOne(entry);
        QVERIFY2(extra.size() <= 1, qPrintable(extra.join(u' ')));
        const QString message = QString::fromUtf8(error->what());
        QCOMPARE(message.contains(QStringLiteral("left over")), !extra.isEmpty());
        if (!extra.isEmpty()) {
            QVERIFY2(message.contains(dir->filePath(extra.first())), error->what());
            QVERIFY(QFile::remove(dir->filePath(extra.first())));
        }
        QVERIFY2(!tempMustBeLeft || !extra.isEmpty(), "the temporary name was never there");
    } else {
        QCOMPARE(after, before);
    }
    if (s.Existing) {
        QCOMPARE(ReadFile(target), OldContent());
        QCOMPARE(PermissionsOf(target), 0640);
    }
    if (s.Attribute)
        QCOMPARE(AttributeOf(target), QByteArray(AttributeValue));
}

// A step fails, and then the removal of the new file's temporary name fails as well: the message
// names the file that is left, so that the user can remove it.
void TestMenuSyscallFaults::failedCleanupNamesTheLeftover_data()
{
    AddScenarioColumn();
    QTest::addColumn<bool>("tempMustBeLeft");
    for (int i : {1, 4}) { // an existing file, with and without O_TMPFILE
        const TScenario &s = Scenarios[i];
        const QList<TCall> calls = Record(s);
        const qsizetype commit = CommitIndex(calls, s);
        QHash<TCall, int> counts;
        for (qsizetype k = 0; k <= commit; ++k) {
            const int occurrence = ++counts[calls[k]];
            if ((s.NamedTemp && calls[k] == Open && occurrence == TmpfileOpen(s)) ||
                calls[k] == Statvfs)
                continue;
            QList<TRule> rules = BaseRules(s);
            rules.append({calls[k], occurrence, EIO});
            rules.append({Unlink, 1, EACCES});
            QTest::addRow("%s: %s #%d fails, then the clean-up", s.Name, Name(calls[k]), occurrence)
                << i << rules << EIO << (k == commit);
        }
    }
}

void TestMenuSyscallFaults::failedCleanupNamesTheLeftover()
{
    QFETCH(int, scenario);
    QFETCH(QList<TRule>, rules);
    QFETCH(int, expectedError);
    QFETCH(bool, tempMustBeLeft);
    RunCase(scenario, rules, expectedError, true, tempMustBeLeft);
}

// A file system that keeps no extended attributes or flags answers so, and one that keeps no
// owner refuses to set it: the save goes on, unless what it refuses differs from the old file's.
void TestMenuSyscallFaults::fileSystemsWithoutAttributesGoOn_data()
{
    AddScenarioColumn();
    for (int i : {1, 4}) {
        const TScenario &s = Scenarios[i];
        for (const int error : {EOPNOTSUPP, ENOSYS}) {
            QList<TRule> rules = BaseRules(s);
            rules.append({Flistxattr, 1, error});
            rules.append({Flistxattr, 2, error});
            QTest::addRow("%s: no extended attributes (%d)", s.Name, error) << i << rules << 0;
        }
        QList<TRule> rules = BaseRules(s);
        rules.append({Ioctl, 1, ENOTTY});
        QTest::addRow("%s: no file flags", s.Name) << i << rules << 0;
        // As FAT answers: the owner cannot be set, but it is the old file's already.
        for (const int error : {ENOSYS, EPERM, EOPNOTSUPP}) {
            QList<TRule> owner = BaseRules(s);
            owner.append({Fchown, 1, error});
            QTest::addRow("%s: owner refused (%d) but kept", s.Name, error) << i << owner << 0;
        }
        // The mode cannot be set, and the new file's differs (0640 was asked): an error.
        QList<TRule> mode = BaseRules(s);
        mode.append({Fchmod, 1, EOPNOTSUPP});
        QTest::addRow("%s: mode refused and not kept", s.Name) << i << mode << EOPNOTSUPP;
    }
}

void TestMenuSyscallFaults::fileSystemsWithoutAttributesGoOn()
{
    QFETCH(int, scenario);
    QFETCH(QList<TRule>, rules);
    QFETCH(int, expectedError);
    // A new file is made 0644, never the old file's 0640.
    const mode_t before = ::umask(022);
    RunCase(scenario, rules, expectedError);
    ::umask(before);
}

QTEST_GUILESS_MAIN(TestMenuSyscallFaults)
#include "tst_menusyscallfaults.moc"
