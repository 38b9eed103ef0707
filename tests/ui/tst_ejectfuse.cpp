// "Eject card" of a real card: an mkfs.vfat image mounted with fusefat, a FUSE mount of the user's
// own, which the program ends with fusermount. After an eject the folder is no longer a mount;
// a program holding a file open on the card keeps it mounted and is named; a menu on the card
// with unsaved changes is asked about first. Root only, as FUSE mounts need /dev/fuse; skipped
// with the reason elsewhere. Every mount is ended after its test, whatever happened.

#include "BootMenu.h"
#include "CardEject.h"
#include "Commands.h"
#include "FatCard.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuReader.h"
#include "MountTable.h"
#include "OpenFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <unistd.h>

using namespace WindowTest;

namespace {

bool IsMountPoint(const QString &folder)
{
    return MountAt(folder, ParseMountTable(ReadMountTable())).has_value();
}

// The slots that the unsaved-changes test saves: slot 2 an FXE on the card.
TMenuSlots ChangedSlots()
{
    TMenuSlots expected;
    expected[2] = {skFxe, "gp:\\gpmm\\game.fxe", "Game"};
    return expected;
}

} // namespace

class TestEjectFuse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ejectsAndSaysSafe();
    void aBusyCardStaysMounted();
    void asksFirstAboutAMenuOnTheCard_data();
    void asksFirstAboutAMenuOnTheCard();

private:
    QList<TSeenBox> Eject(QMessageBox::StandardButton answer = QMessageBox::Ok);

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TFatCard> Image; // unmounted in cleanup, whatever the test did
    std::unique_ptr<TForm1> Form;
    QString Card;
};

void TestEjectFuse::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("Mounting a card image needs root; run the tests as root to include it.");
    const QString why = TFatCard::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestEjectFuse::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Image = std::make_unique<TFatCard>(Dir->path());
    QVERIFY2(Image->Make(8192), qPrintable(Image->Error()));
    QVERIFY2(Image->Mount(), qPrintable(Image->Error()));
    Card = Image->MountPoint();
    QVERIFY(MakeFile(Card + QStringLiteral("/gpmm/game.fxe")));
    Form = ShowForm();
    Form->Cards->SetCard(TCard(Card));
    QVERIFY(WaitForCardMarks(*Form));
}

void TestEjectFuse::cleanup()
{
    CloseForm(Form);
    if (Image && IsMountPoint(Card))
        Image->Unmount();
    Image.reset();
    Dir.reset();
}

// Ejects and answers each message box with the button of that kind, else its first.
QList<TSeenBox> TestEjectFuse::Eject(QMessageBox::StandardButton answer)
{
    QSignalSpy finished(Form->Ejector, &TCardEject::Finished);
    return WatchMessageBoxes(
        [&] {
            Form->Commands->Action(TCommandId::EjectCard)->trigger();
            if (Form->Ejector->IsRunning())
                QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        },
        answer);
}

void TestEjectFuse::ejectsAndSaysSafe()
{
    Form->Commands->Refresh();
    QVERIFY(Form->Commands->Action(TCommandId::EjectCard)->isEnabled());
    const QList<TSeenBox> boxes = Eject();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Icon, QMessageBox::Information);
    // A FUSE mount names no device, so the card goes by its folder.
    QCOMPARE(boxes[0].Shown, Card + QStringLiteral(" can now be removed safely."));
    QVERIFY(!IsMountPoint(Card));
    Form->Commands->Refresh();
    QVERIFY(!Form->Commands->Action(TCommandId::EjectCard)->isEnabled());
}

void TestEjectFuse::aBusyCardStaysMounted()
{
    QProcess reader;
    reader.setStandardInputFile(Card + QStringLiteral("/gpmm/game.fxe"));
    reader.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(reader.waitForStarted());
    const auto stop = qScopeGuard([&reader] {
        reader.kill();
        reader.waitForFinished();
    });
    const TFileHolder sleeper{reader.processId(), QStringLiteral("sleep")};
    QTRY_VERIFY(ProcessesUsing(QFile::encodeName(Card)).contains(sleeper));

    const QList<TSeenBox> boxes = Eject();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QVERIFY2(boxes[0].Shown.startsWith(Card + QStringLiteral(" is still in use and was not "
                                                             "ejected.")),
             qPrintable(boxes[0].Shown));
    QVERIFY2(
        boxes[0].Shown.contains(QStringLiteral("\nsleep (process %1)\n").arg(reader.processId())),
        qPrintable(boxes[0].Shown));
    QVERIFY(!boxes[0].Shown.contains(QStringLiteral("safe")));
    QVERIFY(IsMountPoint(Card));
    QCOMPARE(QFile(Card + QStringLiteral("/gpmm/game.fxe")).size(), 1);
}

void TestEjectFuse::asksFirstAboutAMenuOnTheCard_data()
{
    QTest::addColumn<bool>("onCard"); // where the open menu's file lies
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("ejected");
    QTest::addColumn<bool>("savedOnCard");
    QTest::newRow("Cancel keeps the card") << true << QMessageBox::Cancel << false << false;
    QTest::newRow("Save saves first") << true << QMessageBox::Save << true << true;
    QTest::newRow("Discard ejects unsaved") << true << QMessageBox::Discard << true << false;
    QTest::newRow("a menu elsewhere is not asked about")
        << false << QMessageBox::Cancel << true << false;
}

void TestEjectFuse::asksFirstAboutAMenuOnTheCard()
{
    QFETCH(bool, onCard);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ejected);
    QFETCH(bool, savedOnCard);
    const QString file =
        onCard ? Card + QStringLiteral("/menu.rbm") : Dir->filePath(QStringLiteral("menu.rbm"));
    WriteBootMenu(TBootMenu(), file);
    QVERIFY(Form->Files->Open(file));
    Form->Editor->SelectSlot(2);
    QVERIFY(Form->Editor->ChangeSlot(skFxe, "gp:\\gpmm\\game.fxe", "Game"));
    QVERIFY(Form->Editor->IsModified());

    const QList<TSeenBox> boxes = Eject(answer);
    QCOMPARE(boxes.size(), onCard ? (ejected ? 2 : 1) : 1);
    if (onCard) {
        QCOMPARE(boxes[0].Shown,
                 QStringLiteral("Save changes to menu.rbm before ejecting the card?"));
        QCOMPARE(boxes[0].Icon, QMessageBox::Question);
    }
    QVERIFY2(IsMountPoint(Card) != ejected, qPrintable(boxes.last().Shown));
    QCOMPARE(boxes.last().Shown.endsWith(QStringLiteral(" can now be removed safely.")), ejected);
    QCOMPARE(Form->Editor->IsModified(), !savedOnCard);
    if (!ejected) {
        QVERIFY(!Form->Ejector->ProgressWindow());
        return;
    }
    // What was saved reached the card: mounted again, it holds the changed menu.
    QVERIFY2(Image->Mount(), qPrintable(Image->Error()));
    if (onCard)
        QCOMPARE(ReadBootMenu(Card + QStringLiteral("/menu.rbm")).Slots == ChangedSlots(),
                 savedOnCard);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestEjectFuse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ejectfuse.moc"
