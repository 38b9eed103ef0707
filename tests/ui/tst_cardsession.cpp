// The card as the window keeps it: marks that arrive from a worker thread and never belong to an
// older card or menu, the line that shows the card in use, the card's commands, the card kept
// between runs by the bytes of its folder's name, where the file dialogs start, and the check of
// the whole tree in a window of its own.

#include "CardCheckWindow.h"
#include "CardLine.h"
#include "CardReportModel.h"
#include "Commands.h"
#include "FileName.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "OpenDialog.h"
#include "RecentFiles.h"
#include "SaveDialog.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <sys/stat.h>

using namespace WindowTest;

namespace {

// Every control of the window but the card line.
QList<QWidget *> OtherControls(const TForm1 &form)
{
    QList<QWidget *> controls;
    for (QWidget *child : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != form.CardLine && child->isVisible())
            controls << child;
    }
    return controls;
}

} // namespace

class TestCardSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksArriveAndOlderOnesAreDropped_data();
    void marksArriveAndOlderOnesAreDropped();
    void theLineShowsTheCardInUse();
    void theLineShowsHostileNamesAsText();
    void cardCommandsFollowTheCard();
    void setCardFolderStartsBesideTheMenu_data();
    void setCardFolderStartsBesideTheMenu();
    void theCardIsKeptByItsBytes();
    void fileDialogsStartAtTheCard();
    void checkCardShowsTheTreeAndOpensItsMenus();
    void checkCardWithoutAMenuFileSaysSo();

private:
    QString OnCard(const QString &name) const { return Card + u'/' + name; }

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TForm1> Form;
    QString Card;  // canonical: GPMM/Game.FXE, Menus/Sub.rbm
    QString Other; // canonical: nothing but OTHER.TXT
};

void TestCardSession::init()
{
    QSettings(TRecentFiles::SettingsFile(), QSettings::IniFormat)
        .remove(TCardSession::SettingsKey());
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Card = QDir(Dir->path()).canonicalPath() + QStringLiteral("/card");
    Other = QDir(Dir->path()).canonicalPath() + QStringLiteral("/other");
    QVERIFY(MakeFile(OnCard(QStringLiteral("GPMM/Game.FXE"))));
    QVERIFY(MakeFile(OnCard(QStringLiteral("Menus/Sub.rbm"))));
    QVERIFY(MakeFile(Other + QStringLiteral("/OTHER.TXT")));
    Form = ShowForm();
    Form->Cards->FatRootOf = [](const QString &) { return QString(); };
    Form->Cards->LabelOf = [](const QString &root) {
        return root.endsWith(QStringLiteral("/card")) ? QStringLiteral("GPCARD") : QString();
    };
}

void TestCardSession::cleanup()
{
    if (Form)
        QVERIFY(WaitForCardMarks(*Form));
    CloseForm(Form);
    Dir.reset();
}

void TestCardSession::marksArriveAndOlderOnesAreDropped_data()
{
    QTest::addColumn<bool>("cardChanges"); // else the menu changes
    QTest::newRow("another card meanwhile") << true;
    QTest::newRow("another target meanwhile") << false;
}

