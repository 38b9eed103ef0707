// rbmtool check, run as a user runs it: good files print nothing, each bad one its reason, and
// with --card every menu reached from the given ones is held against what the card holds.

#include "BootMenu.h"
#include "MenuFile.h"
#include "RbmToolFixture.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs rbmtool check on menu files made for each case and compares exit code, standard output and
// standard error. Without --card the files' own bytes are judged: faults go to standard error with
// code 1, hidden bytes give warnings with code 0. With --card the tool follows sub-menu links
// depth first from the given files and reports on standard output, as text or JSON, what the card
// lacks; a link back is told but is no fault. Tests that follow links call MakeCard before writing
// menus, since some go into folders it creates.
class TestRbmToolCheck : public QObject, public TRbmToolFolder
{
    Q_OBJECT

private slots:
    void init() { MakeFolder(); }

    void checkIsSilentForMenuFiles();
    void checkReportsABadFile_data();
    void checkReportsABadFile();
    void checkReportsEveryBadFileOnItsOwnLine();
    void checkWarnsOfHiddenBytes_data();
    void checkWarnsOfHiddenBytes();
    void checkWithCardReportsEachCase_data();
    void checkWithCardReportsEachCase();
    void checkWithCardFollowsTheTreeThroughCycles();
    void checkWithCardAsJson();
    void checkWithCardNamesFilesAsGiven_data();
    void checkWithCardNamesFilesAsGiven();
    void theCardFolderIsTakenByItsBytes();
    void checkWithCardCountsOnATerminal();
};

