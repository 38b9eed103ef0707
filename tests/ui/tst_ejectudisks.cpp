// "Eject card" through UDisks2: the program talks D-Bus to a stand-in for UDisks2 (udisks-mock.py)
// on a private bus that private-system-bus.sh starts in the system bus's place. The card is a
// folder of the test's own, given a mount on the stand-in's device through the one seam, the
// mount table. The stand-in holds its answer to Unmount until the test lets it go, and writes
// down every call and when it answered.

#include "CardEject.h"
#include "CardLine.h"
#include "Commands.h"
#include "MountTable.h"
#include "OpenFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace WindowTest;

namespace {

const QString CardBlock = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1");
const QString OtherBlock = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda1");
const QString CardReader = QStringLiteral("/org/freedesktop/UDisks2/drives/Card_Reader");
const QString OtherDisk = QStringLiteral("/org/freedesktop/UDisks2/drives/Other_Disk");
const QString Safe = QStringLiteral("GAMECARD can now be removed safely.");

// The mount table's line for a mount of folder, its spaces written as the kernel writes them.
QByteArray MountLine(const QString &folder, const QByteArray &device, const QByteArray &type,
                     const QByteArray &options)
{
    QByteArray point = QFile::encodeName(folder);
    point.replace(' ', "\\040");
    return "900 27 " + device + " / " + point + " rw,relatime - " + type + " /dev/sdb1 " + options +
           '\n';
}

// The stand-in for UDisks2, started on the private bus for one test and stopped after it.
class TUdisksMock
{
public:
    explicit TUdisksMock(const QString &folder)
        : Log(folder + QStringLiteral("/udisks.log")),
          Release(folder + QStringLiteral("/release-unmount"))
    {
    }
    ~TUdisksMock()
    {
        Service.kill();
        Service.waitForFinished();
    }

    bool Start(const QStringList &arguments)
    {
        Service.setProcessChannelMode(QProcess::ForwardedChannels);
        Service.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(ZIR_UDISKS_MOCK), QStringLiteral("--device"),
                                  QStringLiteral("8:17"), QStringLiteral("--log"), Log} +
                          arguments);
        return Service.waitForStarted() &&
               QTest::qWaitFor(
                   [this] {
                       return Has(QStringLiteral("ready")) ||
                              Service.state() == QProcess::NotRunning;
                   },
                   20000) &&
               Has(QStringLiteral("ready"));
    }

    // Each call as "event object", in the order of the calls.
    QStringList Calls() const
    {
        QFile file(Log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList calls;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (!line.isEmpty())
                calls << line.section(u' ', 0, 1);
        }
        return calls;
    }
    bool Has(const QString &event, const QString &object = {}) const
    {
        const QStringList calls = Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const QString &call) {
            return call.section(u' ', 0, 0) == event &&
                   (object.isEmpty() || call.section(u' ', 1) == object);
        });
    }
    bool LetUnmountAnswer() const { return WriteFile(Release, {}); }

    const QString Log;
    const QString Release;

private:
    QProcess Service;
};

} // namespace

class TestEjectUdisks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theCommandFollowsTheMount();
    void safeOnlyOnceUnmountHasReturned_data();
    void safeOnlyOnceUnmountHasReturned();
    void aBusyCardNamesWhoHoldsIt();
    void tellsWhyItDidNotEject_data();
    void tellsWhyItDidNotEject();

private:
    // Ejects and answers every message box; what each box said, with the calls the stand-in had
    // answered by the time the box appeared.
    QList<TSeenBox> Eject(const std::function<void()> &meanwhile = {});

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TUdisksMock> Udisks;
    QString Card;
    QByteArray Mounts; // what the window reads as its mount table
    QList<QStringList> CallsAtBoxes;
};

// Never the machine's own system bus: what this test asks of UDisks2 would reach the real one.
void TestEjectUdisks::initTestCase()
{
    const QByteArray bus = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    QVERIFY2(!bus.isEmpty() && !bus.contains("/run/dbus/system_bus_socket"),
             "run this test through tests/ui/private-system-bus.sh (as ctest does), which gives it "
             "a private bus in the system bus's place");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import dbus, gi.repository.GLib")});
    QVERIFY2(python.waitForFinished(30000) && python.exitCode() == 0,
             "python3-dbus or python3-gi is not installed (scripts/install-deps test)");
}

void TestEjectUdisks::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Card = QDir(Dir->path()).canonicalPath() + QStringLiteral("/GAME CARD");
    QVERIFY(MakeFile(Card + QStringLiteral("/gpmm/game.fxe")));
    Udisks = std::make_unique<TUdisksMock>(Dir->path());
    Mounts = MountLine(Card, "8:17", "vfat", "rw,fmask=0022,dmask=0022");
    CallsAtBoxes.clear();
    Form = ShowForm();
    Form->Cards->FatRootOf = [](const QString &) { return QString(); };
    Form->Cards->LabelOf = [](const QString &) { return QStringLiteral("GAMECARD"); };
    Form->Ejector->ReadMounts = [this] { return Mounts; };
    Form->Cards->SetCard(TCard(Card));
    QVERIFY(WaitForCardMarks(*Form));
}

