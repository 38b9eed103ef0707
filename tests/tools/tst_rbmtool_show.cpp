// rbmtool show, run as a user runs it: the table of a menu file, its texts in UTF-8, several files
// and bad ones among them, --json, and --card with its column of what the card holds.

#include "BootMenu.h"
#include "MenuFile.h"
#include "RbmToolFixture.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Runs the tool through RunTool on menu files in a test folder and compares the exit code,
// standard output and error output. The table tests mostly compare the whole output byte for byte,
// so spacing counts, while the JSON tests parse it and look at its values. Bad files are where the
// two forms differ: the table form still prints the good files, whereas --json prints nothing, and
// both end with exit code 1. Qt Test runs init() before each test function and each data row, so
// Dir is set up by the time a body uses it.
class TestRbmToolShow : public QObject, public TRbmToolFolder
{
    Q_OBJECT

private slots:
    void init() { MakeFolder(); }

    void showPrintsTheMenuAsATable();
    void showPrintsWindowsTextsAsUtf8_data();
    void showPrintsWindowsTextsAsUtf8();
    void showSeparatesFilesByABlankLine();
    void showGoesOnAfterABadFile();
    void showJsonOfOneFileIsAnArrayOfOne();
    void showJsonOfSeveralFilesIsAnArray();
    void showJsonWithABadFilePrintsNothing();
    void showWithCardHasAPresenceColumn();
};

