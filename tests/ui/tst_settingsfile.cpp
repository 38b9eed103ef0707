// The program's settings file never holds up the window and is written only as a menu file is:
// a pipe, a link to a device node, a lock that nobody holds any more and a card whose FUSE server
// is stopped all leave the window appearing in time and the file's target as it was; two programs
// that add recent files at the same time keep both.

#include "CardLine.h"
#include "Commands.h"
#include "FatCard.h"
#include "MenuEditor.h"
#include "MenuFilesTestSupport.h"
#include "RecentFiles.h"
#include "SettingsFile.h"
#include "SettingsLock.h"
#include "StoppableCard.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WindowTest;

namespace {

// A window that does not appear within this long hangs: a working start takes a fraction of it.
constexpr qint64 StartBoundMs = 10000;

QString SettingsPath()
{
    return TRecentFiles::SettingsFile();
}

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// The type, device and size of what a name is, without following a link.
QString Shape(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(Native(path).constData(), &info) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3")
        .arg(info.st_mode & S_IFMT, 0, 8)
        .arg(info.st_rdev)
        .arg(S_ISREG(info.st_mode) ? info.st_size : 0);
}

// What a regular file holds; nothing for anything else, which is never opened.
QByteArray Content(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The process id of a process that has ended.
pid_t DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The window as the program starts it: the remembered card first, then shown. Tells how long it
// took until the window was exposed.
qint64 StartWindow(std::unique_ptr<TForm1> &form)
{
    QElapsedTimer clock;
    clock.start();
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->Cards->Start(QString());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get(), int(StartBoundMs)))
        return std::numeric_limits<qint64>::max();
    return clock.elapsed();
}

// Another program's hold on the settings lock, as a window that is saving has it.
class TForeignLock
{
public:
    explicit TForeignLock(const QString &path)
        : Fd(::open(Native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (Fd >= 0)
            ::flock(Fd, LOCK_EX);
    }
    ~TForeignLock()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TForeignLock(const TForeignLock &) = delete;
    TForeignLock &operator=(const TForeignLock &) = delete;

private:
    int Fd;
};

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowStartsWhateverTheSettings_data();
    void windowStartsWhateverTheSettings();
    void cardOnStoppedServer_data();
    void cardOnStoppedServer();
    void twoProgramsKeepBothRecentFiles();
    void lockOfDeadProcessInFolderThatCannotBeWritten();

private:
    std::unique_ptr<TForm1> Form;
};

void TestSettingsFile::init()
{
    QDir(MenuFilesTest::ConfigHome->path()).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
}

void TestSettingsFile::cleanup()
{
    CloseForm(Form);
    QTRY_COMPARE_WITH_TIMEOUT(TSettingsFile::PendingUpdates(), 0, 30000);
}

// What the settings file or its lock is before the window starts; "saved" tells whether adding
// a recent file must reach the settings at once (a lock nobody holds is taken over) or must leave
// them as they are (until another program lets go of its lock).
void TestSettingsFile::windowStartsWhateverTheSettings_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("saved");
    QTest::newRow("settings file is a pipe") << "fifo" << false;
    QTest::newRow("settings file links to a device node") << "device" << false;
    QTest::newRow("lock holds garbage") << "garbage lock" << true;
    QTest::newRow("lock is a folder") << "folder lock" << true;
    QTest::newRow("lock of a dead process") << "dead lock" << true;
    QTest::newRow("lock held by another program") << "held lock" << false;
}