void TestEjectUdisks::cleanup()
{
    CloseForm(Form);
    Udisks.reset();
    Dir.reset();
}

QList<TSeenBox> TestEjectUdisks::Eject(const std::function<void()> &meanwhile)
{
    QSignalSpy finished(Form->Ejector, &TCardEject::Finished);
    return AnswerMessageBoxes(
        [&] {
            Form->Commands->Action(TCommandId::EjectCard)->trigger();
            if (meanwhile)
                meanwhile();
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        },
        [this](const QMessageBox *, int) {
            CallsAtBoxes << Udisks->Calls();
            return nullptr;
        });
}

// In the command menu and in the card line's own menu, offered only while the card's folder is a
// mount.
void TestEjectUdisks::theCommandFollowsTheMount()
{
    QAction *eject = Form->Commands->Action(TCommandId::EjectCard);
    QVERIFY(Form->Commands->Menu()->actions().contains(eject));
    Form->Commands->Refresh();
    QVERIFY(eject->isEnabled());
    Mounts = MountLine(Card + QStringLiteral("/gpmm"), "8:17", "vfat", "rw");
    Form->Commands->Refresh();
    QVERIFY2(!eject->isEnabled(), "a mount below the card's folder is not the card's");
    Mounts = MountLine(Card, "8:17", "vfat", "rw");
    Form->Cards->ForgetCard();
    QVERIFY(!eject->isEnabled());

    // The card line's right click shows the card's commands.
    Form->Cards->SetCard(TCard(Card));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            Form->CardLine->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Form->CardLine, &click);
    QMenu *shown = Form->Commands->CardMenu();
    QTRY_VERIFY(shown->isVisible());
    QVERIFY(shown->actions().contains(eject));
    QVERIFY(eject->isEnabled());
    shown->close();
}

void TestEjectUdisks::safeOnlyOnceUnmountHasReturned_data()
{
    QTest::addColumn<bool>("canPowerOff");
    QTest::newRow("a reader that can be powered off") << true;
    QTest::newRow("a reader that cannot") << false;
}

void TestEjectUdisks::safeOnlyOnceUnmountHasReturned()
{
    QFETCH(bool, canPowerOff);
    QVERIFY(Udisks->Start({QStringLiteral("--release"), Udisks->Release,
                           QStringLiteral("--can-power-off"),
                           canPowerOff ? QStringLiteral("true") : QStringLiteral("false")}));
    bool sawProgress = false;
    const QList<TSeenBox> boxes = Eject([&] {
        QTRY_VERIFY_WITH_TIMEOUT(Udisks->Has(QStringLiteral("unmount-called"), CardBlock), 30000);
        // Held inside Unmount: the window goes on, telling that writes are being finished.
        QDialog *progress = Form->Ejector->ProgressWindow();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->findChild<QLabel *>(QStringLiteral("EjectProgressText"))->text(),
                 QStringLiteral("Finishing writes…"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(CallsAtBoxes.isEmpty());
        sawProgress = true;
        QVERIFY(Udisks->LetUnmountAnswer());
    });
    QVERIFY(sawProgress);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Shown, Safe);
    QCOMPARE(boxes[0].Icon, QMessageBox::Information);
    QVERIFY2(CallsAtBoxes[0].contains(QStringLiteral("unmount-answered ") + CardBlock),
             qPrintable(CallsAtBoxes[0].join(u'\n')));
    QVERIFY(!Form->Ejector->ProgressWindow()->isVisible());
    QCOMPARE(Udisks->Has(QStringLiteral("poweroff"), CardReader), canPowerOff);
    QVERIFY(!Udisks->Has(QStringLiteral("poweroff"), OtherDisk));
    QVERIFY(!Udisks->Has(QStringLiteral("unmount-called"), OtherBlock));
    // The drive is powered off only once its file system is unmounted.
    const QStringList calls = Udisks->Calls();
    if (canPowerOff)
        QVERIFY(calls.indexOf(QStringLiteral("poweroff ") + CardReader) >
                calls.indexOf(QStringLiteral("unmount-answered ") + CardBlock));
}

