/*
 * Tests how the menu checker walks a card: which menus it visits, what it finds wrong in each, and
 * how it words the result. initTestCase builds one card with linked menus that several tests then
 * only read; the others make their own temporary card, so no test depends on what another left
 * behind. Menus are built in memory, written to disk and followed again by CheckMenuTree, or
 * handed straight to CheckMenuOnCard when no walk is needed. Findings are turned into text before
 * they are compared, so a failure shows slot, path and state instead of a bare mismatch.
 */
#include "CardCheck.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include "CardLookup.h"
#include "FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Builds a menu from the slots that matter to a test; slots not listed keep the default of
// TBootMenu. With smc and gif both left false the menu asks for no background picture, so no
// finding for boot.gif can mix with those of the slots.
TBootMenu MenuOf(std::initializer_list<std::pair<int, TMenuSlot>> entries, bool smc = false,
                 bool gif = false)
{
    TBootMenu menu;
    menu.InitSmcOnBoot = smc;
    menu.LoadBootGif = gif;
    for (const auto &[n, slot] : entries)
        menu.Slots[n] = slot;
    return menu;
}

// An empty leadsBackTo marks an ordinary finding; only a link to a menu already checked carries a
// file name there. Slot 0 stands for the background picture.
TCardFinding Finding(int slot, const QByteArray &path, TTargetState state,
                     const QString &leadsBackTo = {})
{
    return TCardFinding{slot, path, state, leadsBackTo};
}

// Gives one line per finding in the order found, so a comparison of the texts also checks order
// and number. The path is read as Latin-1, which maps each byte to one character, so two different
// paths cannot turn into the same text.
QString Describe(const std::vector<TCardFinding> &findings)
{
    QStringList lines;
    for (const TCardFinding &f : findings)
        lines << QStringLiteral("slot %1 %2 state %3 back to %4")
                     .arg(f.Slot)
                     .arg(QString::fromLatin1(f.Path))
                     .arg(int(f.State))
                     .arg(f.LeadsBackTo);
    return lines.join(QLatin1Char('\n'));
}

// QCOMPARE returns only from this helper when it fails: the failure is recorded, but the calling
// test runs on to its next line.
void CompareFindings(const std::vector<TCardFinding> &actual,
                     const std::vector<TCardFinding> &expected)
{
    QCOMPARE(Describe(actual), Describe(expected));
}

} // namespace

// Needed so that findings can be columns of a test table, in addColumn and QFETCH. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<TCardFinding>)
Q_DECLARE_METATYPE(TCardFinding)

// A card with a tree of menus, made by the test:
//   MENU.RBM   1 FXE present, 2 RBM Menus\Games.RBM, 3 BIN missing, 4 FXE a folder,
//              5 FXE not on the card, 6 Pacrom and 7 Nothing with stale paths (not looked at),
//              8 RBM a file that is no menu, 9 RBM Menus\Tools.rbm (reached before, via Games)
//   Games.RBM  1 RBM back to MENU.RBM, 2 RBM Tools.rbm, 3 RBM itself; background asked for, no
//              boot.gif on the card
//   Tools.rbm  1 FXE present, 2 RBM missing; background asked for without the SMC option
class TestCardCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests, which then run in the order declared. A slot
    // ending in _data is not a test: it fills the table of rows for the slot of the same name.
    void initTestCase();

    void checksTheWholeTreeOnce();
    void reportsAnUnreadableTopFileAndGoesOn();
    void checksTheBackgroundPicture_data();
    void checksTheBackgroundPicture();
    void aBackLinkAloneIsNoProblem();
    void aChainOfAHundredThousandMenusEndsWhereItLeadsBack();
    void tellsAPathOutsideTheCardWithoutACard_data();
    void tellsAPathOutsideTheCardWithoutACard();
    void tellsWhatIsThereInsteadOfAFile_data();
    void tellsWhatIsThereInsteadOfAFile();
    void tellsWhatCannotBeRead_data();
    void tellsWhatCannotBeRead();
    void wordsEachFinding_data();
    void wordsEachFinding();
    void showsANameThatIsNotUtf8Escaped();
    void handsOnEachMenuAndStopsWhenAsked();
    void aStoppedListingIsNotUsedAgain();