// The whole table is compared at once, so a change of column width, wording or line ending fails
// here. Error output must stay empty on success.
void TestRbmToolShow::showPrintsTheMenuAsATable()
{
    const TRun run = RunTool({"show", "menu.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, SampleTable);
    QCOMPARE(run.Err, QByteArray());
}

// Qt Test pairs this with the test of the same name by the _data suffix and runs that test once
// per row. The values of a row must follow the order and types of the columns below, and the
// QFETCH names must match them.
void TestRbmToolShow::showPrintsWindowsTextsAsUtf8_data()
{
    QTest::addColumn<QByteArray>("ansi");
    QTest::addColumn<QByteArray>("utf8");  // as the table shows it
    QTest::addColumn<QString>("jsonText"); // as --json carries it

    QTest::newRow("e acute") << QByteArray("\xE9") << QByteArray("\xC3\xA9")
                             << QStringLiteral("\u00E9");
    // Bytes 0x80 to 0x9F tell Windows-1252 from Latin-1: 0x80 is the euro sign U+20AC in the
    // former, but a control character in the latter. The oe and Z caron rows lie in the same
    // range.
    QTest::newRow("euro") << QByteArray("\x80") << QByteArray("\xE2\x82\xAC")
                          << QStringLiteral("\u20AC");
    QTest::newRow("oe") << QByteArray("\x9C") << QByteArray("\xC5\x93") << QStringLiteral("\u0153");
    QTest::newRow("Z caron") << QByteArray("\x8E") << QByteArray("\xC5\xBD")
                             << QStringLiteral("\u017D");
    QTest::newRow("y diaeresis") << QByteArray("\xFF") << QByteArray("\xC3\xBF")
                                 << QStringLiteral("\u00FF");
    // The no-break space counts as printable: both forms keep it as U+00A0, neither replacing it
    // nor turning it into a plain space.
    QTest::newRow("no-break space")
        << QByteArray("\xA0") << QByteArray("\xC2\xA0") << QString(QChar(0xA0));
    // Control characters are where the two forms part. The table shows EF BF BD, which is U+FFFD,
    // so the terminal does not receive the control itself; the parsed JSON still yields the
    // original character.
    QTest::newRow("bell") << QByteArray("\x07") << QByteArray("\xEF\xBF\xBD")
                          << QString(QChar(0x07));
    QTest::newRow("escape") << QByteArray("\x1B") << QByteArray("\xEF\xBF\xBD")
                            << QString(QChar(0x1B));
}

void TestRbmToolShow::showPrintsWindowsTextsAsUtf8()
{
    QFETCH(QByteArray, ansi);
    QFETCH(QByteArray, utf8);
    QFETCH(QString, jsonText);

    // Slot 2 boots "gp:\<c>.fxe" named "a<c>z"; the rest of the file is zero.
    QByteArray image(372, '\0');
    // The kind byte of slot n is at 2 + n, so slot 2 has byte 4; the value 1 is the kind that the
    // table shows as FXE.
    image[4] = 1;
    const QByteArray path = "gp:\\" + ansi + ".fxe";
    const QByteArray name = "a" + ansi + "z";
    // Paths start at 12 + 32 (n - 1), which is 44 for slot 2, and names at 300 + 8 (n - 1), which
    // is 308. The 9 path bytes and 3 name bytes leave zeros behind them in their fields.
    image.replace(44, path.size(), path);
    image.replace(308, name.size(), name);
    // Each replace overwrites as many bytes as it inserts, so the length must not change; a file
    // of another size would be refused before its texts were read.
    QCOMPARE(image.size(), 372);
    QVERIFY(WriteFile(Path("text.rbm"), image));

    const TRun table = RunTool({"show", Path("text.rbm")});
    QCOMPARE(table.Code, 0);
    const QList<QByteArray> lines = Lines(table.Out);
    // One line for the file name, three for the options, one for the headings and nine for the
    // slots make 14. Slot 1 is therefore at index 5 and slot 2 at index 6.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(6), "  2     top          FXE      gp:\\" + utf8 + ".fxe  a" + utf8 + "z");

    const TRun json = RunTool({"show", "--json", Path("text.rbm")});
    QCOMPARE(json.Code, 0);
    // Takes the first menu and its second slot, as array indexes start at 0. A missing step gives
    // an empty value instead of a crash, so wrong output shows up in the comparisons below.
    const QJsonObject slot = QJsonDocument::fromJson(json.Out)
                                 .array()
                                 .at(0)
                                 .toObject()
                                 .value("slots")
                                 .toArray()
                                 .at(1)
                                 .toObject();
    QCOMPARE(slot.value("path").toString(), "gp:\\" + jsonText + ".fxe");
    QCOMPARE(slot.value("name").toString(), "a" + jsonText + "z");
}

void TestRbmToolShow::showSeparatesFilesByABlankLine()
{
    const TRun run = RunTool({"show", "menu.rbm", "zero.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    const QByteArray zeroTable = "zero.rbm\n"
                                 "  Initialize the SMC on boot:             no\n"
                                 "  Load icons from FXEs:                   no\n"
                                 "  Load gp:\\gpetc\\boot.gif as background:  no\n"
                                 "  slot  place        kind     path  name\n"
                                 "  1     centre       Nothing\n"
                                 "  2     top          Nothing\n"
                                 "  3     upper left   Nothing\n"
                                 "  4     left         Nothing\n"
                                 "  5     lower left   Nothing\n"
                                 "  6     bottom       Nothing\n"
                                 "  7     lower right  Nothing\n"
                                 "  8     right        Nothing\n"
                                 "  9     upper right  Nothing\n";
    // The blank line stands only between tables: none comes before the first or after the last.
    QCOMPARE(run.Out, SampleTable + "\n" + zeroTable);
}

void TestRbmToolShow::showGoesOnAfterABadFile()
{
    // One byte less than the 372 that a menu file has, the nearest size that is too short.
    QVERIFY(WriteFile(Path("short.rbm"), QByteArray(371, '\0')));

    const TRun run = RunTool({"show", "menu.rbm", "short.rbm", "menu.rbm"}, Dir->path());

    // One bad file decides the exit code, even though a good one follows it. The bad file leaves
    // no trace in standard output, not even a second blank line, and naming menu.rbm twice prints
    // it twice.
    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, SampleTable + "\n" + SampleTable);
    QCOMPARE(run.Err, QByteArray("rbmtool: \"short.rbm\" is not a menu file: it has 371 bytes, "
                                 "a menu file has 372.\n"));
}

void TestRbmToolShow::showJsonOfOneFileIsAnArrayOfOne()
{
    // The same shape as for several files, so that a script need not count them first.
    const TRun run = RunTool({"show", "--json", Path("menu.rbm")});

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    // Parsing discards white space, so the indentation can only be checked on the raw bytes.
    QVERIFY2(run.Out.startsWith("[\n    {\n        \""), run.Out.constData()); // indented
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.Out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    QCOMPARE(document.array().size(), 1);
    const QJsonObject menu = document.array().at(0).toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about the
    // order in the printed text. It also fails on an extra key.
    QCOMPARE(menu.keys(),
             QStringList({"file", "initSmcOnBoot", "loadBootGif", "loadFxeIcons", "slots"}));
    QCOMPARE(menu.value("file"), QJsonValue(Path("menu.rbm")));
    QCOMPARE(menu.value("initSmcOnBoot"), QJsonValue(true));
    QCOMPARE(menu.value("loadFxeIcons"), QJsonValue(false));
    QCOMPARE(menu.value("loadBootGif"), QJsonValue(true));
    const QJsonArray entries = menu.value("slots").toArray();
    QCOMPARE(entries.size(), 9);
    // Comparing whole objects fails on a missing or additional key as well as on a wrong value.
    QCOMPARE(entries.at(0).toObject(),
             QJsonObject({{"slot", 1},
                          {"place", "centre"},
                          {"kind", "fxe"},
                          {"path", QStringLiteral("gp:\\gpmm\\caf\u00E9.fxe")},
                          {"name", QStringLiteral("Caf\u00E9\u20AC")}}));
    // An entry without texts still has its path and name keys, as empty strings, so a reader finds
    // the same keys in it.
    QCOMPARE(entries.at(4).toObject(), QJsonObject({{"slot", 5},
                                                    {"place", "lower left"},
                                                    {"kind", "pacrom"},
                                                    {"path", ""},
                                                    {"name", ""}}));
    // JSON has its own words for the kinds: "menu" here is what the table calls RBM.
    QCOMPARE(entries.at(7).toObject().value("kind"), QJsonValue("menu"));
    QCOMPARE(entries.at(7).toObject().value("path"), QJsonValue("gp:\\menus\\more.rbm"));
    QCOMPARE(entries.at(8).toObject().value("kind"), QJsonValue("explorer"));
    QCOMPARE(entries.at(8).toObject().value("place"), QJsonValue("upper right"));
}

void TestRbmToolShow::showJsonOfSeveralFilesIsAnArray()
{
    // The names are given against alphabetical order, so the checks below show that the array
    // follows the arguments.
    const TRun run = RunTool({"show", "--json", "zero.rbm", "menu.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    const QJsonDocument document = QJsonDocument::fromJson(run.Out);
    QVERIFY(document.isArray());
    const QJsonArray menus = document.array();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0).toObject().value("file"), QJsonValue("zero.rbm"));
    QCOMPARE(menus.at(1).toObject().value("file"), QJsonValue("menu.rbm"));
    QCOMPARE(menus.at(0).toObject().value("initSmcOnBoot"), QJsonValue(false));
    QCOMPARE(menus.at(0).toObject().value("slots").toArray().at(0).toObject().value("kind"),
             QJsonValue("nothing"));
    QCOMPARE(menus.at(1).toObject().value("initSmcOnBoot"), QJsonValue(true));
    QCOMPARE(menus.at(1).toObject().value("slots").toArray().at(0).toObject().value("name"),
             QJsonValue(QStringLiteral("Caf\u00E9\u20AC")));
}

void TestRbmToolShow::showJsonWithABadFilePrintsNothing()
{
    const TRun run = RunTool({"show", "--json", "menu.rbm", "missing.rbm"}, Dir->path());

    // The good file comes first and is still not printed, so a script gets either a complete array
    // or no output at all.
    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, "\"missing.rbm\"");
}

void TestRbmToolShow::showWithCardHasAPresenceColumn()
{
    QVERIFY(MakeCard(Path("card")));
    WriteBootMenu(MenuOf({{1, {skFxe, "gp:\\gpmm\\game.fxe", "GAME"}},
                          {2, {skBin, "gp:\\gone.bin", "Gone"}},
                          {3, {skMenu, "gp:\\games", "Games"}},
                          {4, {skFxe, "c:\\x.fxe", "Drive"}},
                          {5, {skPacrom, "gp:\\gone", ""}}},
                         true),
                  Path("card/top.rbm"));

    const TRun run = RunTool({"show", "--card", "card", "card/top.rbm"}, Dir->path());

    // Missing files are only reported in the table; unlike the check command, show still succeeds.
    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    // The widest cells set the columns: the 17 characters of gp:\gpmm\game.fxe for the path and
    // the 8 of "not gp:\" for the presence. Slot 5 has a path but no presence or name, and its
    // line ends right after the path, without padding.
    QCOMPARE(run.Out,
             QByteArray("card/top.rbm\n"
                        "  Initialize the SMC on boot:             yes\n"
                        "  Load icons from FXEs:                   no\n"
                        "  Load gp:\\gpetc\\boot.gif as background:  yes (missing on the "
                        "card)\n"
                        "  slot  place        kind     path               on card   name\n"
                        "  1     centre       FXE      gp:\\gpmm\\game.fxe  present   GAME\n"
                        "  2     top          BIN      gp:\\gone.bin       missing   Gone\n"
                        "  3     upper left   RBM      gp:\\games          folder    "
                        "Games\n"
                        "  4     left         FXE      c:\\x.fxe           not gp:\\  "
                        "Drive\n"
                        "  5     lower left   Pacrom   gp:\\gone\n"
                        "  6     bottom       Nothing\n"
                        "  7     lower right  Nothing\n"
                        "  8     right        Nothing\n"
                        "  9     upper right  Nothing\n"));
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestRbmToolShow)
#include "tst_rbmtool_show.moc"