void TestRbmToolCheck::checkIsSilentForMenuFiles()
{
    // The highest values a menu file can hold: options 1, kinds 7, and 360 bytes of text (9 * 32
    // for paths, 9 * 8 for names) without a single zero. A field with no ending zero is full, not
    // broken, so no warning may come either.
    QByteArray highest(372, '\0');
    highest.replace(0, 12, QByteArray("\1\1\1\7\7\7\7\7\7\7\7\7", 12));
    highest.replace(12, 360, QByteArray(360, '\xFF'));
    QVERIFY(WriteFile(Path("highest.rbm"), highest));

    const TRun run = RunTool({"check", "menu.rbm", "zero.rbm", "highest.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmToolCheck::checkReportsABadFile_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("reason");

    QTest::newRow("371 bytes") << QByteArray(371, '\0')
                               << QByteArray("it has 371 bytes, a menu file has 372");
    QTest::newRow("373 bytes") << QByteArray(373, '\0')
                               << QByteArray("it has 373 bytes, a menu file has 372");
    QTest::newRow("empty") << QByteArray() << QByteArray("it has 0 bytes, a menu file has 372");
    // Offsets 3 to 11 hold the kinds of slots 1 to 9, so the slot is the offset less 2: offset 7
    // is slot 5. Kinds run from 0 to 7, which makes 8 the first unknown one.
    for (int offset = 3; offset <= 11; ++offset) {
        QByteArray image(372, '\0');
        image[offset] = 8;
        QTest::addRow("kind 8 at offset %d", offset)
            << image
            << QStringLiteral("slot %1: unknown kind 8 at offset %2")
                   .arg(offset - 2)
                   .arg(offset)
                   .toUtf8();
    }
    // Kept in the order of the option bytes, because the index is used as the offset: entry 1 is
    // the name expected for a bad byte 1.
    const char *const options[] = {"SMC option", "FXE icons option", "background option"};
    for (int offset = 0; offset <= 2; ++offset) {
        QByteArray image(372, '\0');
        image[offset] = 2;
        QTest::addRow("option byte 2 at offset %d", offset)
            << image
            << QByteArray(options[offset]) + ": value 2 at offset " + QByteArray::number(offset) +
                   ", not 0 or 1";
    }
}

void TestRbmToolCheck::checkReportsABadFile()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, reason);
    QVERIFY(WriteFile(Path("bad.rbm"), image));

    const TRun run = RunTool({"check", "menu.rbm", "bad.rbm", "zero.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, "rbmtool: \"bad.rbm\" is not a menu file: " + reason + ".\n");
}

// Three faults among five files give three lines in the order of the arguments. A bad file does
// not end the run, and the exit code is 1 however many there are.
void TestRbmToolCheck::checkReportsEveryBadFileOnItsOwnLine()
{
    QByteArray badKind(372, '\0');
    badKind[7] = 8;
    QByteArray badOption(372, '\0');
    badOption[2] = 2;
    QVERIFY(WriteFile(Path("short.rbm"), QByteArray(371, '\0')));
    QVERIFY(WriteFile(Path("kind.rbm"), badKind));
    QVERIFY(WriteFile(Path("option.rbm"), badOption));

    const TRun run = RunTool(
        {"check", "short.rbm", "menu.rbm", "kind.rbm", "zero.rbm", "option.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    const QList<QByteArray> lines = Lines(run.Err);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "rbmtool: \"short.rbm\" is not a menu file: it has 371 bytes, a menu "
                          "file has 372.");
    QCOMPARE(lines.at(1), "rbmtool: \"kind.rbm\" is not a menu file: slot 5: unknown kind 8 at "
                          "offset 7.");
    QCOMPARE(lines.at(2), "rbmtool: \"option.rbm\" is not a menu file: background option: value "
                          "2 at offset 2, not 0 or 1.");
}

void TestRbmToolCheck::checkWarnsOfHiddenBytes_data()
{
    QTest::addColumn<int>("offset"); // where the bytes go into a menu file of zeros
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warnings"); // each line after "rbmtool: check: warning: "

    QTest::newRow("nothing hidden") << 12 << QByteArray("gp:\\a.fxe") << QByteArray();
    QTest::newRow("icons without the SMC option")
        << 1 << QByteArray("\1", 1)
        << QByteArray("\"odd.rbm\": the icons option is set at offset 1 without the SMC option, "
                      "so it has no effect.\n");
    QTest::newRow("background without the SMC option")
        << 2 << QByteArray("\1", 1)
        << QByteArray("\"odd.rbm\": the background option is set at offset 2 without the SMC "
                      "option, so it has no effect.\n");
    QTest::newRow("both with the SMC option") << 0 << QByteArray("\1\1\1", 3) << QByteArray();
    // The path of slot 2 starts at 12 + 32 = 44. Its five characters are ended by the zero at 49,
    // and the first byte after that which is not zero is the x at 44 + 7 = 51, the offset
    // reported.
    QTest::newRow("text after the end of a path")
        << 44 << QByteArray("gp:\\a\0\0x", 8)
        << QByteArray("\"odd.rbm\": slot 2, top: bytes after the end of the path, from offset "
                      "51.\n");
    // Slot 9's path starts at 12 + 8 * 32 = 268 and is filled to its last byte, 299, so nothing
    // can lie hidden behind its end.
    QTest::newRow("a path that fills its field")
        << 268 << QByteArray("gp:\\a-path-that-fills-32-bytes.x") << QByteArray();
    // Ten bytes across two name fields. Slot 8 starts at 300 + 7 * 8 = 356 with N, then zeros,
    // then a 1 at 363. Slot 9 starts at 364 with a zero, so its name is empty and the 2 at 365
    // lies behind its end.
    QTest::newRow("text after the end of a name, and of an empty one")
        << 356 << QByteArray("N\0\0\0\0\0\0\1\0\2", 10)
        << QByteArray("\"odd.rbm\": slot 8, right: bytes after the end of the name, from offset "
                      "363.\n"
                      "\"odd.rbm\": slot 9, upper right: bytes after the end of the name, from "
                      "offset 365.\n");
}

// Bytes that the menu does not show are kept by rbmtool's edits and dropped by the window's
// saves; check tells them, and the file is a menu file all the same.
void TestRbmToolCheck::checkWarnsOfHiddenBytes()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warnings);
    QVERIFY(WriteFile(Path("odd.rbm"), QByteArray(372, '\0').replace(offset, bytes.size(), bytes)));
    QVERIFY(QDir(Dir->path()).mkdir("card"));
    QByteArray expected;
    for (const QByteArray &line : Lines(warnings))
        expected += "rbmtool: check: warning: " + line + "\n";

    // The warnings must be the same with and without a card. Exit code and standard output are
    // compared for the plain run alone, as with --card they also depend on what the empty card
    // lacks.
    for (const QStringList &arguments :
         {QStringList{"check", "odd.rbm"}, QStringList{"check", "--card", "card", "odd.rbm"}}) {
        const TRun run = RunTool(arguments, Dir->path());
        QCOMPARE(run.Err, expected);
        if (arguments.size() == 2) {
            QCOMPARE(run.Code, 0);
            QCOMPARE(run.Out, QByteArray());
        }
    }
}