void TestSettingsFile::windowStartsWhateverTheSettings()
{
    QFETCH(QString, setup);
    QFETCH(bool, saved);
    const QString settings = SettingsPath();
    const QString lock = settings + QStringLiteral(".lock");
    const QString folder = QFileInfo(settings).path();
    const QString earlier = folder + QStringLiteral("/earlier.rbm");
    if (setup.endsWith(QStringLiteral("lock"))) {
        QSettings(settings, QSettings::IniFormat).setValue("RecentFiles", QStringList{earlier});
        QVERIFY(QFileInfo::exists(settings));
    }
    std::unique_ptr<TForeignLock> held;
    if (setup == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(Native(settings).constData(), 0600), 0);
    } else if (setup == QStringLiteral("device")) {
        // A node of the test's own, with the numbers of the null device.
        const QString node = folder + QStringLiteral("/node");
        QCOMPARE(::mknod(Native(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        QVERIFY(QFile::link(node, settings));
    } else if (setup == QStringLiteral("garbage lock")) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x93\xff\x00garbage\n\x01", 12).repeated(50));
    } else if (setup == QStringLiteral("folder lock")) {
        QVERIFY(QDir().mkdir(lock));
    } else if (setup == QStringLiteral("dead lock")) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(DeadPid()) + "\nzir-eruvu\n" +
                   QSysInfo::machineHostName().toUtf8() + '\n');
    } else if (setup == QStringLiteral("held lock")) {
        held = std::make_unique<TForeignLock>(lock);
    }
    const QString settingsBefore = Shape(settings);
    const QString targetBefore = Shape(folder + QStringLiteral("/node"));
    const QByteArray bytesBefore =
        setup == QStringLiteral("held lock") ? Content(settings) : QByteArray();

    QVERIFY(StartWindow(Form) < StartBoundMs);
    const QString added = folder + QStringLiteral("/added.rbm");
    QElapsedTimer clock;
    clock.start();
    Form->Files->Recent().Add(added);
    QVERIFY(clock.elapsed() < StartBoundMs);

    if (saved) {
        QCOMPARE(TRecentFiles().Files(), (QStringList{added, earlier}));
        // Still the file that QSettings reads, as earlier versions of the program do.
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value("RecentFiles").toStringList(),
                 (QStringList{added, earlier}));
        QVERIFY(!QFileInfo::exists(lock)); // taken over and let go again
        QVERIFY(QFileInfo(settings).isFile());
        return;
    }
    QCOMPARE(Shape(settings), settingsBefore);
    QCOMPARE(Shape(folder + QStringLiteral("/node")), targetBefore);
    if (!bytesBefore.isEmpty())
        QCOMPARE(Content(settings), bytesBefore);
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("node"));
    names.removeAll(QStringLiteral("zir-eruvu.conf.lock"));
    QCOMPARE(names, QStringList{QStringLiteral("zir-eruvu.conf")}); // no temporary file left

    // A lock that another program lets go of is taken a moment later, with no wait in between.
    if (held) {
        held.reset();
        QTRY_COMPARE_WITH_TIMEOUT(TRecentFiles().Files(), (QStringList{added, earlier}), 30000);
        QCOMPARE(TSettingsFile::PendingUpdates(), 0);
    }
}

void TestSettingsFile::cardOnStoppedServer_data()
{
    QTest::addColumn<bool>("removable");
    QTest::newRow("remembered as a folder") << false;
    QTest::newRow("remembered as a removable card") << true;
}

// The card that the last run used, and a recent file on it, are on a FUSE mount whose server
// no longer answers: the window appears, says so, and keeps the menu in it.
void TestSettingsFile::cardOnStoppedServer()
{
    QFETCH(bool, removable);
    if (const QString why = TFatCard::Unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    TStoppableCard card(dir.path());
    const QString failed = card.Start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString onCard = card.Root() + QStringLiteral("/menu.rbm");
    QVERIFY(WriteFile(onCard, QByteArray(372, '\0')));
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue("Card/Folder", Native(card.Root()));
        settings.setValue("Card/Removable", removable);
        settings.setValue("RecentFiles", QStringList{onCard});
    }
    QVERIFY(card.Stop());

    QVERIFY(StartWindow(Form) < StartBoundMs);
    QTRY_VERIFY_WITH_TIMEOUT(Form->Cards->IsNotResponding(), 10000);
    auto *line = Form->findChild<TCardLine *>();
    QVERIFY(line);
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("not responding")), 10000);

    // Open Recent shows the entry as not responding; opening it says why and keeps the menu.
    TypeInto(Form->Edit1, QStringLiteral("KEEP"));
    QMenu *recent = Form->Commands->RecentMenu();
    QElapsedTimer clock;
    clock.start();
    emit recent->aboutToShow();
    QVERIFY(clock.elapsed() < StartBoundMs);
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(recent->actions().first()->text().contains(QStringLiteral("not responding")));
    QList<TSeenBox> seen =
        WatchMessageBoxes([&] { QVERIFY(!Form->Files->Open(onCard)); }, QMessageBox::Ok);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().Text.contains(QStringLiteral("does not answer")));
    QVERIFY(Form->Editor->CurrentFile().isEmpty());
    QCOMPARE(Form->Edit1->text(), QStringLiteral("KEEP"));

    // Once the server answers again, so does the card.
    card.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(!line->text().contains(QStringLiteral("not responding")), 10000);
}

