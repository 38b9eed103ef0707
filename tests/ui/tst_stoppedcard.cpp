// The card's FUSE server stops answering while a menu on it is open and changed: every action on
// the card then tells the user at once, instead of freezing the window, and the menu with its
// changes stays as it was; the dialogs start away from the card.

#include "Card.h"
#include "CardCheckWindow.h"
#include "CardEject.h"
#include "CardLine.h"
#include "CardSession.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFiles.h"
#include "MenuFilesTestSupport.h"
#include "SlotTiles.h"
#include "StoppableCard.h"
#include "WindowTestSupport.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowTest;

namespace {

// Far beyond the moment that the window waits for a file system; an action that waits on the
// stopped server never ends at all.
constexpr qint64 AnswerBoundMs = 10000;

} // namespace

class TestStoppedCard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionsTellInsteadOfFreezing_data();
    void actionsTellInsteadOfFreezing();
    void dialogsStartAwayFromTheCard_data();
    void dialogsStartAwayFromTheCard();
    void tileMenuOffersNoWayDown();

private:
    // Opens the menu on the card, changes it, and stops the card's server.
    void OpenChangedMenuAndStop();

    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<TStoppableCard> Server;
    std::unique_ptr<TForm1> Form;
    QString OnCard;
    QString Elsewhere;
    int DialogsRun = 0;
};

void TestStoppedCard::init()
{
    if (const QString why = TFatCard::Unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    Folder = std::make_unique<QTemporaryDir>();
    Server = std::make_unique<TStoppableCard>(Folder->path());
    const QString failed = Server->Start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // A menu whose first slot leads down to a menu beside it, and a game from elsewhere.
    TBootMenu menu;
    menu.Slots[1] = {skMenu, "gp:\\sub.rbm", "SUB"};
    OnCard = Server->Root() + QStringLiteral("/menu.rbm");
    WriteBootMenu(menu, OnCard);
    WriteBootMenu(TBootMenu(), Server->Root() + QStringLiteral("/sub.rbm"));
    Elsewhere = Folder->path() + QStringLiteral("/GAME.FXE");
    QVERIFY(MakeFile(Elsewhere));
    DialogsRun = 0;
    Form = ShowForm();
    Form->Cards->SetCard(TCard(Server->Root()));
    const auto counted = [this](QFileDialog *) {
        ++DialogsRun;
        return false;
    };
    Form->Cards->ExecuteCardDialog = counted;
    Form->Files->ExecuteSaveDialog = counted;
    Form->Files->ExecuteOpenDialog = counted;
}

void TestStoppedCard::cleanup()
{
    // Let go first, so that the window's lookups end and it can close.
    if (Server)
        Server->Resume();
    CloseForm(Form);
    Server.reset();
    Folder.reset();
}

void TestStoppedCard::OpenChangedMenuAndStop()
{
    QVERIFY(Form->Files->Open(OnCard));
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(!Form->Cards->SubMenuFile(1).isEmpty()); // while the card answers, it leads down
    QVERIFY(Form->Editor->SetOptions(true, false, false));
    TypeInto(Form->Edit1, QStringLiteral("KEEP"));
    QVERIFY(Form->Editor->IsModified());
    QVERIFY(Server->Stop());
}

void TestStoppedCard::actionsTellInsteadOfFreezing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told");
    QTest::newRow("save") << "save"
                          << "Nothing was saved";
    QTest::newRow("check card") << "check"
                                << "Nothing was done";
    QTest::newRow("choose on the card") << "choose"
                                        << "Nothing was done";
    QTest::newRow("go down into a sub-menu") << "down"
                                             << "Nothing was done";
    QTest::newRow("eject") << "eject"
                           << "Nothing was done";
    QTest::newRow("drop a file from the card") << "drop from card"
                                               << "Nothing was dropped";
    QTest::newRow("drop a file from elsewhere") << "drop from elsewhere"
                                                << "Nothing was done";
}