private:
    QString Card() const { return Base + QStringLiteral("/card"); }
    QString OnCard(const char *relative) const
    {
        return Card() + QLatin1Char('/') + QLatin1String(relative);
    }

    // Owns the shared card and removes it with the test object. Base holds the same folder's
    // canonical path, set in initTestCase, and is what the tests build names from.
    QTemporaryDir Temp;
    QString Base;
};

void TestCardCheck::initTestCase()
{
    QVERIFY(Temp.isValid());
    // The checker names the menus it reaches under the card's canonical path, and the tests
    // compare names as text. A temporary folder behind a symbolic link would otherwise give two
    // spellings of one file.
    Base = QDir(Temp.path()).canonicalPath();
    // An entry ending in a slash becomes a folder, the others become files. Menus has to exist
    // before the two menus below are written into it, and broken.rbm brings it along.
    QVERIFY(MakeTree(Card(), {QStringLiteral("GPMM/Game.FXE"), QStringLiteral("games/"),
                              QStringLiteral("Menus/broken.rbm")}));
    // The paths differ in case from the names on disk, such as gp:\gpmm\game.fxe for
    // GPMM/Game.FXE, so slot 1 is found only if case is ignored. Slots 6 and 7 would be reported
    // as missing if their kind did not exempt them.
    WriteBootMenu(MenuOf({{1, {skFxe, "gp:\\gpmm\\game.fxe", "GAME"}},
                          {2, {skMenu, "gp:\\menus\\games.rbm", "Games"}},
                          {3, {skBin, "gp:\\gpmm\\gone.bin", "Gone"}},
                          {4, {skFxe, "gp:\\games", "Folder"}},
                          {5, {skFxe, "c:\\x.fxe", "Drive"}},
                          {6, {skPacrom, "gp:\\nowhere", ""}},
                          {7, {skNothing, "gp:\\nowhere", ""}},
                          {8, {skMenu, "gp:\\MENUS\\BROKEN.RBM", "Broken"}},
                          {9, {skMenu, "gp:\\menus\\tools.rbm", "Tools"}}}),
                  OnCard("MENU.RBM"));
    // Both options are set, so the missing boot.gif counts here; the menu below sets only the
    // second and must stay without that finding.
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\menu.rbm", "Back"}},
                          {2, {skMenu, "gp:\\Menus\\Tools.rbm", "Tools"}},
                          {3, {skMenu, "gp:\\menus\\games.rbm", "Again"}}},
                         true, true),
                  OnCard("Menus/Games.RBM"));
    WriteBootMenu(MenuOf({{1, {skFxe, "gp:\\GPMM\\GAME.FXE", "GAME"}},
                          {2, {skMenu, "gp:\\menus\\missing.rbm", "Missing"}}},
                         false, true),
                  OnCard("Menus/Tools.rbm"));
}

// Fixes the order of the walk as well as its content: Tools.rbm, reached from Games.RBM, comes
// before broken.rbm, which is a later slot of the top menu. So a menu's own links are followed
// before its parent's remaining slots.
void TestCardCheck::checksTheWholeTreeOnce()
{
    const QString top = OnCard("MENU.RBM");
    const std::vector<TMenuCheck> checks = CheckMenuTree(TCard(Card()), {top});

    QCOMPARE(int(checks.size()), 4);
    const QStringList expectedFiles{top, OnCard("Menus/Games.RBM"), OnCard("Menus/Tools.rbm"),
                                    OnCard("Menus/broken.rbm")};
    // A top file has no card path, no parent and slot 0. The other menus keep the path as the slot
    // that led there spells it, not as the disk does.
    const QList<QByteArray> expectedCardPaths{
        {}, "gp:\\menus\\games.rbm", "gp:\\Menus\\Tools.rbm", "gp:\\MENUS\\BROKEN.RBM"};
    const QStringList expectedFrom{{}, top, OnCard("Menus/Games.RBM"), top};
    // Tools.rbm is credited to slot 2 of Games.RBM and not to slot 9 of MENU.RBM, which also names
    // it.
    const QList<int> expectedSlot{0, 2, 2, 8};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(checks[i].FileName, expectedFiles[i]);
        QCOMPARE(checks[i].CardPath, expectedCardPaths[i]);
        QCOMPARE(checks[i].ReachedFrom, expectedFrom[i]);
        QCOMPARE(checks[i].ReachedBySlot, expectedSlot[i]);
        QVERIFY(checks[i].HasProblems());
    }

    // Slots 2, 8 and 9 are absent although they lead to menus: the link itself is sound, and a
    // fault inside the target belongs to the target's own check. Slot 9 is no link back either.
    CompareFindings(checks[0].Findings, {Finding(3, "gp:\\gpmm\\gone.bin", TTargetState::Missing),
                                         Finding(4, "gp:\\games", TTargetState::Folder),
                                         Finding(5, "c:\\x.fxe", TTargetState::NotOnCard)});
    // The background finding comes last despite its slot number 0, after the slots in rising
    // order. Slot 3 shows that a menu linking to itself counts as a link back.
    CompareFindings(
        checks[1].Findings,
        {Finding(1, "gp:\\menu.rbm", TTargetState::Present, top),
         Finding(3, "gp:\\menus\\games.rbm", TTargetState::Present, OnCard("Menus/Games.RBM")),
         Finding(0, "gp:\\gpetc\\boot.gif", TTargetState::Missing)});
    CompareFindings(checks[2].Findings,
                    {Finding(2, "gp:\\menus\\missing.rbm", TTargetState::Missing)});
    QCOMPARE(checks[0].Unreadable, QString());
    // A file that cannot be read as a menu carries a reason in Unreadable and no findings, yet
    // HasProblems is true for it, as the loop above checked.
    QVERIFY2(checks[3].Unreadable.contains(QStringLiteral("not a menu file")),
             qPrintable(checks[3].Unreadable));
    QVERIFY(checks[3].Findings.empty());
}