void TestRbmToolCheck::checkWithCardReportsEachCase_data()
{
    QTest::addColumn<int>("kind"); // of slot 2 of card/top.rbm
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("background");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("present in other case")
        << int(skFxe) << QByteArray("gp:\\GPMM\\GAME.FXE") << false << 0
        << QByteArray("No problems found in 1 menu.\n");
    QTest::newRow("missing") << int(skBin) << QByteArray("gp:\\gpmm\\gone.bin") << false << 1
                             << QByteArray("card/top.rbm\n"
                                           "  slot 2, top: gp:\\gpmm\\gone.bin is missing on the "
                                           "card\n");
    QTest::newRow("folder")
        << int(skFxe) << QByteArray("gp:\\games") << false << 1
        << QByteArray("card/top.rbm\n"
                      "  slot 2, top: gp:\\games is a folder on the card, not a file\n");
    QTest::newRow("not on the card")
        << int(skFxe) << QByteArray("c:\\game.fxe") << false << 1
        << QByteArray("card/top.rbm\n"
                      "  slot 2, top: c:\\game.fxe is not on the card: it does not begin with "
                      "gp:\\\n");
    QTest::newRow("empty path") << int(skMenu) << QByteArray() << false << 1
                                << QByteArray("card/top.rbm\n"
                                              "  slot 2, top: the path is empty, so it names "
                                              "nothing on the card\n");
    // The report shows the control byte 07 as U+FFFD, in UTF-8 EF BF BD, so it does not reach a
    // terminal raw.
    QTest::newRow("control code in a path")
        << int(skFxe) << QByteArray("gp:\\a\x07.fxe") << false << 1
        << QByteArray("card/top.rbm\n"
                      "  slot 2, top: gp:\\a\xEF\xBF\xBD.fxe is missing on the card\n");
    // Neither this kind nor "nothing" in the next row uses its path, so text still standing in the
    // field is not looked up on the card.
    QTest::newRow("fixed kind with a stale path")
        << int(skPacrom) << QByteArray("gp:\\gone") << false << 0
        << QByteArray("No problems found in 1 menu.\n");
    QTest::newRow("empty slot with a stale path")
        << int(skNothing) << QByteArray("gp:\\gone") << false << 0
        << QByteArray("No problems found in 1 menu.\n");
    // Slot 2 leads to Menus/Sub.rbm, whose slot 1 leads to top.rbm again. The link is mentioned
    // but the code stays 0, and the count is 2 because top.rbm is not checked twice. top.rbm has
    // nothing to tell and gets no heading.
    QTest::newRow("a sub-menu leading back is told, not a fault")
        << int(skMenu) << QByteArray("gp:\\menus\\sub.rbm") << false << 0
        << QByteArray("gp:\\menus\\sub.rbm, from slot 2 of card/top.rbm\n"
                      "  slot 1, centre: gp:\\TOP.RBM links back to card/top.rbm, which was "
                      "already checked\n"
                      "\n"
                      "No problems found in 2 menus.\n");
    // The fault stands under the sub-menu's own heading, while a missing sub-menu, in the next
    // row, is told under the menu that names it. The heading keeps the link's spelling,
    // BROKEN.rbm; the message has the name found on the card.
    QTest::newRow("a sub-menu that is no menu")
        << int(skMenu) << QByteArray("gp:\\menus\\BROKEN.rbm") << false << 1
        << QByteArray("gp:\\menus\\BROKEN.rbm, from slot 2 of card/top.rbm\n"
                      "  \"card/Menus/broken.rbm\" is not a menu file: it has 9 bytes, a "
                      "menu file has 372.\n");
    QTest::newRow("a missing sub-menu")
        << int(skMenu) << QByteArray("gp:\\menus\\none.rbm") << false << 1
        << QByteArray("card/top.rbm\n"
                      "  slot 2, top: gp:\\menus\\none.rbm is missing on the card\n");
    QTest::newRow("background picture missing")
        << int(skNothing) << QByteArray() << true << 1
        << QByteArray("card/top.rbm\n"
                      "  background: gp:\\gpetc\\boot.gif is missing on the card\n");
}

void TestRbmToolCheck::checkWithCardReportsEachCase()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, path);
    QFETCH(bool, background);
    QFETCH(int, code);
    QFETCH(QByteArray, report);
    QVERIFY(MakeCard(Path("card")));
    WriteBootMenu(MenuOf({{2, {TSlotKind(kind), path, "Two"}}}, background), Path("card/top.rbm"));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\TOP.RBM", "Back"}}}), Path("card/Menus/Sub.rbm"));

    const TRun run = RunTool({"check", "--card", "card", "card/top.rbm"}, Dir->path());

    QCOMPARE(run.Code, code);
    QCOMPARE(run.Out, report);
    QCOMPARE(run.Err, QByteArray());
}