// Slot 3 boots a game that is on the card. Its marks arrive; then a change is made whose lookup
// is held inside the worker until a second change has followed. Neither the first marks (for the
// old card or path) while the lookup runs, nor what the held lookup found, may ever be shown.
void TestCardSession::marksArriveAndOlderOnesAreDropped()
{
    QFETCH(bool, cardChanges);
    TBootMenu menu;
    menu.Slots[3] = {skFxe, "gp:\\gpmm\\game.fxe", "Game"};
    const QString file = Dir->filePath(QStringLiteral("menu.rbm"));
    WriteBootMenu(menu, file);
    QVERIFY(Form->Files->Open(file));
    TImage *tile = Tile(*Form, 3);
    Form->Cards->SetCard(TCard(Card));
    QVERIFY(Form->Cards->MarksPending());
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY2(tile->toolTip().contains(QStringLiteral("Present on the card as ") +
                                      OnCard(QStringLiteral("GPMM/Game.FXE"))),
             qPrintable(tile->toolTip()));
    QVERIFY(!tile->Warning());
    QCOMPARE(Form->CardLine->text(), QStringLiteral("Card GPCARD:\n") + Card);

    QSemaphore entered, release;
    // A failed check must not leave the worker held (the window waits for it when it closes),
    // nor a lookup that uses this function's semaphores after it has returned.
    const auto unhold = qScopeGuard([&] {
        release.release();
        WaitForCardMarks(*Form);
        Form->Cards->LabelOf = {};
    });
    std::atomic<int> calls = 0;
    Form->Cards->LabelOf = [&](const QString &root) {
        if (calls++ == 0) {
            entered.release();
            release.acquire();
        }
        return QFileInfo(root).fileName().toUpper();
    };
    // What the window shows each time the marks change, read after it has redrawn.
    QStringList shown;
    connect(Form->Cards, &TCardSession::MarksChanged, this,
            [&] { shown << tile->toolTip() + u'\n' + Form->CardLine->text(); });
    // The first change: another card without the game, or a path that is not on the card.
    if (cardChanges) {
        Form->Cards->SetCard(TCard(Other));
    } else {
        Form->Editor->SelectSlot(3);
        Form->Editor->ChangeSlot(skFxe, "gp:\\gpmm\\gone.fxe", "Gone");
    }
    QVERIFY(QTest::qWaitFor([&] { return entered.available() > 0; }, 10000));
    QVERIFY(Form->Cards->MarksPending());
    QVERIFY2(!tile->toolTip().contains(QStringLiteral("on the card")), qPrintable(tile->toolTip()));
    QVERIFY(!tile->Warning());
    // The second change, while the first one's lookup is held.
    if (cardChanges) {
        Form->Cards->SetCard(TCard(Card));
    } else {
        Form->Editor->ChangeSlot(skFxe, "gp:\\GPMM\\GAME.fxe", "Game");
    }
    release.release();

    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY2(tile->toolTip().contains(QStringLiteral("Present on the card as ") +
                                      OnCard(QStringLiteral("GPMM/Game.FXE"))),
             qPrintable(tile->toolTip()));
    QVERIFY(!tile->Warning());
    QCOMPARE(Form->CardLine->text(), QStringLiteral("Card CARD:\n") + Card);
    QCOMPARE(calls.load(), 2);
    QVERIFY(!shown.isEmpty());
    for (const QString &seen : std::as_const(shown)) {
        QVERIFY2(!seen.contains(QStringLiteral("Missing on the card")), qPrintable(seen));
        QVERIFY2(!seen.contains(QStringLiteral("stands for ") + Other), qPrintable(seen));
        QVERIFY2(!seen.contains(QStringLiteral("Card OTHER:")), qPrintable(seen));
    }
}

void TestCardSession::theLineShowsTheCardInUse()
{
    TCardLine *line = Form->CardLine;
    QCOMPARE(line->text(), QStringLiteral("No card"));
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
    // In a free area of the window, clear of every other control.
    QVERIFY(Form->rect().contains(line->geometry()));
    for (const QWidget *control : OtherControls(*Form))
        QVERIFY2(!control->geometry().intersects(line->geometry()),
                 qPrintable(control->objectName()));
    // Both lines of text fit its height.
    QVERIFY(2 * line->fontMetrics().lineSpacing() <= line->height());

    const QString deep = Card + QStringLiteral("/") + QString(60, u'd') + QStringLiteral("/end");
    QVERIFY(QDir().mkpath(deep));
    Form->Cards->SetCard(TCard(deep));
    QVERIFY(WaitForCardMarks(*Form));
    const QStringList lines = line->text().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Card without a label:"));
    // Elided in the middle: the start and the end of the folder stay in sight.
    QVERIFY2(lines[1].contains(QChar(0x2026)), qPrintable(lines[1]));
    QVERIFY(lines[1].endsWith(QStringLiteral("/end")));
    QVERIFY(lines[1].startsWith(deep.left(4)));
    QVERIFY(line->fontMetrics().horizontalAdvance(lines[1]) <= line->width());
    // The tooltip names the whole folder, and the card's room once the marks have it.
    QVERIFY(WaitForCardMarks(*Form));
    const QStringList tip = line->toolTip().split(u'\n');
    QCOMPARE(tip.value(0), QStringLiteral("gp:\\ stands for ") + deep);
    QVERIFY2(tip.value(1).contains(QStringLiteral(" free of ")), qPrintable(line->toolTip()));

    Form->Cards->SetCard(TCard(Card));
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(line->text(), QStringLiteral("Card GPCARD:\n") + Card);
    Form->Cards->ForgetCard();
    QCOMPARE(line->text(), QStringLiteral("No card"));
}

void TestCardSession::theLineShowsHostileNamesAsText()
{
    const QString folder = Dir->filePath(QStringLiteral("<b>bold</b>&amp;"));
    QVERIFY(QDir().mkpath(folder));
    Form->Cards->LabelOf = [](const QString &) { return QStringLiteral("<i>X</i>\nY"); };
    Form->Cards->SetCard(TCard(folder));
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(Form->CardLine->textFormat(), Qt::PlainText);
    // A line break in the label is shown as an escape, so the card line keeps its two lines.
    QCOMPARE(Form->CardLine->text().count(u'\n'), 1);
    QCOMPARE(Form->CardLine->text().section(u'\n', 0, 0), QStringLiteral("Card <i>X</i>\\x0aY:"));
    QVERIFY(Form->CardLine->text().contains(QStringLiteral("<b>bold</b>&amp;")));
}