void TestStoppedCard::actionsTellInsteadOfFreezing()
{
    QFETCH(QString, action);
    QFETCH(QString, told);
    OpenChangedMenuAndStop();
    if (QTest::currentTestFailed())
        return;
    const QString game = action == QStringLiteral("drop from card")
                             ? Server->Root() + QStringLiteral("/GAME.FXE")
                             : Elsewhere;

    QElapsedTimer clock;
    clock.start();
    const QList<TSeenBox> seen = WatchMessageBoxes(
        [&] {
            if (action == QStringLiteral("save")) {
                QVERIFY(!Form->Files->Save());
            } else if (action == QStringLiteral("check")) {
                Form->Cards->CheckCard();
            } else if (action == QStringLiteral("choose")) {
                QAction *choose = Form->Edit1->findChild<QAction *>(QStringLiteral("ChooseOnCard"));
                QVERIFY(choose);
                choose->trigger();
            } else if (action == QStringLiteral("down")) {
                Form->Tiles->OpenSubMenu(1);
            } else if (action == QStringLiteral("eject")) {
                QVERIFY(Form->Ejector->CanEject());
                Form->Ejector->Eject();
            } else {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(game)});
                TImage *tile = Tile(*Form, 2);
                QDragEnterEvent enter(tile->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(tile, &enter);
                QVERIFY(enter.isAccepted());
                QDropEvent drop(tile->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(tile, &drop);
                QVERIFY(WaitForQueuedWork());
            }
        },
        QList<QString>{QStringLiteral("Cancel")});
    QVERIFY2(clock.elapsed() < AnswerBoundMs, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().Text.startsWith(told), qPrintable(seen.first().Text));
    QVERIFY2(seen.first().Text.contains(QStringLiteral("does not answer")),
             qPrintable(seen.first().Text));
    QCOMPARE(DialogsRun, 0);
    QVERIFY(!Form->Cards->CheckWindow() || !Form->Cards->CheckWindow()->isVisible());
    QCOMPARE(Form->Editor->CurrentFile(), OnCard);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("KEEP"));
    QVERIFY(Form->Editor->IsModified());
    QVERIFY(Form->Cards->IsNotResponding());
    // Whatever found it out, the card line says so.
    auto *line = Form->findChild<TCardLine *>();
    QVERIFY(line);
    QTRY_VERIFY(line->text().contains(QStringLiteral("not responding")));
}

void TestStoppedCard::dialogsStartAwayFromTheCard_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save as") << "save as";
    QTest::newRow("Open") << "open";
    QTest::newRow("Set card folder") << "card folder";
}

// A dialog that showed the card's folder would freeze with it: each starts at home instead, and
// Save as keeps proposing the menu's name.
void TestStoppedCard::dialogsStartAwayFromTheCard()
{
    QFETCH(QString, command);
    OpenChangedMenuAndStop();
    if (QTest::currentTestFailed())
        return;
    QString shown;
    QString proposed;
    const auto look = [&](QFileDialog *dialog) {
        ++DialogsRun;
        shown = dialog->directory().absolutePath();
        proposed = dialog->selectedFiles().value(0);
        return false;
    };
    Form->Files->ExecuteSaveDialog = look;
    Form->Files->ExecuteOpenDialog = look;
    Form->Cards->ExecuteCardDialog = look;

    QElapsedTimer clock;
    clock.start();
    const QList<TSeenBox> seen = WatchMessageBoxes(
        [&] {
            if (command == QStringLiteral("save as"))
                QVERIFY(!Form->Files->SaveAs());
            else if (command == QStringLiteral("open"))
                QVERIFY(!Form->Files->OpenWithDialog());
            else
                QVERIFY(!Form->Cards->AskForCard());
        },
        QMessageBox::Discard);
    QVERIFY(clock.elapsed() < AnswerBoundMs);

    QCOMPARE(DialogsRun, 1);
    QCOMPARE(shown, QDir::homePath());
    if (command == QStringLiteral("save as"))
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("menu.rbm"));
    // Open asks about the changes first.
    QCOMPARE(seen.size(), command == QStringLiteral("open") ? 1 : 0);
    QCOMPARE(Form->Editor->CurrentFile(), OnCard);
    QCOMPARE(Form->Cards->Card().RootFolder(), Server->Root());
    QCOMPARE(Form->Edit1->text(), QStringLiteral("KEEP"));
}

// The tile's menu asks whether its slot leads down: with the card not answering it opens at once,
// without the entry.
void TestStoppedCard::tileMenuOffersNoWayDown()
{
    OpenChangedMenuAndStop();
    if (QTest::currentTestFailed())
        return;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Form->Tiles->CanOpenSubMenu(1));
    QVERIFY(clock.elapsed() < AnswerBoundMs);
    Server->Resume();
    QTRY_VERIFY_WITH_TIMEOUT(!Form->Cards->IsNotResponding(), 10000);
    QVERIFY(Form->Tiles->CanOpenSubMenu(1));
}

int main(int argc, char *argv[])
{
    return MenuFilesTest::RunWithOwnSettings<TestStoppedCard>(argc, argv);
}

#include "tst_stoppedcard.moc"