// top -> a -> b -> a again; b also leads back to top, and top reaches b a second way.
void TestRbmToolCheck::checkWithCardFollowsTheTreeThroughCycles()
{
    QVERIFY(MakeCard(Path("card")));
    // Slot 1 leads to a, and a's slot 1 to b, before slot 2 is followed. So b is reported as
    // reached from a, and the second way to it from here adds nothing to the report.
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\a.rbm", "A"}}, {2, {skMenu, "gp:\\B.RBM", "B"}}}),
                  Path("card/top.rbm"));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\b.rbm", "B"}}}), Path("card/a.rbm"));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\A.RBM", "A"}},
                          {2, {skFxe, "gp:\\b.fxe", "Gone"}},
                          {3, {skMenu, "gp:\\top.rbm", "Top"}}}),
                  Path("card/b.rbm"));

    const TRun run = RunTool({"check", "card/top.rbm", "--card", "card", "zero.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    // The sub-menus are named under the card's folder as it was given.
    const QByteArray card = "card";
    // Only b has a section. Its slots 1 and 3 lead to menus on the way to it, which is no fault;
    // the missing file in slot 2 alone makes the exit code 1.
    QCOMPARE(run.Out,
             "gp:\\b.rbm, from slot 1 of " + card +
                 "/a.rbm\n"
                 "  slot 1, centre: gp:\\A.RBM links back to " +
                 card +
                 "/a.rbm, which was already checked\n"
                 "  slot 2, top: gp:\\b.fxe is missing on the card\n"
                 "  slot 3, upper left: gp:\\top.rbm links back to card/top.rbm, which was "
                 "already checked\n");
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmToolCheck::checkWithCardAsJson()
{
    QVERIFY(MakeCard(Path("card")));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\sub.rbm", "Sub"}}}), Path("card/top.rbm"));
    WriteBootMenu(
        MenuOf({{1, {skMenu, "gp:\\top.rbm", "Top"}}, {4, {skBin, "gp:\\GAMES", "G"}}}, true),
        Path("card/SUB.rbm"));

    const TRun run =
        RunTool({"check", "--json", "--card", "card", "card/top.rbm", "missing.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    VerifyOneErrorLine(run, "Cannot open \"missing.rbm\"");
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.Out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(report.value("card").toString(), "card");
    const QJsonArray menus = report.value("menus").toArray();
    // A sub-menu stands right after the menu that leads to it and before the next given file: top,
    // SUB, missing.
    QCOMPARE(menus.size(), 3);

    const QJsonObject top = menus.at(0).toObject();
    QCOMPARE(top.value("file").toString(), "card/top.rbm");
    // The default passed to toBool is the opposite of the value expected, here and below, so a
    // field that is absent or of another type fails the test.
    QCOMPARE(top.value("ok").toBool(false), true);
    QCOMPARE(top.value("findings").toArray(), QJsonArray());
    QVERIFY(!top.contains("cardPath"));

    const QJsonObject sub = menus.at(1).toObject();
    // "file" takes the spelling found on the card, SUB.rbm, and "cardPath" the spelling of the
    // link.
    QCOMPARE(sub.value("file").toString(), "card/SUB.rbm");
    QCOMPARE(sub.value("cardPath").toString(), "gp:\\sub.rbm");
    QCOMPARE(sub.value("reachedFrom").toString(), "card/top.rbm");
    QCOMPARE(sub.value("reachedBySlot").toInt(), 1);
    QCOMPARE(sub.value("ok").toBool(true), false);
    const QJsonArray findings = sub.value("findings").toArray();
    QCOMPARE(findings.size(), 3);
    // A link back is listed among the findings though it is no fault; "ok" is false here because
    // of the folder and the missing picture.
    QCOMPARE(findings.at(0).toObject(), QJsonObject({{"slot", 1},
                                                     {"place", "centre"},
                                                     {"path", "gp:\\top.rbm"},
                                                     {"state", "leadsBack"},
                                                     {"leadsBackTo", "card/top.rbm"}}));
    QCOMPARE(
        findings.at(1).toObject(),
        QJsonObject({{"slot", 4}, {"place", "left"}, {"path", "gp:\\GAMES"}, {"state", "folder"}}));
    QCOMPARE(findings.at(2).toObject(), QJsonObject({{"option", "loadBootGif"},
                                                     {"path", "gp:\\gpetc\\boot.gif"},
                                                     {"state", "missing"}}));

    const QJsonObject missing = menus.at(2).toObject();
    QCOMPARE(missing.value("file").toString(), "missing.rbm");
    QCOMPARE(missing.value("ok").toBool(true), false);
    QVERIFY(missing.value("error").toString().contains("No such file or directory"));
}

// init makes the folder for a row after this function has run, so the rows write <dir> and the
// test puts the real path in its place.
void TestRbmToolCheck::checkWithCardNamesFilesAsGiven_data()
{
    QTest::addColumn<QString>("card");  // the card's folder as given; <dir> is the scratch folder
    QTest::addColumn<QString>("top");   // the menu file as given
    QTest::addColumn<QString>("under"); // what the sub-menus are named under

    QTest::newRow("relative") << "card"
                              << "card/top.rbm"
                              << "card";
    // The slash is dropped before names are joined, so they do not hold two in a row; the report's
    // "card" still repeats the argument with its slash.
    QTest::newRow("relative, with a slash at the end") << "card/"
                                                       << "card/top.rbm"
                                                       << "card";
    QTest::newRow("relative, from here") << "./card"
                                         << "./card/top.rbm"
                                         << "./card";
    QTest::newRow("relative, through a link") << "link"
                                              << "link/top.rbm"
                                              << "link";
    QTest::newRow("absolute") << "<dir>/card"
                              << "<dir>/card/top.rbm"
                              << "<dir>/card";
    QTest::newRow("the card absolute, the menu relative") << "<dir>/card"
                                                          << "card/top.rbm"
                                                          << "<dir>/card";
    QTest::newRow("the card relative, the menu absolute") << "card"
                                                          << "<dir>/card/top.rbm"
                                                          << "card";
}

// A script joins the names of one report: the sub-menus that the check finds on the card are
// named under the card's folder as it was given, relative or absolute, never under another name
// of it. top -> sub -> deep, which leads back to sub and to a sub-menu that is no menu file.
void TestRbmToolCheck::checkWithCardNamesFilesAsGiven()
{
    QFETCH(QString, card);
    QFETCH(QString, top);
    QFETCH(QString, under);
    card.replace("<dir>", Dir->path());
    top.replace("<dir>", Dir->path());
    under.replace("<dir>", Dir->path());
    QVERIFY(MakeCard(Path("card")));
    QVERIFY(QFile::link("card", Path("link")));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\menus\\sub.rbm", "Sub"}}}), Path("card/top.rbm"));
    WriteBootMenu(MenuOf({{2, {skMenu, "gp:\\DEEP.RBM", "Deep"}}}), Path("card/Menus/Sub.rbm"));
    WriteBootMenu(MenuOf({{3, {skMenu, "gp:\\MENUS\\SUB.RBM", "Back"}},
                          {4, {skMenu, "gp:\\menus\\broken.rbm", "Broken"}}}),
                  Path("card/deep.rbm"));

    const TRun run = RunTool({"check", "--json", "--card", card, top}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Err, QByteArray());
    const QJsonObject report = QJsonDocument::fromJson(run.Out).object();
    QCOMPARE(report.value("card").toString(), card);
    const QJsonArray menus = report.value("menus").toArray();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus.at(0)["file"].toString(), top);
    QCOMPARE(menus.at(1)["file"].toString(), under + "/Menus/Sub.rbm");
    QCOMPARE(menus.at(1)["reachedFrom"].toString(), top);
    QCOMPARE(menus.at(2)["file"].toString(), under + "/deep.rbm");
    QCOMPARE(menus.at(2)["reachedFrom"].toString(), under + "/Menus/Sub.rbm");
    // deep's first finding is the link in its slot 3 to Sub. It must carry the very name that Sub
    // has in "file", or a script could not match the two.
    QCOMPARE(menus.at(2)["findings"][0]["leadsBackTo"].toString(), under + "/Menus/Sub.rbm");
    QCOMPARE(menus.at(3)["file"].toString(), under + "/Menus/broken.rbm");
    QVERIFY2(menus.at(3)["error"].toString().startsWith("\"" + under +
                                                        "/Menus/broken.rbm\" is not a menu file"),
             qPrintable(menus.at(3)["error"].toString()));
}

// Beside the card k\xff lies k\uFFFD, the name that Qt's own conversion makes of it; only that
// one holds the game, so finding it would mean looking in the wrong folder.
void TestRbmToolCheck::theCardFolderIsTakenByItsBytes()
{
    // The path is put together as bytes: \xff is not valid UTF-8, so a QString could not carry the
    // name unchanged, while the POSIX calls below take it as it is.
    const QByteArray base = QFile::encodeName(Dir->path());
    const QByteArray card = base + "/k\xff";
    QVERIFY(::mkdir(card.constData(), 0755) == 0);
    // Also runs when a failed check returns early. The file has to go first, as rmdir removes only
    // an empty folder.
    const auto removeCard = qScopeGuard([&card] {
        ::unlink((card + "/top.rbm").constData());
        ::rmdir(card.constData());
    });
    QVERIFY(MakeCard(Path(QString::fromUtf8("k\uFFFD"))));
    // Confirms that the lookalike card does hold the game; without that, the report of a missing
    // game below would prove nothing.
    QVERIFY(QFile::exists(Path(QString::fromUtf8("k\uFFFD/GPMM/Game.FXE"))));
    const QByteArray menu = EncodeBootMenu(MenuOf({{1, {skFxe, "gp:\\gpmm\\game.fxe", "Game"}}}));
    const int fd = ::open((card + "/top.rbm").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, menu.constData(), size_t(menu.size())), ssize_t(menu.size()));
    ::close(fd);

    const TRun run = RunToolRaw({"check", "--card", "k\xff", "k\xff/top.rbm"}, Dir->path());
    QCOMPARE(run.Err, QByteArray());
    // The byte that is no text is printed as the four characters \xff. The game is missing because
    // the folder with that name holds only top.rbm.
    QCOMPARE(run.Out, QByteArray("k\\xff/top.rbm\n"
                                 "  slot 1, centre: gp:\\gpmm\\game.fxe is missing on the card\n"));
    QCOMPARE(run.Code, 1);
}

// Standard error on a terminal of the test's own (a pseudo-terminal) shows the count while the
// check runs and erases it at the end; standard output, a pipe, gets the report alone. Without a
// terminal nothing is counted, which every other check here shows by its empty standard error.
void TestRbmToolCheck::checkWithCardCountsOnATerminal()
{
    QVERIFY(MakeCard(Path("card")));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\a.rbm", "A"}}, {2, {skMenu, "gp:\\b.rbm", "B"}}}),
                  Path("card/top.rbm"));
    WriteBootMenu(MenuOf({}), Path("card/a.rbm"));
    WriteBootMenu(MenuOf({}), Path("card/b.rbm"));
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_CLOEXEC keeps
    // this descriptor out of the tool's process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    const auto closeMaster = qScopeGuard([master] { close(master); });
    // The terminal's other end can be opened only after both calls have succeeded.
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    // Copied at once, because ptsname may return a static buffer.
    const QByteArray terminal = ptsname(master);

    QProcess tool;
    tool.setWorkingDirectory(Dir->path());
    // Runs in the child after QProcess has set up the standard streams and before the tool starts,
    // so dup2 puts the terminal in place of the error pipe. Between fork and exec only
    // async-signal-safe calls may be made, hence plain open, dup2 and _exit. A failure ends the
    // child with code 120, which the comparison of the exit code then shows.
    tool.setChildProcessModifier([&terminal] {
        const int fd = open(terminal.constData(), O_RDWR | O_NOCTTY);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
            _exit(120);
    });
    tool.start(QStringLiteral(RBMTOOL_PATH),
               {QStringLiteral("check"), QStringLiteral("--card"), QStringLiteral("card"),
                QStringLiteral("card/top.rbm")});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray("No problems found in 3 menus.\n"));
    QByteArray shown;
    // The tool has ended, so what it wrote waits in the terminal's buffer. A blocking read could
    // wait for more after the last byte; with O_NONBLOCK the loop ends there on an error or a
    // zero.
    fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    ssize_t got;
    while ((got = read(master, buffer, sizeof buffer)) > 0)
        shown.append(buffer, got);
    // A carriage return goes to the start of the line and ESC [ K erases from there or from behind
    // the text to its end, so a new count overwrites the old one. The same two at the end leave
    // the line empty, and without a line feed the count stays on one line.
    QVERIFY2(shown.startsWith("\r1 menu checked\x1b[K"), shown.constData());
    QVERIFY2(shown.endsWith("\r\x1b[K"), shown.constData());
    QVERIFY2(!shown.contains('\n'), shown.constData());
}

QTEST_GUILESS_MAIN(TestRbmToolCheck)
#include "tst_rbmtool_check.moc"
