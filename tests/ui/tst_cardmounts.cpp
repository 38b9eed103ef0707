// The card as it comes and goes while the window is open, on real FAT cards mounted through FUSE:
// a console card mounted later is taken without a click; the tiles' marks follow files copied
// onto the card and taken off it with no input; a card pulled out marks its targets as "not
// mounted" rather than missing, and they come back when it is mounted again; with two console
// cards and none known, neither is taken and both are offered.

#include "CardCheckWindow.h"
#include "CardLine.h"
#include "CardReportModel.h"
#include "Commands.h"
#include "FatCard.h"
#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "RecentFiles.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

using namespace WindowTest;

namespace {

constexpr int Timeout = 10000;

} // namespace

class TestCardMounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aConsoleCardMountedLaterIsTaken();
    void marksFollowFilesOnTheCard();
    void aPulledCardIsNotMountedAndComesBack();
    void ofTwoConsoleCardsNoneIsTaken();

private:
    // A console card, GPMM/GAME.FXE on it, made and then unmounted; its image stays.
    std::unique_ptr<TFatCard> MakeConsoleCard(const QString &name);
    // The menu of slot 1 booting the game that is on the card and slot 3 one that is not, opened.
    void OpenMenu();
    // Starts the card session as the program's start does, with nothing remembered.
    void Start();

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TForm1> Form;
    std::vector<std::unique_ptr<TFatCard>> Cards;
};

void TestCardMounts::init()
{
    const QString why = TFatCard::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QSettings(TRecentFiles::SettingsFile(), QSettings::IniFormat).clear();
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Form = ShowForm();
}

void TestCardMounts::cleanup()
{
    if (Form)
        QVERIFY(WaitForCardMarks(*Form));
    CloseForm(Form);
    Cards.clear(); // unmounts what is still mounted
    Dir.reset();
}

std::unique_ptr<TFatCard> TestCardMounts::MakeConsoleCard(const QString &name)
{
    const QString folder = Dir->filePath(name);
    QDir().mkpath(folder);
    auto card = std::make_unique<TFatCard>(folder);
    if (!card->Make(8192) || !card->Mount()) {
        qWarning("%s", qPrintable(card->Error()));
        return nullptr;
    }
    const bool made =
        WriteFileAndFolders(card->MountPoint() + QStringLiteral("/GPMM/GAME.FXE"), "game");
    if (!card->Unmount() || !made)
        return nullptr;
    return card;
}

void TestCardMounts::OpenMenu()
{
    TBootMenu menu;
    menu.Slots[1] = {skFxe, "gp:\\gpmm\\game.fxe", "Game"};
    menu.Slots[3] = {skFxe, "gp:\\gpmm\\new.fxe", "New"};
    const QString file = Dir->filePath(QStringLiteral("menu.rbm"));
    WriteBootMenu(menu, file);
    QVERIFY(Form->Files->Open(file));
}

void TestCardMounts::Start()
{
    Form->Cards->Start(QString());
}

// Nothing is known at start; the card is mounted later and is in use within the wait, with its
// folder on the line and its label told as unknown, as a FUSE mount names no device.
void TestCardMounts::aConsoleCardMountedLaterIsTaken()
{
    Cards.push_back(MakeConsoleCard(QStringLiteral("card")));
    QVERIFY(Cards.back());
    TFatCard &card = *Cards.back();
    OpenMenu();
    Start();
    QVERIFY(!Form->Cards->Card().IsKnown());
    QCOMPARE(Form->CardLine->text(), QStringLiteral("No card"));

    QVERIFY2(card.Mount(), qPrintable(card.Error()));
    QTRY_COMPARE_WITH_TIMEOUT(Form->Cards->Card().RootFolder(), card.MountPoint(), Timeout);
    QVERIFY(Form->Cards->IsMounted());
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY2(Form->CardLine->text().startsWith(QStringLiteral("Card, label unknown:\n")),
             qPrintable(Form->CardLine->text()));
    QVERIFY2(Form->CardLine->toolTip().startsWith(QStringLiteral("gp:\\ stands for ") +
                                                  card.MountPoint() + u'\n'),
             qPrintable(Form->CardLine->toolTip()));
    QVERIFY2(Form->CardLine->toolTip().contains(QStringLiteral(" free of ")),
             qPrintable(Form->CardLine->toolTip()));
    QCOMPARE(Tile(*Form, 1)->Sign(), TTileSign::None);
    QCOMPARE(Tile(*Form, 3)->Sign(), TTileSign::Warning);
    // Remembered as the card for the next start.
    QCOMPARE(QSettings(TRecentFiles::SettingsFile(), QSettings::IniFormat)
                 .value(TCardSession::SettingsKey())
                 .toByteArray(),
             card.MountPoint().toUtf8());
}