void TestCardCheck::reportsAnUnreadableTopFileAndGoesOn()
{
    const QString absent = Base + QStringLiteral("/absent.rbm");
    const QString tools = OnCard("Menus/Tools.rbm");
    // The same menu twice, once through another spelling of its path: checked once.
    const std::vector<TMenuCheck> checks = CheckMenuTree(
        TCard(Card()), {absent, tools, Card() + QStringLiteral("/games/../Menus/Tools.rbm")});

    // Three top files give two checks: the absent one still gets an entry with its reason, and the
    // second spelling of Tools.rbm adds none.
    QCOMPARE(int(checks.size()), 2);
    QCOMPARE(checks[0].FileName, absent);
    QVERIFY2(checks[0].Unreadable.contains(QStringLiteral("No such file")),
             qPrintable(checks[0].Unreadable));
    QCOMPARE(checks[1].FileName, tools);
    QCOMPARE(checks[1].CardPath, QByteArray());
    CompareFindings(checks[1].Findings,
                    {Finding(2, "gp:\\menus\\missing.rbm", TTargetState::Missing)});
}

void TestCardCheck::checksTheBackgroundPicture_data()
{
    QTest::addColumn<QStringList>("cardEntries");
    QTest::addColumn<bool>("smc");
    QTest::addColumn<bool>("gif");
    QTest::addColumn<std::vector<TCardFinding>>("findings");

    // Holds a folder, but no gpetc, so the picture is missing together with its folder.
    const QStringList none{QStringLiteral("gpmm/")};
    const QStringList picture{QStringLiteral("GPETC/Boot.GIF")};
    const QStringList folder{QStringLiteral("gpetc/boot.gif/")};
    const QByteArray gif = BootGifPath;
    QTest::newRow("asked for, missing")
        << none << true << true
        << std::vector<TCardFinding>{Finding(0, gif, TTargetState::Missing)};
    QTest::newRow("asked for, a folder")
        << folder << true << true
        << std::vector<TCardFinding>{Finding(0, gif, TTargetState::Folder)};
    QTest::newRow("asked for, present in other case")
        << picture << true << true << std::vector<TCardFinding>{};
    // The picture is looked for only when both options are set: this row and the next each leave
    // one out and expect silence, although the file is missing.
    QTest::newRow("without the SMC option") << none << false << true << std::vector<TCardFinding>{};
    QTest::newRow("not asked for") << none << true << false << std::vector<TCardFinding>{};
}

void TestCardCheck::checksTheBackgroundPicture()
{
    QFETCH(QStringList, cardEntries);
    QFETCH(bool, smc);
    QFETCH(bool, gif);
    QFETCH(std::vector<TCardFinding>, findings);

    QTemporaryDir card;
    QVERIFY(card.isValid());
    QVERIFY(MakeTree(card.path(), cardEntries));
    // The menu has no slots, so any finding can come only from the background picture.
    CompareFindings(CheckMenuOnCard(TCard(card.path()), MenuOf({}, smc, gif)), findings);
}