// A program reads a file on the card and keeps it open: UDisks2 refuses, and the message names
// that program and never calls the card safe. The program's name is a process's own to choose,
// and so is the card's label: both are shown as they are, never as markup. Here the label is
// "<b>GAME</b>" and sleep runs under the name "<b>sl&amp;eep".
void TestEjectUdisks::aBusyCardNamesWhoHoldsIt()
{
    QVERIFY(Udisks->Start({QStringLiteral("--unmount-error"),
                           QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy")}));
    Form->Cards->LabelOf = [](const QString &) { return QStringLiteral("<b>GAME</b>"); };
    Form->Cards->SetCard(TCard(Card));
    QVERIFY(WaitForCardMarks(*Form));
    const QString sleep = Dir->filePath(QStringLiteral("<b>sl&amp;eep"));
    QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), sleep));
    QVERIFY(QFile::setPermissions(sleep, QFile::ReadOwner | QFile::ExeOwner));
    QProcess reader;
    reader.setStandardInputFile(Card + QStringLiteral("/gpmm/game.fxe"));
    reader.start(sleep, {QStringLiteral("60")});
    QVERIFY(reader.waitForStarted());
    const auto stop = qScopeGuard([&reader] {
        reader.kill();
        reader.waitForFinished();
    });
    const TFileHolder sleeper{reader.processId(), QStringLiteral("<b>sl&amp;eep")};
    QTRY_VERIFY(ProcessesUsing(QFile::encodeName(Card)).contains(sleeper));

    const QList<TSeenBox> boxes = Eject();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QVERIFY2(
        boxes[0].Shown.contains(QStringLiteral("<b>GAME</b> is still in use and was not ejected")),
        qPrintable(boxes[0].Shown));
    QVERIFY2(boxes[0].Shown.contains(
                 QStringLiteral("\n<b>sl&amp;eep (process %1)\n").arg(reader.processId())),
             qPrintable(boxes[0].Shown));
    QVERIFY(!boxes[0].Shown.contains(QStringLiteral("safe")));
    QVERIFY(!Udisks->Has(QStringLiteral("poweroff")));
    QVERIFY(!Form->Ejector->ProgressWindow()->isVisible());
    // The card is still mounted, so the command is offered again.
    Form->Commands->Refresh();
    QVERIFY(Form->Commands->Action(TCommandId::EjectCard)->isEnabled());
}

void TestEjectUdisks::tellsWhyItDidNotEject_data()
{
    QTest::addColumn<QByteArray>("mount");     // the card folder's line: device, type, options
    QTest::addColumn<QString>("unmountError"); // or "not running": no UDisks2 on the bus
    QTest::addColumn<QString>("told");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<bool>("asksUdisks");
    QTest::newRow("a file system without a device")
        << QByteArray("0:50|tmpfs|rw,size=1024k") << QString()
        << "GAMECARD cannot be ejected here: its file system (tmpfs) is neither on a device that "
           "UDisks2 manages nor a FUSE mount of yours, so only the system's administrator can "
           "unmount it."
        << QMessageBox::Warning << false;
    QTest::newRow("another user's FUSE mount")
        << QByteArray("0:51|fuse.fusefat|rw,user_id=4242,group_id=4242") << QString()
        << "GAMECARD cannot be ejected here: it is a FUSE mount of another user, which only that "
           "user can end."
        << QMessageBox::Warning << false;
    QTest::newRow("a device that UDisks2 does not manage")
        << QByteArray("8:99|vfat|rw") << QString()
        << "GAMECARD cannot be ejected here: UDisks2 does not manage its device."
        << QMessageBox::Warning << true;
    QTest::newRow("UDisks2 does not run")
        << QByteArray("8:17|vfat|rw") << QStringLiteral("not running")
        << "GAMECARD cannot be ejected here: UDisks2, which unmounts cards for users, does not "
           "answer ("
        << QMessageBox::Warning << true;
    QTest::newRow("UDisks2 refuses")
        << QByteArray("8:17|vfat|rw") << "org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain"
        << "GAMECARD could not be ejected: Not authorized to perform operation"
        << QMessageBox::Critical << true;
}

void TestEjectUdisks::tellsWhyItDidNotEject()
{
    QFETCH(QByteArray, mount);
    QFETCH(QString, unmountError);
    QFETCH(QString, told);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(bool, asksUdisks);
    const bool running = unmountError != QLatin1String("not running");
    if (running)
        QVERIFY(Udisks->Start(unmountError.isEmpty()
                                  ? QStringList()
                                  : QStringList{QStringLiteral("--unmount-error"), unmountError}));
    const QList<QByteArray> fields = mount.split('|');
    Mounts = MountLine(Card, fields[0], fields[1], fields[2]);

    // A refusal that the mount table tells is told at once; one of UDisks2's, when it answers.
    QList<TSeenBox> boxes;
    if (asksUdisks)
        boxes = Eject();
    else
        boxes =
            WatchMessageBoxes([this] { Form->Commands->Action(TCommandId::EjectCard)->trigger(); });
    QCOMPARE(boxes.size(), 1);
    // A sentence ending in "(" goes on with D-Bus's own words, which are not ours to fix.
    if (told.endsWith(u'('))
        QVERIFY2(boxes[0].Shown.startsWith(told), qPrintable(boxes[0].Shown));
    else
        QCOMPARE(boxes[0].Shown, told);
    QCOMPARE(boxes[0].Icon, icon);
    QCOMPARE(Udisks->Has(QStringLiteral("get-managed-objects")), asksUdisks && running);
    QVERIFY(!Udisks->Has(QStringLiteral("poweroff")));
    QVERIFY(!Udisks->Has(QStringLiteral("unmount-called"), OtherBlock));
    QVERIFY(!Form->Ejector->IsRunning());
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestEjectUdisks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ejectudisks.moc"