void TestCardSession::cardCommandsFollowTheCard()
{
    QMenu *menu = Form->Commands->Menu();
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    const qsizetype at = texts.indexOf(QStringLiteral("Set &card folder…"));
    QVERIFY2(at > 0, qPrintable(texts.join(u'|')));
    QCOMPARE(texts.mid(at - 1, 7),
             (QStringList{"-", "Set &card folder…", "Us&e card found", "&Forget card",
                          "Chec&k card…", "E&ject card", "-"}));

    QAction *forget = Form->Commands->Action(TCommandId::ForgetCard);
    QAction *check = Form->Commands->Action(TCommandId::CheckCard);
    QVERIFY(!forget->isEnabled());
    QVERIFY(!check->isEnabled());
    // Cards found to choose from are offered only when there are some.
    QVERIFY(!Form->Commands->FoundCardsMenu()->menuAction()->isEnabled());
    Form->Cards->SetCard(TCard(Card));
    QVERIFY(forget->isEnabled());
    QVERIFY(check->isEnabled());
    QCOMPARE(QSettings(TRecentFiles::SettingsFile(), QSettings::IniFormat)
                 .value(TCardSession::SettingsKey())
                 .toByteArray(),
             QFile::encodeName(Card));

    forget->trigger();
    QVERIFY(!Form->Cards->Card().IsKnown());
    QVERIFY(!forget->isEnabled());
    QVERIFY(!check->isEnabled());
    QVERIFY(!QSettings(TRecentFiles::SettingsFile(), QSettings::IniFormat)
                 .contains(TCardSession::SettingsKey()));
}

void TestCardSession::setCardFolderStartsBesideTheMenu_data()
{
    QTest::addColumn<QString>("menu"); // opened first, on the card; "" for none
    QTest::addColumn<bool>("card");    // a card known before
    QTest::addColumn<QString>("start");

    QTest::newRow("menu open") << "Menus/top.rbm" << true << "<card>/Menus";
    QTest::newRow("card only") << "" << true << "<card>";
    QTest::newRow("neither") << "" << false << QDir::homePath();
}

void TestCardSession::setCardFolderStartsBesideTheMenu()
{
    QFETCH(QString, menu);
    QFETCH(bool, card);
    QFETCH(QString, start);
    start.replace(QStringLiteral("<card>"), Card);
    if (!menu.isEmpty()) {
        WriteBootMenu(TBootMenu(), OnCard(menu));
        QVERIFY(Form->Files->Open(OnCard(menu)));
    }
    if (card)
        Form->Cards->SetCard(TCard(Card));
    QString shown;
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        shown = dialog->directory().absolutePath();
        dialog->selectFile(Other);
        return true;
    };
    Form->Commands->Action(TCommandId::SetCardFolder)->trigger();
    QCOMPARE(shown, start);
    QCOMPARE(Form->Cards->Card().RootFolder(), Other);

    // Cancelled, it keeps the card.
    Form->Cards->ExecuteCardDialog = [](QFileDialog *) { return false; };
    Form->Commands->Action(TCommandId::SetCardFolder)->trigger();
    QCOMPARE(Form->Cards->Card().RootFolder(), Other);
}

// A folder whose name is not UTF-8 comes back as the same folder, not as its look-alike with
// U+FFFD; a folder that has gone is not used; the command line's card wins.
void TestCardSession::theCardIsKeptByItsBytes()
{
    const QByteArray base = QFile::encodeName(QDir(Dir->path()).canonicalPath()) + '/';
    const QByteArray odd = base + "k\xff";
    QCOMPARE(mkdir(odd.constData(), 0755), 0);
    QCOMPARE(mkdir((base + "k\xef\xbf\xbd").constData(), 0755), 0);
    Form->Cards->SetCard(TCard(FileNameFromNative(odd)));
    QVERIFY(WaitForCardMarks(*Form));
    CloseForm(Form);

    const auto restart = [this](const QString &commandLine) {
        CloseForm(Form);
        Form = ShowForm();
        Form->Cards->Start(commandLine);
        return Form->Cards->Card();
    };
    QCOMPARE(restart(QString()).NativeRootFolder(), odd);
    QCOMPARE(restart(Card).RootFolder(), Card);
    QCOMPARE(restart(QString()).RootFolder(), Card); // the card given last is kept, too
    QVERIFY(QDir(Card).removeRecursively());
    QVERIFY(!restart(QString()).IsKnown());
    Form->Cards->SetCard(TCard(Other));
    Form->Cards->ForgetCard();
    QVERIFY(!restart(QString()).IsKnown());
}