// Two menus that link to each other are a normal way to offer a way back, so the link is noted but
// must not make either menu count as faulty.
void TestCardCheck::aBackLinkAloneIsNoProblem()
{
    QTemporaryDir card;
    QVERIFY(card.isValid());
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\b.rbm", "B"}}}),
                  card.filePath(QStringLiteral("a.rbm")));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\A.RBM", "A"}}}),
                  card.filePath(QStringLiteral("b.rbm")));

    const std::vector<TMenuCheck> checks =
        CheckMenuTree(TCard(card.path()), {card.filePath(QStringLiteral("a.rbm"))});
    QCOMPARE(int(checks.size()), 2);
    QVERIFY(!checks[0].HasProblems());
    // The link back is still present as a finding; it is its state Present that keeps it from
    // being a problem.
    QCOMPARE(int(checks[1].Findings.size()), 1);
    QVERIFY(!checks[1].Findings[0].LeadsBackTo.isEmpty());
    QVERIFY(!checks[1].HasProblems());
}

// Each menu's slot 5 leads to the next, spelt in capitals so that every step needs the folder's
// listing; the last leads back to the first. A walk that recursed would overflow the stack long
// before the end, and one that listed the folder for each step would not end in a test's time.
void TestCardCheck::aChainOfAHundredThousandMenusEndsWhereItLeadsBack()
{
    constexpr int Count = 100000;
    // In memory where the system offers it: the disk would only add its own time.
    const QString shared = QStringLiteral("/dev/shm");
    // Both conditions are needed, since the folder may exist and still refuse new files; the
    // ordinary temporary folder then takes its place.
    const bool inMemory = QFileInfo(shared).isDir() && QFileInfo(shared).isWritable();
    QTemporaryDir card(inMemory ? shared + QStringLiteral("/zir-chain-XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/zir-chain-XXXXXX"));
    QVERIFY(card.isValid());
    QVERIFY(QDir(card.path()).mkdir(QStringLiteral("chain")));
    // Pads the number to six digits, so 42 gives chain/m000042.rbm. The card paths below pad in
    // the same way, so they differ from these names only in case.
    const auto local = [&card](int i) {
        return card.filePath(QStringLiteral("chain/m%1.rbm").arg(i, 6, 10, QLatin1Char('0')));
    };
    for (int i = 0; i < Count; ++i) {
        // The remainder closes the ring: menu 41 leads to M000042.RBM, and menu 99999 leads to
        // M000000.RBM.
        const QByteArray next =
            "gp:\\CHAIN\\M" + QByteArray::number((i + 1) % Count).rightJustified(6, '0') + ".RBM";
        QVERIFY(WriteFile(local(i), EncodeBootMenu(MenuOf({{5, {skMenu, next, "Next"}}}))));
    }

    const std::vector<TMenuCheck> checks = CheckMenuTree(TCard(card.path()), {local(0)});

    QCOMPARE(int(checks.size()), Count);
    // The top file keeps the name it was given, while the menus reached from it are named under
    // the canonical path of the card, as the next comparison expects.
    QCOMPARE(checks[1].ReachedFrom, local(0));
    QCOMPARE(checks[Count - 1].FileName,
             QDir(card.path()).canonicalPath() + QStringLiteral("/chain/m099999.rbm"));
    QCOMPARE(checks[Count - 1].ReachedBySlot, 5);
    // No link but the last may be taken for a link back, or the walk would have ended early.
    for (int i = 0; i < Count - 1; ++i)
        QVERIFY(checks[i].Findings.empty());
    CompareFindings(checks[Count - 1].Findings,
                    {Finding(5, "gp:\\CHAIN\\M000000.RBM", TTargetState::Present, local(0))});
}

void TestCardCheck::tellsAPathOutsideTheCardWithoutACard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("words");

    QTest::newRow("another drive") << int(skFxe) << QByteArray("c:\\games\\x.fxe")
                                   << "Not on the card: it does not begin with gp:\\.";
    QTest::newRow("empty") << int(skMenu) << QByteArray()
                           << "Not on the card: it does not begin with gp:\\.";
    // Without a card only the beginning of the path can be judged. A path that begins rightly gets
    // no words, because whether its file exists is unknown.
    QTest::newRow("on the card, none known") << int(skBin) << QByteArray("gp:\\x.bin") << "";
    // The path is wrong on purpose: a slot of this kind does not use it, so nothing is said.
    QTest::newRow("boots nothing") << int(skPacrom) << QByteArray("c:\\x.bin") << "";
}