// No key is pressed and no menu changes: only the card does.
void TestCardMounts::marksFollowFilesOnTheCard()
{
    Cards.push_back(MakeConsoleCard(QStringLiteral("card")));
    QVERIFY(Cards.back());
    TFatCard &card = *Cards.back();
    QVERIFY2(card.Mount(), qPrintable(card.Error()));
    OpenMenu();
    Start();
    QTRY_COMPARE_WITH_TIMEOUT(Form->Cards->Card().RootFolder(), card.MountPoint(), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(Tile(*Form, 3)->Sign(), TTileSign::Warning, Timeout);

    QVERIFY(WriteFile(card.MountPoint() + QStringLiteral("/GPMM/NEW.FXE"), "new"));
    QTRY_COMPARE_WITH_TIMEOUT(Tile(*Form, 3)->Sign(), TTileSign::None, Timeout);
    QVERIFY(Tile(*Form, 3)->toolTip().contains(QStringLiteral("Present on the card")));

    QVERIFY(QFile::remove(card.MountPoint() + QStringLiteral("/GPMM/GAME.FXE")));
    QTRY_VERIFY2_WITH_TIMEOUT(Tile(*Form, 1)->Sign() == TTileSign::Warning,
                              qPrintable(Tile(*Form, 1)->toolTip()), Timeout);

    QVERIFY(QFile::rename(card.MountPoint() + QStringLiteral("/GPMM/NEW.FXE"),
                          card.MountPoint() + QStringLiteral("/GPMM/GAME.FXE")));
    QTRY_COMPARE_WITH_TIMEOUT(Tile(*Form, 1)->Sign(), TTileSign::None, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(Tile(*Form, 3)->Sign(), TTileSign::Warning, Timeout);
}

// Unmounted, the card's targets carry the sign of their own and say why; a target outside the
// card keeps its warning. The check says the card is not mounted. Mounted again, the marks come
// back as the card has them.
void TestCardMounts::aPulledCardIsNotMountedAndComesBack()
{
    Cards.push_back(MakeConsoleCard(QStringLiteral("card")));
    QVERIFY(Cards.back());
    TFatCard &card = *Cards.back();
    QVERIFY2(card.Mount(), qPrintable(card.Error()));
    OpenMenu();
    Form->Editor->SelectSlot(5);
    QVERIFY(Form->Editor->ChangeSlot(skFxe, "c:\\elsewhere.fxe", "Away"));
    Start();
    QTRY_COMPARE_WITH_TIMEOUT(Form->Cards->Card().RootFolder(), card.MountPoint(), Timeout);
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(Tile(*Form, 1)->Sign(), TTileSign::None);

    QVERIFY2(card.Unmount(), qPrintable(card.Error()));
    QTRY_VERIFY_WITH_TIMEOUT(!Form->Cards->IsMounted(), Timeout);
    QCOMPARE(Tile(*Form, 5)->Sign(), TTileSign::Warning);
    for (int n : {1, 3}) {
        QCOMPARE(Tile(*Form, n)->Sign(), TTileSign::NotMounted);
        QVERIFY2(Tile(*Form, n)->toolTip().contains(QStringLiteral("The card is not mounted.")),
                 qPrintable(Tile(*Form, n)->toolTip()));
    }
    QVERIFY(Form->CardLine->text().startsWith(QStringLiteral("Card not mounted:\n")));
    // The card stays the card: it is not forgotten, nor replaced by the bare folder's contents.
    QCOMPARE(Form->Cards->Card().RootFolder(), card.MountPoint());

    Form->Cards->CheckCard();
    TCardCheckWindow *check = Form->Cards->CheckWindow();
    QVERIFY(check);
    QVERIFY2(check->Summary->text().startsWith(QStringLiteral("The card is not mounted")),
             qPrintable(check->Summary->text()));
    QCOMPARE(check->Lines->rowCount(), 0);
    check->close();

    QVERIFY2(card.Mount(), qPrintable(card.Error()));
    QTRY_VERIFY_WITH_TIMEOUT(Form->Cards->IsMounted(), Timeout);
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(Tile(*Form, 1)->Sign(), TTileSign::None);
    QCOMPARE(Tile(*Form, 3)->Sign(), TTileSign::Warning);
}

// Either could be the one the user means: the command menu lists both, and choosing one takes it.
void TestCardMounts::ofTwoConsoleCardsNoneIsTaken()
{
    Cards.push_back(MakeConsoleCard(QStringLiteral("first")));
    Cards.push_back(MakeConsoleCard(QStringLiteral("second")));
    QVERIFY(Cards[0] && Cards[1]);
    Start();
    QVERIFY2(Cards[0]->Mount(), qPrintable(Cards[0]->Error()));
    QTRY_COMPARE_WITH_TIMEOUT(Form->Cards->Card().RootFolder(), Cards[0]->MountPoint(), Timeout);
    Form->Cards->ForgetCard();
    QVERIFY2(Cards[1]->Mount(), qPrintable(Cards[1]->Error()));
    const QStringList both{Cards[0]->MountPoint(), Cards[1]->MountPoint()};
    QTRY_COMPARE_WITH_TIMEOUT(Form->Cards->FoundCards(), both, Timeout);
    QVERIFY(!Form->Cards->Card().IsKnown());

    QMenu *found = Form->Commands->FoundCardsMenu();
    Form->Cards->FillFoundCardsMenu(found);
    QStringList offered;
    for (QAction *item : found->actions())
        offered << item->text();
    QCOMPARE(offered, both);
    found->actions().at(1)->trigger();
    QCOMPARE(Form->Cards->Card().RootFolder(), Cards[1]->MountPoint());
    QVERIFY(Form->Cards->FoundCards().isEmpty());
}

QTEST_MAIN(TestCardMounts)
#include "tst_cardmounts.moc"