// Programs that add recent files at the same moment, as two windows started together do: each
// reads, merges and writes under the lock, so no entry gets lost. Run many times, as a lost entry
// needs the writes to interleave.
void TestSettingsFile::twoProgramsKeepBothRecentFiles()
{
    constexpr int Rounds = 40;
    constexpr int PerProgram = 2;
    int lost = 0;
    for (int round = 0; round < Rounds; ++round) {
        QFile::remove(SettingsPath());
        QList<QProcess *> programs;
        QStringList expected;
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
            QStringList arguments{QStringLiteral("--add-recent")};
            for (int i = 0; i < PerProgram; ++i) {
                arguments << QStringLiteral("/menus/%1%2.rbm").arg(name).arg(i);
                expected << arguments.last();
            }
            auto *program = new QProcess(this);
            program->start(QCoreApplication::applicationFilePath(), arguments);
            programs << program;
        }
        for (QProcess *program : std::as_const(programs)) {
            QVERIFY(program->waitForFinished(30000));
            QCOMPARE(program->exitCode(), 0);
            delete program;
        }
        QStringList kept = TRecentFiles().Files();
        kept.sort();
        expected.sort();
        if (kept != expected)
            ++lost;
    }
    qInfo("rounds that lost a recent file: %d of %d", lost, Rounds);
    QCOMPARE(lost, 0);
}

// A user's settings folder that the user may not write, with a lock that a killed run left
// there: the settings are read, the change is not saved, and one line on standard error says so
// at once. Run as another user than root, whom no permission stops.
void TestSettingsFile::lockOfDeadProcessInFolderThatCannotBeWritten()
{
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        QSKIP("there is no user nobody to run as");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    QTemporaryDir home;
    QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    const QString folder = home.filePath(QStringLiteral("zir-eruvu"));
    const QString settings = folder + QStringLiteral("/zir-eruvu.conf");
    QVERIFY(QDir().mkdir(folder));
    QSettings(settings, QSettings::IniFormat)
        .setValue("RecentFiles", QStringList{"/menus/kept.rbm"});
    QVERIFY(WriteFile(settings + QStringLiteral(".lock"),
                      QByteArray::number(DeadPid()) + "\nzir-eruvu\nhost\n"));
    const QByteArray before = Content(settings);
    for (const QString &name : {settings, settings + QStringLiteral(".lock"), folder})
        QCOMPARE(::chown(Native(name).constData(), uid, gid), 0);
    QCOMPARE(::chmod(Native(folder).constData(), 0555), 0);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(99);
    });
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--add-recent"), QStringLiteral("/menus/new.rbm")});
    QVERIFY(program.waitForFinished(int(StartBoundMs)));
    QVERIFY(clock.elapsed() < StartBoundMs);
    QCOMPARE(program.exitCode(), 0);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("was not saved"), lines.first().constData());
    QCOMPARE(Content(settings), before);
    QCOMPARE(::chmod(Native(folder).constData(), 0755), 0); // so that the folder can go
}

// The helper program of the concurrency test: adds the files one by one, as fast as it can.
int AddRecentFiles(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList files = application.arguments().mid(2);
    for (const QString &file : files)
        TRecentFiles().Add(file);
    // An update that met the other program's lock is tried again from the event loop.
    return QTest::qWaitFor([] { return TSettingsFile::PendingUpdates() == 0; }, 30000) ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--add-recent") == 0)
        return AddRecentFiles(argc, argv);
    return MenuFilesTest::RunWithOwnSettings<TestSettingsFile>(argc, argv);
}

#include "tst_settingsfile.moc"