void TestCardCheck::tellsAPathOutsideTheCardWithoutACard()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, path);
    QFETCH(QString, words);

    // A default TCard stands for no card at all.
    QCOMPARE(DescribeSlotOnCard(TCard(), TMenuSlot{TSlotKind(kind), path, "X"}), words);
}

// What stands at a slot's path decides its words: nothing is "missing" that is there.
void TestCardCheck::tellsWhatIsThereInsteadOfAFile_data()
{
    QTest::addColumn<QString>("make"); // what is at gp:\\x.fxe
    QTest::addColumn<int>("state");
    QTest::newRow("file") << "file" << int(TTargetState::Present);
    QTest::newRow("nothing") << "" << int(TTargetState::Missing);
    QTest::newRow("folder") << "folder" << int(TTargetState::Folder);
    QTest::newRow("pipe") << "fifo" << int(TTargetState::NotAFile);
    QTest::newRow("device") << "device" << int(TTargetState::NotAFile);
}

void TestCardCheck::tellsWhatIsThereInsteadOfAFile()
{
    QFETCH(QString, make);
    QFETCH(int, state);
    QTemporaryDir card;
    QVERIFY(card.isValid());
    // The system calls below take the file name as bytes in the local encoding, not as a QString.
    const QByteArray target = QFile::encodeName(card.filePath(QStringLiteral("x.fxe")));
    // Each branch puts one kind of entry at the same path; an empty word makes none. Making a
    // device node usually needs privileges, so a refusal skips that row instead of failing it.
    if (make == QLatin1String("file"))
        QVERIFY(WriteFile(card.filePath(QStringLiteral("x.fxe")), "x"));
    else if (make == QLatin1String("folder"))
        QVERIFY(QDir(card.path()).mkdir(QStringLiteral("x.fxe")));
    else if (make == QLatin1String("fifo"))
        QVERIFY(mkfifo(target.constData(), 0644) == 0);
    // A device node of the test's own, in its own folder, standing for the null device.
    else if (make == QLatin1String("device") &&
             mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("no device node can be made here");

    const std::vector<TCardFinding> findings =
        CheckMenuOnCard(TCard(card.path()), MenuOf({{4, {skFxe, "gp:\\X.FXE", "X"}}}));
    // A file that is there yields no finding at all, not one with the state Present; that state
    // appears only with a link back.
    if (state == int(TTargetState::Present))
        QVERIFY(findings.empty());
    else
        CompareFindings(findings, {Finding(4, "gp:\\X.FXE", TTargetState(state))});
}

void TestCardCheck::tellsWhatCannotBeRead_data()
{
    QTest::addColumn<QString>("closed"); // the entry of the card whose permissions are taken
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QByteArray>("path");
    const int none = 0;
    // Search permission without read permission lets a known name be opened but not the folder be
    // listed. The child runs as another user than the owner, so it is the bits for others that
    // decide.
    const int searchOnly = int(QFile::ExeOwner | QFile::ExeOther);
    QTest::newRow("the file") << "games/x.fxe" << none << QByteArray("gp:\\games\\x.fxe");
    QTest::newRow("its folder") << "games" << none << QByteArray("gp:\\games\\x.fxe");
    // The exact name is not there, and the folder may not be listed for another spelling.
    QTest::newRow("its folder, not listed")
        << "games" << searchOnly << QByteArray("gp:\\games\\X.FXE");
}

// Checked by the unprivileged user "nobody", for whom permissions count.
void TestCardCheck::tellsWhatCannotBeRead()
{
    QFETCH(QString, closed);
    QFETCH(int, permissions);
    QFETCH(QByteArray, path);
    QTemporaryDir card;
    QVERIFY(card.isValid());
    QVERIFY(MakeTree(card.path(), {QStringLiteral("games/x.fxe")}));
    // QTemporaryDir makes its folder for the owner alone. Without this the child would be stopped
    // at the card itself, and the row's own restriction would never be tested.
    QVERIFY(QFile::setPermissions(card.path(), QFile::ReadOther | QFile::ExeOther |
                                                   QFile::ReadOwner | QFile::ExeOwner |
                                                   QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(card.filePath(closed), QFile::Permissions(permissions)));
    const TBootMenu menu = MenuOf({{4, {skFxe, path, "X"}}});
    const TCard onCard(card.path());

    // The change of user stays in the child, so the test keeps its own rights for the clean-up.
    const int state = RunInChild([&] {
        if (!BecomeNobody())
            return int(ChildExit::SetupFailed);
        const std::vector<TCardFinding> findings = CheckMenuOnCard(onCard, menu);
        // The result has to fit in one number: a single finding gives its state, any other count
        // gives 100 plus the count, so no findings at all come back as 100 and cannot pass for a
        // state.
        return findings.size() == 1 ? int(findings[0].State) : 100 + int(findings.size());
    });
    QCOMPARE(state, int(TTargetState::Unreadable));
    // The owner needs these rights back so that the temporary folder can be emptied and removed.
    QVERIFY(QFile::setPermissions(card.filePath(closed),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The words name the slot's place beside its number, as in slot 1, centre or slot 3, upper left;
// slot 0 is called background and shows no number.
void TestCardCheck::wordsEachFinding_data()
{
    QTest::addColumn<TCardFinding>("finding");
    QTest::addColumn<QString>("words");

    const QByteArray path = "gp:\\gpmm\\x.fxe";
    QTest::newRow("missing") << Finding(2, path, TTargetState::Missing)
                             << "slot 2, top: gp:\\gpmm\\x.fxe is missing on the card";
    QTest::newRow("folder") << Finding(3, path, TTargetState::Folder)
                            << "slot 3, upper left: gp:\\gpmm\\x.fxe is a folder on the card, "
                               "not a file";
    QTest::newRow("pipe or device")
        << Finding(1, path, TTargetState::NotAFile)
        << "slot 1, centre: gp:\\gpmm\\x.fxe is not a regular file on the card but a pipe, a "
           "device or a socket";
    QTest::newRow("unreadable") << Finding(2, path, TTargetState::Unreadable)
                                << "slot 2, top: gp:\\gpmm\\x.fxe is on the card but cannot "
                                   "be read";
    QTest::newRow("not on the card")
        << Finding(2, "c:\\x.fxe", TTargetState::NotOnCard)
        << "slot 2, top: c:\\x.fxe is not on the card: it does not begin with gp:\\";
    // An empty path has a sentence of its own, since the usual one would begin with nothing.
    QTest::newRow("empty path") << Finding(2, {}, TTargetState::NotOnCard)
                                << "slot 2, top: the path is empty, so it names nothing on the "
                                   "card";
    QTest::newRow("background, pipe")
        << Finding(0, BootGifPath, TTargetState::NotAFile)
        << "background: gp:\\gpetc\\boot.gif is not a regular file on the card but a pipe, a "
           "device or a socket";
    QTest::newRow("link back, a note")
        << Finding(2, "gp:\\top.rbm", TTargetState::Present, QStringLiteral("/c/top.rbm"))
        << "slot 2, top: gp:\\top.rbm links back to /c/top.rbm, which was already checked";
    // A path that holds a placeholder of its own is shown as it is.
    QTest::newRow("percent in the path") << Finding(2, "gp:\\%1%2.fxe", TTargetState::Missing)
                                         << "slot 2, top: gp:\\%1%2.fxe is missing on the card";
}

void TestCardCheck::wordsEachFinding()
{
    QFETCH(TCardFinding, finding);
    QFETCH(QString, words);
    QCOMPARE(DescribeFinding(finding), words);
    // The state alone decides: a link back is Present and so a note, while every other state is a
    // problem.
    QCOMPARE(finding.IsProblem(), finding.State != TTargetState::Present);
}

// The card's folder has a name that is no UTF-8: its byte shows as \xff wherever the report
// names a file in it, as the card line shows it, never as a replacement character.
void TestCardCheck::showsANameThatIsNotUtf8Escaped()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray native = QFile::encodeName(base.path()) + "/card\xff";
    // The folder is made by the system call with the raw bytes. FileNameFromNative then gives the
    // QString form of the same name that the card and the menu writer accept.
    QVERIFY(mkdir(native.constData(), 0755) == 0);
    const QString card = FileNameFromNative(native);
    const QString top = FileNameFromNative(native + "/top.rbm");
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\sub.rbm", "Sub"}}}), top);
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\top.rbm", "Top"}}}),
                  FileNameFromNative(native + "/sub.rbm"));

    const std::vector<TMenuCheck> checks = CheckMenuTree(TCard(card), {top});
    QCOMPARE(int(checks.size()), 2);
    // The doubled backslash makes this four visible characters, \xff, and not the byte itself.
    const QString shown = base.path() + QStringLiteral("/card\\xff/top.rbm");
    // A top menu is described by its file name alone, a deeper one by its card path, the slot and
    // the menu that led there. All of these, and the link back below, must show the escaped name.
    QCOMPARE(DescribeMenuCheck(checks[0]), shown);
    QCOMPARE(DescribeMenuCheck(checks[1]), QStringLiteral("gp:\\sub.rbm, from slot 1 of ") + shown);
    QCOMPARE(int(checks[1].Findings.size()), 1);
    QCOMPARE(DescribeFinding(checks[1].Findings[0]),
             QStringLiteral("slot 1, centre: gp:\\top.rbm links back to %1, which was already "
                            "checked")
                 .arg(shown));
}

// Each menu goes on as soon as it is checked, counted; a stop asked for ends the walk before the
// next menu.
void TestCardCheck::handsOnEachMenuAndStopsWhenAsked()
{
    const QString top = OnCard("MENU.RBM");
    // The full walk without hooks is the reference; each stopped walk must hand on exactly its
    // beginning.
    const std::vector<TMenuCheck> whole = CheckMenuTree(TCard(Card()), {top});
    // Stops after the first menu, after the second and after the last, where the stop comes too
    // late to cut anything off.
    for (int stopAfter : {1, 2, int(whole.size())}) {
        std::atomic<bool> stop = false;
        std::vector<TMenuCheck> handed;
        QList<int> counts;
        TTreeCheckHooks hooks;
        hooks.Stop = &stop;
        // Runs inside the walk and takes over each check by moving it. Because stop is set here,
        // before the walk looks for its next menu, a stop at 2 leaves exactly two checks handed
        // on.
        hooks.Checked = [&](TMenuCheck &&check, int checked) {
            handed.push_back(std::move(check));
            counts << checked;
            if (checked == stopAfter)
                stop = true;
        };
        // With hooks the call returns the number of menus checked, and the checks themselves
        // arrive only through the hook.
        QCOMPARE(CheckMenuTree(TCard(Card()), {top}, hooks), stopAfter);
        QCOMPARE(int(handed.size()), stopAfter);
        for (int i = 0; i < stopAfter; ++i) {
            QCOMPARE(counts[i], i + 1);
            QCOMPARE(handed[size_t(i)].FileName, whole[size_t(i)].FileName);
            CompareFindings(handed[size_t(i)].Findings, whole[size_t(i)].Findings);
        }
    }
}

// A folder of thousands of names is read only while no stop is asked for; what was read of it
// then stands for nothing in a later check.
void TestCardCheck::aStoppedListingIsNotUsedAgain()
{
    constexpr int Names = 5000;
    QTemporaryDir card;
    QVERIFY(card.isValid());
    QVERIFY(QDir(card.path()).mkdir(QStringLiteral("many")));
    for (int i = 0; i < Names; ++i)
        QVERIFY(WriteFile(card.filePath(QStringLiteral("many/f%1.fxe").arg(i)), "x"));
    // Spelt in capitals, so that only the folder's listing finds them.
    QList<QByteArray> paths;
    // Takes every 250th name, from 0 to 4750, which gives 20 paths spread over the whole listing.
    for (int i = 0; i < Names; i += Names / 20)
        paths << "gp:\\MANY\\F" + QByteArray::number(i) + ".FXE";

    // Makes a new lookup for each call and counts the paths it finds; a null stop means that
    // nothing can interrupt it.
    const auto found = [&](const std::atomic<bool> *stop) {
        TCardLookup lookup{TCard(card.path())};
        lookup.StopWhen(stop);
        int count = 0;
        for (const QByteArray &path : paths)
            count += lookup.Resolve(path).State == TTargetState::Present ? 1 : 0;
        return count;
    };
    const std::atomic<bool> stopped = true;
    // Asks only for fewer than all 20, since some names may be read before the stop is noticed.
    // The second run, without a stop, must find every one.
    QVERIFY(found(&stopped) < int(paths.size()));
    QCOMPARE(found(nullptr), int(paths.size()));
}

// Runs without a display, as nothing here needs a window. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCardCheck)
#include "tst_cardcheck.moc"