// Without a current file, Save as and Open start at the card's root; with one, beside it.
void TestCardSession::fileDialogsStartAtTheCard()
{
    Form->Cards->SetCard(TCard(Card));
    QString saveFolder, openFolder;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
        saveFolder = dialog->directory().absolutePath();
        return false;
    };
    Form->Files->ExecuteOpenDialog = [&](QFileDialog *dialog) {
        openFolder = dialog->directory().absolutePath();
        return false;
    };
    QVERIFY(!Form->Files->SaveAs());
    QVERIFY(!Form->Files->OpenWithDialog());
    QCOMPARE(saveFolder, Card);
    QCOMPARE(openFolder, Card);

    const QString file = Dir->filePath(QStringLiteral("elsewhere/menu.rbm"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    WriteBootMenu(TBootMenu(), file);
    QVERIFY(Form->Files->Open(file));
    QVERIFY(!Form->Files->SaveAs());
    QVERIFY(!Form->Files->OpenWithDialog());
    QCOMPARE(saveFolder, QFileInfo(file).absolutePath());
    QCOMPARE(openFolder, QFileInfo(file).absolutePath());
}

// The top menu leads through slot 3 to Menus/Sub.rbm, whose slot 2 lacks its game, and through
// slot 5 back to itself. The report lists what "rbmtool check --card" prints, as a tree.
void TestCardSession::checkCardShowsTheTreeAndOpensItsMenus()
{
    TBootMenu top;
    top.Slots[3] = {skMenu, "gp:\\menus\\sub.rbm", "Sub"};
    top.Slots[4] = {skFxe, "gp:\\GPMM\\game.fxe", "Game"};
    TBootMenu sub;
    sub.Slots[2] = {skFxe, "gp:\\gpmm\\gone.fxe", "Gone"};
    sub.Slots[5] = {skMenu, "gp:\\top.rbm", "Back"};
    WriteBootMenu(top, OnCard(QStringLiteral("top.rbm")));
    WriteBootMenu(sub, OnCard(QStringLiteral("Menus/Sub.rbm")));

    QAction *check = Form->Commands->Action(TCommandId::CheckCard);
    QVERIFY(!check->isEnabled());
    QVERIFY(Form->Files->Open(OnCard(QStringLiteral("top.rbm"))));
    Form->Cards->SetCard(TCard(Card));
    check->trigger();
    TCardCheckWindow *window = Form->Cards->CheckWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsChecking() && window->Lines->rowCount() > 0, 10000);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Lines->Lines(),
             (QStringList{"gp:\\menus\\sub.rbm, from slot 3 of " + OnCard("top.rbm"),
                          "  slot 2, top: gp:\\gpmm\\gone.fxe is missing on the card",
                          "  slot 5, lower left: gp:\\top.rbm links back to " + OnCard("top.rbm") +
                              ", which was already checked"}));
    QCOMPARE(
        window->Summary->text(),
        QStringLiteral("Problems found in 1 of 2 menu(s). Activate an entry to open its menu."));

    // An entry opens its menu, through the question about unsaved changes.
    Form->Editor->SelectSlot(1);
    Form->Editor->ChangeSlot(skPacrom);
    const QModelIndex finding = window->Lines->index(1);
    WatchMessageBoxes([&] { emit window->Report->activated(finding); }, QMessageBox::Cancel);
    QCOMPARE(Form->Editor->CurrentFile(), OnCard(QStringLiteral("top.rbm")));
    const QList<TSeenBox> asked =
        WatchMessageBoxes([&] { emit window->Report->activated(finding); }, QMessageBox::Discard);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(Form->Editor->CurrentFile(), OnCard(QStringLiteral("Menus/Sub.rbm")));
    window->close();
}

// A new menu has no file whose tree could be followed: the user is told, and nothing is checked.
void TestCardSession::checkCardWithoutAMenuFileSaysSo()
{
    Form->Cards->SetCard(TCard(Card));
    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Form->Commands->Action(TCommandId::CheckCard)->trigger(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().Icon, QMessageBox::Information);
    QCOMPARE(boxes.first().Parent, static_cast<QWidget *>(Form.get()));
    QVERIFY2(boxes.first().Shown.contains(QStringLiteral("Open or save a menu first.")),
             qPrintable(boxes.first().Shown));
    QVERIFY(!Form->Cards->CheckWindow());
}

// The application object of the program, which shows the error report.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestCardSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cardsession.moc"
