// rbmtool as a user runs it: a separate process with arguments, standard streams and an exit
// code, working on files in a scratch folder.

#include "BootMenu.h"
#include "MenuFile.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The menu behind most tests, in Windows-1252: "café.fxe" and "Café€" hold E9 and 80.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.LoadBootGif = true;
    menu.Slots[1] = {skFxe, "gp:\\gpmm\\caf\xE9.fxe", "Caf\xE9\x80"};
    menu.Slots[3] = {skBin, "gp:\\bin\\two.bin", "Two"};
    menu.Slots[5] = {skPacrom, "", ""};
    menu.Slots[8] = {skMenu, "gp:\\menus\\more.rbm", "More"};
    menu.Slots[9] = {skExplorer, "", ""};
    return menu;
}

// The file of SampleMenu at its fixed offsets.
void VerifySampleBytes(const QByteArray &bytes)
{
    QCOMPARE(bytes.size(), 372);
    QCOMPARE(bytes.left(3), QByteArray("\1\0\1", 3));
    QCOMPARE(bytes.mid(3, 9), QByteArray("\1\0\2\0\5\0\0\3\7", 9));
    QCOMPARE(bytes.mid(12, 32), QByteArray("gp:\\gpmm\\caf\xE9.fxe").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(76, 32), QByteArray("gp:\\bin\\two.bin").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(236, 32), QByteArray("gp:\\menus\\more.rbm").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(300, 8), QByteArray("Caf\xE9\x80\0\0\0", 8));
    QCOMPARE(bytes.mid(316, 8), QByteArray("Two\0\0\0\0\0", 8));
    QCOMPARE(bytes.mid(356, 8), QByteArray("More\0\0\0\0", 8));
    // The paths and names of slots 2, 4 to 7 and 9.
    QCOMPARE(bytes.mid(44, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(108, 128), QByteArray(128, '\0'));
    QCOMPARE(bytes.mid(268, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(308, 8), QByteArray(8, '\0'));
    QCOMPARE(bytes.mid(324, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(364, 8), QByteArray(8, '\0'));
}

// The table of SampleMenu saved as "menu.rbm", exactly; é and € in UTF-8.
const QByteArray SampleTable = "menu.rbm\n"
                               "  Initialize the SMC on boot:             yes\n"
                               "  Load icons from FXEs:                   no\n"
                               "  Load gp:\\gpetc\\boot.gif as background:  yes\n"
                               "  slot  place        kind      path                name\n"
                               "  1     centre       FXE       gp:\\gpmm\\caf\xC3\xA9.fxe   "
                               "Caf\xC3\xA9\xE2\x82\xAC\n"
                               "  2     top          Nothing\n"
                               "  3     upper left   BIN       gp:\\bin\\two.bin     Two\n"
                               "  4     left         Nothing\n"
                               "  5     lower left   Pacrom\n"
                               "  6     bottom       Nothing\n"
                               "  7     lower right  Nothing\n"
                               "  8     right        RBM       gp:\\menus\\more.rbm  More\n"
                               "  9     upper right  Explorer\n";

// A menu description whose slot n is the given JSON object and whose other slots are empty.
QByteArray JsonWithSlot(int n, const QByteArray &slot)
{
    QByteArrayList entries;
    for (int i = 1; i <= SlotCount; ++i)
        entries << (i == n ? slot : QByteArray(R"({"kind": "nothing"})"));
    return R"({"initSmcOnBoot": false, "loadFxeIcons": false, "loadBootGif": false, "slots": [)" +
           entries.join(", ") + "]}";
}

// Runs rbmtool with arguments given as bytes, as a shell passes them: names need not be UTF-8,
// which QProcess cannot pass on.
TRun RunToolRaw(const QList<QByteArray> &arguments, const QString &workDir)
{
    QTemporaryDir streams;
    if (!streams.isValid())
        return {};
    const QByteArray outName = QFile::encodeName(streams.filePath("out"));
    const QByteArray errName = QFile::encodeName(streams.filePath("err"));
    const QByteArray folder = QFile::encodeName(workDir);
    QList<QByteArray> all{QByteArray(RBMTOOL_PATH)};
    all << arguments;
    std::vector<char *> argv;
    for (QByteArray &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::dup2(in, 0) < 0 || ::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return {};
    TRun run;
    if (WIFEXITED(status))
        run.Code = WEXITSTATUS(status);
    run.Out = ReadFile(streams.filePath("out"));
    run.Err = ReadFile(streams.filePath("err"));
    return run;
}

// The card of the tests with a card, in folder "card" of the scratch folder: a program in mixed
// case, a folder, a file that is no menu and a picture folder without the picture. The tests add
// their menus.
bool MakeCard(const QString &root)
{
    return QDir().mkpath(root + "/GPMM") && WriteFile(root + "/GPMM/Game.FXE", "program") &&
           QDir().mkpath(root + "/games") && QDir().mkpath(root + "/Menus") &&
           WriteFile(root + "/Menus/broken.rbm", "not menu!") && QDir().mkpath(root + "/gpetc");
}

TBootMenu MenuOf(std::initializer_list<std::pair<int, TMenuSlot>> entries, bool background = false)
{
    TBootMenu menu;
    menu.InitSmcOnBoot = background;
    menu.LoadBootGif = background;
    for (const auto &[n, slot] : entries)
        menu.Slots[n] = slot;
    return menu;
}

// One line on standard error: "rbmtool: " and the message.
void VerifyOneErrorLine(const TRun &run, const QByteArray &fragment)
{
    QByteArray why;
    QVERIFY2(IsOneErrorLine(run, fragment, why), why.constData());
}

} // namespace

class TestRbmTool : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void showPrintsTheMenuAsATable();
    void showPrintsWindowsTextsAsUtf8_data();
    void showPrintsWindowsTextsAsUtf8();
    void showSeparatesFilesByABlankLine();
    void showGoesOnAfterABadFile();
    void showJsonOfOneFileIsAnArrayOfOne();
    void showJsonOfSeveralFilesIsAnArray();
    void showJsonWithABadFilePrintsNothing();
    void standardInput_data();
    void standardInput();

    void buildFromShownJsonGivesTheSameBytes();
    void buildWritesTheDescribedBytes_data();
    void buildWritesTheDescribedBytes();
    void buildTakesWhatIsLeftOutAsInANewMenu_data();
    void buildTakesWhatIsLeftOutAsInANewMenu();
    void buildRefusesAndWritesNothing_data();
    void buildRefusesAndWritesNothing();
    void buildWritesToStandardOutput_data();
    void buildWritesToStandardOutput();

    void buildWritesOnlyRegularFiles_data();
    void buildWritesOnlyRegularFiles();
    void buildFromANamedPipeIsRefusedAtOnce();
    void namesArePassedAsBytesAndShownEscaped_data();
    void namesArePassedAsBytesAndShownEscaped();

    void checkIsSilentForMenuFiles();
    void checkReportsABadFile_data();
    void checkReportsABadFile();
    void checkReportsEveryBadFileOnItsOwnLine();

    void checkWithCardReportsEachCase_data();
    void checkWithCardReportsEachCase();
    void checkWithCardFollowsTheTreeThroughCycles();
    void checkWithCardAsJson();
    void showWithCardHasAPresenceColumn();
    void aCardMustBeAFolder_data();
    void aCardMustBeAFolder();
    void theCardFolderIsTakenByItsBytes();

    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void usageErrors_data();
    void usageErrors();
    void versionIsTheProjectVersion();
    void help_data();
    void help();

private:
    std::unique_ptr<QTemporaryDir> Dir;
    QString Path(const QString &name) const { return Dir->filePath(name); }
    // The card's folder as the card names its files: canonical.
    QString CardRoot() const { return QDir(Path("card")).canonicalPath(); }
};

void TestRbmTool::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    WriteBootMenu(SampleMenu(), Path("menu.rbm"));
    VerifySampleBytes(ReadFile(Path("menu.rbm")));
    QVERIFY(WriteFile(Path("zero.rbm"), QByteArray(372, '\0')));
}

void TestRbmTool::showPrintsTheMenuAsATable()
{
    const TRun run = RunTool({"show", "menu.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, SampleTable);
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmTool::showPrintsWindowsTextsAsUtf8_data()
{
    QTest::addColumn<QByteArray>("ansi");
    QTest::addColumn<QByteArray>("utf8");  // as the table shows it
    QTest::addColumn<QString>("jsonText"); // as --json carries it

    QTest::newRow("e acute") << QByteArray("\xE9") << QByteArray("\xC3\xA9")
                             << QStringLiteral("\u00E9");
    QTest::newRow("euro") << QByteArray("\x80") << QByteArray("\xE2\x82\xAC")
                          << QStringLiteral("\u20AC");
    QTest::newRow("oe") << QByteArray("\x9C") << QByteArray("\xC5\x93") << QStringLiteral("\u0153");
    QTest::newRow("Z caron") << QByteArray("\x8E") << QByteArray("\xC5\xBD")
                             << QStringLiteral("\u017D");
    QTest::newRow("y diaeresis") << QByteArray("\xFF") << QByteArray("\xC3\xBF")
                                 << QStringLiteral("\u00FF");
    QTest::newRow("no-break space")
        << QByteArray("\xA0") << QByteArray("\xC2\xA0") << QString(QChar(0xA0));
    QTest::newRow("bell") << QByteArray("\x07") << QByteArray("\xEF\xBF\xBD")
                          << QString(QChar(0x07));
    QTest::newRow("escape") << QByteArray("\x1B") << QByteArray("\xEF\xBF\xBD")
                            << QString(QChar(0x1B));
}

void TestRbmTool::showPrintsWindowsTextsAsUtf8()
{
    QFETCH(QByteArray, ansi);
    QFETCH(QByteArray, utf8);
    QFETCH(QString, jsonText);

    // Slot 2 boots "gp:\<c>.fxe" named "a<c>z"; the rest of the file is zero.
    QByteArray image(372, '\0');
    image[4] = 1;
    const QByteArray path = "gp:\\" + ansi + ".fxe";
    const QByteArray name = "a" + ansi + "z";
    image.replace(44, path.size(), path);
    image.replace(308, name.size(), name);
    QCOMPARE(image.size(), 372);
    QVERIFY(WriteFile(Path("text.rbm"), image));

    const TRun table = RunTool({"show", Path("text.rbm")});
    QCOMPARE(table.Code, 0);
    const QList<QByteArray> lines = Lines(table.Out);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(6), "  2     top          FXE      gp:\\" + utf8 + ".fxe  a" + utf8 + "z");

    const TRun json = RunTool({"show", "--json", Path("text.rbm")});
    QCOMPARE(json.Code, 0);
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

void TestRbmTool::showSeparatesFilesByABlankLine()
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
    QCOMPARE(run.Out, SampleTable + "\n" + zeroTable);
}

void TestRbmTool::showGoesOnAfterABadFile()
{
    QVERIFY(WriteFile(Path("short.rbm"), QByteArray(371, '\0')));

    const TRun run = RunTool({"show", "menu.rbm", "short.rbm", "menu.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, SampleTable + "\n" + SampleTable);
    QCOMPARE(run.Err, QByteArray("rbmtool: \"short.rbm\" is not a menu file: it has 371 bytes, "
                                 "a menu file has 372.\n"));
}

void TestRbmTool::showJsonOfOneFileIsAnArrayOfOne()
{
    // The same shape as for several files, so that a script need not count them first.
    const TRun run = RunTool({"show", "--json", Path("menu.rbm")});

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    QVERIFY2(run.Out.startsWith("[\n    {\n        \""), run.Out.constData()); // indented
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.Out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    QCOMPARE(document.array().size(), 1);
    const QJsonObject menu = document.array().at(0).toObject();
    QCOMPARE(menu.keys(),
             QStringList({"file", "initSmcOnBoot", "loadBootGif", "loadFxeIcons", "slots"}));
    QCOMPARE(menu.value("file"), QJsonValue(Path("menu.rbm")));
    QCOMPARE(menu.value("initSmcOnBoot"), QJsonValue(true));
    QCOMPARE(menu.value("loadFxeIcons"), QJsonValue(false));
    QCOMPARE(menu.value("loadBootGif"), QJsonValue(true));
    const QJsonArray entries = menu.value("slots").toArray();
    QCOMPARE(entries.size(), 9);
    QCOMPARE(entries.at(0).toObject(),
             QJsonObject({{"slot", 1},
                          {"place", "centre"},
                          {"kind", "fxe"},
                          {"path", QStringLiteral("gp:\\gpmm\\caf\u00E9.fxe")},
                          {"name", QStringLiteral("Caf\u00E9\u20AC")}}));
    QCOMPARE(entries.at(4).toObject(), QJsonObject({{"slot", 5},
                                                    {"place", "lower left"},
                                                    {"kind", "pacrom"},
                                                    {"path", ""},
                                                    {"name", ""}}));
    QCOMPARE(entries.at(7).toObject().value("kind"), QJsonValue("menu"));
    QCOMPARE(entries.at(7).toObject().value("path"), QJsonValue("gp:\\menus\\more.rbm"));
    QCOMPARE(entries.at(8).toObject().value("kind"), QJsonValue("explorer"));
    QCOMPARE(entries.at(8).toObject().value("place"), QJsonValue("upper right"));
}

void TestRbmTool::showJsonOfSeveralFilesIsAnArray()
{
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

void TestRbmTool::showJsonWithABadFilePrintsNothing()
{
    const TRun run = RunTool({"show", "--json", "menu.rbm", "missing.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, "\"missing.rbm\"");
}

void TestRbmTool::standardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("menuAsInput"); // else 371 zero bytes, no menu file
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QByteArray stdinTable = SampleTable;
    stdinTable.replace(0, 8, "<stdin>");
    const QByteArray shortInput = "rbmtool: \"<stdin>\" is not a menu file: it has 371 bytes, a "
                                  "menu file has 372.\n";

    QTest::newRow("show -") << QStringList{"show", "-"} << true << 0 << stdinTable << QByteArray();
    QTest::newRow("show among files")
        << QStringList{"show", "zero.rbm", "-", "menu.rbm"} << true << 0 << QByteArray() // below
        << QByteArray();
    QTest::newRow("check -") << QStringList{"check", "-"} << true << 0 << QByteArray()
                             << QByteArray();
    QTest::newRow("check - of no menu")
        << QStringList{"check", "-"} << false << 1 << QByteArray() << shortInput;
    QTest::newRow("show - of no menu")
        << QStringList{"show", "-"} << false << 1 << QByteArray() << shortInput;
    QTest::newRow("show --json - of no menu")
        << QStringList{"show", "--json", "-"} << false << 1 << QByteArray() << shortInput;
    QTest::newRow("- twice") << QStringList{"check", "-", "-"} << true << 2 << QByteArray()
                             << QByteArray("rbmtool: check: - (standard input) given more than "
                                           "once. Try \"rbmtool --help\".\n");
}

void TestRbmTool::standardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, menuAsInput);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const QByteArray input = menuAsInput ? ReadFile(Path("menu.rbm")) : QByteArray(371, '\0');

    const TRun run = RunTool(arguments, Dir->path(), input);

    QCOMPARE(run.Err, err);
    QCOMPARE(run.Code, code);
    if (arguments.size() == 4) {
        // The menu from standard input stands between the two files, under its own name.
        const QList<QByteArray> tables = run.Out.split('\n');
        QCOMPARE(tables.count(QByteArray("<stdin>")), 1);
        QCOMPARE(tables.indexOf("<stdin>"), 15);
        QCOMPARE(tables.indexOf("menu.rbm"), 30);
        QVERIFY(run.Out.endsWith(SampleTable));
    } else {
        QCOMPARE(run.Out, out);
    }
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"menu.rbm", "zero.rbm"}));
}

void TestRbmTool::buildFromShownJsonGivesTheSameBytes()
{
    const TRun shown = RunTool({"show", "--json", "menu.rbm"}, Dir->path());
    QCOMPARE(shown.Code, 0);
    QVERIFY(WriteFile(Path("menu.json"), shown.Out));

    const TRun built = RunTool({"build", "menu.json", "-o", "copy.rbm"}, Dir->path());

    QCOMPARE(built.Code, 0);
    QCOMPARE(built.Out, QByteArray());
    QCOMPARE(built.Err, QByteArray());
    const QByteArray copy = ReadFile(Path("copy.rbm"));
    QCOMPARE(copy, ReadFile(Path("menu.rbm")));
    VerifySampleBytes(copy);
}

void TestRbmTool::buildWritesTheDescribedBytes_data()
{
    QTest::addColumn<bool>("fromInput");

    QTest::newRow("from a file") << false;
    QTest::newRow("from standard input") << true;
}

void TestRbmTool::buildWritesTheDescribedBytes()
{
    QFETCH(bool, fromInput);

    // Written by hand: "slot" and "place" left out, full-width texts, options in another order.
    const QByteArray json = R"({
        "loadBootGif": false, "initSmcOnBoot": true, "loadFxeIcons": true,
        "slots": [
            {"kind": "nothing"},
            {"kind": "fxe", "path": "gp:\\gpmm\\the-path-of-32-byte.fxe", "name": "Eight888"},
            {"kind": "bin", "path": "gp:\\x.bin"},
            {"kind": "menu", "path": "gp:\\menü.rbm", "name": "Menü"},
            {"kind": "euroFw"},
            {"kind": "pacrom"},
            {"kind": "yafl"},
            {"kind": "explorer"},
            {"kind": "nothing", "path": "kept", "name": "kept too"}
        ]})";
    QVERIFY(WriteFile(Path("hand.json"), json));
    const QString source = fromInput ? QStringLiteral("-") : Path("hand.json");

    const TRun run = RunTool({"build", source, "-o", Path("hand.rbm")}, QString(),
                             fromInput ? json : QByteArray());

    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Code, 0);
    const QByteArray bytes = ReadFile(Path("hand.rbm"));
    QCOMPARE(bytes.size(), 372);
    QCOMPARE(bytes.left(12), QByteArray("\1\1\0\0\1\2\3\4\5\6\7\0", 12));
    QCOMPARE(bytes.mid(12, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(44, 32), QByteArray("gp:\\gpmm\\the-path-of-32-byte.fxe"));
    QCOMPARE(bytes.mid(76, 32), QByteArray("gp:\\x.bin").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(108, 32), QByteArray("gp:\\men\xFC.rbm").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(140, 128), QByteArray(128, '\0'));
    QCOMPARE(bytes.mid(268, 32), QByteArray("kept").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(300, 8), QByteArray(8, '\0'));
    QCOMPARE(bytes.mid(308, 8), QByteArray("Eight888"));
    QCOMPARE(bytes.mid(316, 8), QByteArray(8, '\0'));
    QCOMPARE(bytes.mid(324, 8), QByteArray("Men\xFC\0\0\0\0", 8));
    QCOMPARE(bytes.mid(332, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(364, 8), QByteArray("kept too"));
}

void TestRbmTool::buildTakesWhatIsLeftOutAsInANewMenu_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("head"); // the options and kinds, offsets 0 to 11
    QTest::addColumn<QByteArray>("path"); // the path of slot 4, offsets 108 to 139
    QTest::addColumn<QByteArray>("name"); // the name of slot 4, offsets 324 to 331

    QTest::newRow("nothing given")
        << QByteArray("{}") << QByteArray(12, '\0') << QByteArray(32, '\0') << QByteArray(8, '\0');
    QTest::newRow("one option and one slot") << QByteArray(R"({"initSmcOnBoot": true, "slots": [
               {"slot": 4, "kind": "fxe", "path": "gp:\\a.fxe", "name": "A"}]})")
                                             << QByteArray("\1\0\0\0\0\0\1\0\0\0\0\0", 12)
                                             << QByteArray("gp:\\a.fxe").leftJustified(32, '\0')
                                             << QByteArray("A").leftJustified(8, '\0');
}

// A script describes only what it needs; everything else is as in a new menu.
void TestRbmTool::buildTakesWhatIsLeftOutAsInANewMenu()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);

    const TRun run = RunTool({"build", "-", "-o", Path("menu.rbm")}, QString(), json);

    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Code, 0);
    const QByteArray bytes = ReadFile(Path("menu.rbm"));
    QCOMPARE(bytes.size(), 372);
    QCOMPARE(bytes.left(12), head);
    QCOMPARE(bytes.mid(12, 96), QByteArray(96, '\0'));
    QCOMPARE(bytes.mid(108, 32), path);
    QCOMPARE(bytes.mid(140, 184), QByteArray(184, '\0'));
    QCOMPARE(bytes.mid(324, 8), name);
    QCOMPARE(bytes.mid(332), QByteArray(40, '\0'));
}

void TestRbmTool::buildRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("reason");

    QTest::newRow("unknown kind") << JsonWithSlot(2, R"({"kind": "boot"})")
                                  << QByteArray(R"(slot 2, "kind": unknown kind "boot")");
    QTest::newRow("path of 33 bytes")
        << JsonWithSlot(1, R"({"kind": "fxe", "path": "gp:\\gpmm\\the-path-of-33-bytes.fxe"})")
        << QByteArray(R"(slot 1, "path": 33 bytes, at most 32 fit)");
    QTest::newRow("name of 9 bytes") << JsonWithSlot(4, R"({"kind": "bin", "name": "NineBytes"})")
                                     << QByteArray(R"(slot 4, "name": 9 bytes, at most 8 fit)");
    QTest::newRow("omega") << JsonWithSlot(6, "{\"kind\": \"fxe\", \"name\": \"\xCE\xA9mega\"}")
                           << QByteArray(R"(slot 6, "name": holds U+03A9)");
    QTest::newRow("malformed JSON")
        << QByteArray(R"({"initSmcOnBoot": true, "slots": [)") << QByteArray("malformed JSON");
    QTest::newRow("key given twice")
        << JsonWithSlot(3, R"({"kind": "fxe", "name": "A", "name": "B"})")
        << QByteArray(R"(slot 3, "name": given twice)");
    QTest::newRow("lone surrogate")
        << JsonWithSlot(5, R"({"kind": "fxe", "name": "\udfff"})")
        << QByteArray(R"(slot 5, "name": holds \udfff, half of a surrogate pair)");
    // What "show --json" prints for two files is not one menu.
    QTest::newRow("array of two menus")
        << "[" + JsonWithSlot(1, R"({"kind": "explorer"})") + ", " +
               JsonWithSlot(1, R"({"kind": "yafl"})") + "]"
        << QByteArray("an array of 2 menus; a description holds one");
    QTest::newRow("empty array") << QByteArray("[]") << QByteArray("an array of 0 menus");
    QByteArray numberedFile = JsonWithSlot(1, R"({"kind": "explorer"})");
    numberedFile.insert(1, R"("file": 7, )");
    QTest::newRow("file that is no text")
        << numberedFile << QByteArray(R"("file": must be a string)");
    QTest::newRow("array of a number") << QByteArray("[7]") << QByteArray("malformed menu");
    QTest::newRow("misspelt option")
        << QByteArray(R"({"initSmcOnBot": true})") << QByteArray(R"(unknown field "initSmcOnBot")");
    QTest::newRow("misspelt field of a slot")
        << QByteArray(R"({"slots": [{"slot": 2, "kidn": "fxe"}]})")
        << QByteArray(R"(slot 2: unknown field "kidn")");
    QTest::newRow("slot described twice")
        << QByteArray(R"({"slots": [{"slot": 2, "kind": "fxe"}, {"kind": "bin"}]})")
        << QByteArray(R"(slot 2: given twice, by entries 1 and 2 of "slots")");
}

void TestRbmTool::buildRefusesAndWritesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, reason);
    QVERIFY(WriteFile(Path("bad.json"), json));
    const QByteArray messageStart =
        "rbmtool: \"" + Path("bad.json").toUtf8() + "\" is not a menu description: ";

    // No file of that name yet: none afterwards.
    const TRun fresh = RunTool({"build", Path("bad.json"), "-o", Path("new.rbm")});
    QCOMPARE(fresh.Code, 1);
    QCOMPARE(fresh.Out, QByteArray());
    VerifyOneErrorLine(fresh, reason);
    QVERIFY2(fresh.Err.startsWith(messageStart), fresh.Err.constData());
    QVERIFY(!QFile::exists(Path("new.rbm")));

    // An existing file stays as it was.
    const QByteArray old = ReadFile(Path("menu.rbm"));
    const TRun existing = RunTool({"build", Path("bad.json"), "-o", Path("menu.rbm")});
    QCOMPARE(existing.Code, 1);
    VerifyOneErrorLine(existing, reason);
    QCOMPARE(ReadFile(Path("menu.rbm")), old);
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"bad.json", "menu.rbm", "zero.rbm"}));
}

void TestRbmTool::buildWritesOnlyRegularFiles_data()
{
    QTest::addColumn<int>("type"); // the node's S_IF... type
    QTest::addColumn<bool>("viaLink");

    QTest::newRow("FIFO") << int(S_IFIFO) << false;
    QTest::newRow("socket through a link") << int(S_IFSOCK) << true;
    QTest::newRow("character device") << int(S_IFCHR) << false;
    QTest::newRow("character device through a link") << int(S_IFCHR) << true;
}

void TestRbmTool::buildWritesOnlyRegularFiles()
{
    QFETCH(int, type);
    QFETCH(bool, viaLink);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));
    const QByteArray node = QFile::encodeName(Path("node"));
    int made = 0;
    if (type == S_IFSOCK) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, node.constData(), sizeof address.sun_path - 1);
        made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
    } else {
        made = ::mknod(node.constData(), mode_t(type) | 0666, type == S_IFCHR ? makedev(1, 3) : 0);
    }
    if (made != 0 && errno == EPERM)
        QSKIP("device nodes can be made only with the privilege to do so");
    QCOMPARE(made, 0);
    QString target = QStringLiteral("node");
    if (viaLink) {
        QCOMPARE(::symlink("node", QFile::encodeName(Path("link")).constData()), 0);
        target = QStringLiteral("link");
    }

    const TRun run = RunTool({"build", "good.json", "-o", target}, Dir->path());

    QCOMPARE(run.Code, 1);
    VerifyOneErrorLine(run, "Cannot save \"" + target.toUtf8() + "\": not a regular file");
    struct stat info
    {
    };
    QCOMPARE(::lstat(node.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & S_IFMT), type);
}

// A pipe without a writer would keep a plain read waiting for ever.
void TestRbmTool::buildFromANamedPipeIsRefusedAtOnce()
{
    QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.json")).constData(), 0600), 0);

    const TRun run = RunTool({"build", "pipe.json", "-o", "out.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Err, QByteArray("rbmtool: \"pipe.json\" is not a menu description: not a regular "
                                 "file.\n"));
    QVERIFY(!QFile::exists(Path("out.rbm")));
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(Path("pipe.json")).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void TestRbmTool::namesArePassedAsBytesAndShownEscaped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE.rbm") << QByteArray("\\xff\\xfe.rbm");
    QTest::newRow("colour escape")
        << QByteArray("\x1B[31mred.rbm") << QByteArray("\\x1b[31mred.rbm");
    QTest::newRow("Latin-1 and a bell")
        << QByteArray("caf\xE9\x07.rbm") << QByteArray("caf\\xe9\\x07.rbm");
    QTest::newRow("UTF-8 stays") << QByteArray("caf\xC3\xA9.rbm") << QByteArray("caf\xC3\xA9.rbm");
}

void TestRbmTool::namesArePassedAsBytesAndShownEscaped()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));
    const QByteArray native = QFile::encodeName(Dir->path()) + '/' + name;
    // Qt cannot name every one of these files, so QTemporaryDir could not remove it.
    const auto removeFile = qScopeGuard([&native] { ::unlink(native.constData()); });

    // Before the file exists, the message shows the name escaped.
    const TRun missing = RunToolRaw({"show", name}, Dir->path());
    QCOMPARE(missing.Code, 1);
    QCOMPARE(missing.Err,
             "rbmtool: Cannot open \"" + shown + "\": No such file or directory (error 2).\n");

    const TRun built = RunToolRaw({"build", "good.json", "-o", name}, Dir->path());
    QCOMPARE(built.Err, QByteArray());
    QCOMPARE(built.Code, 0);
    QCOMPARE(::access(native.constData(), F_OK), 0); // exactly those bytes, no other file
    const QString lossy = QString::fromUtf8(name);   // what a lossy conversion would have written
    if (lossy.toUtf8() != name)
        QVERIFY(!QFile::exists(Path(lossy)));

    const TRun table = RunToolRaw({"show", name}, Dir->path());
    QCOMPARE(table.Code, 0);
    QCOMPARE(Lines(table.Out).value(0), shown);
    QVERIFY(!table.Out.contains('\x1B') && !table.Out.contains('\x07'));
    QCOMPARE(Lines(table.Out).value(5), QByteArray("  1     centre       Explorer"));

    const TRun checked = RunToolRaw({"check", name}, Dir->path());
    QCOMPARE(checked.Code, 0);
    QCOMPARE(checked.Err, QByteArray());

    // The JSON names the file in a form that build takes back, whatever its bytes.
    const TRun json = RunToolRaw({"show", "--json", name}, Dir->path());
    QCOMPARE(json.Code, 0);
    QVERIFY(WriteFile(Path("shown.json"), json.Out));
    const TRun rebuilt = RunToolRaw({"build", "shown.json", "-o", "copy.rbm"}, Dir->path());
    QCOMPARE(rebuilt.Err, QByteArray());
    QCOMPARE(rebuilt.Code, 0);
    QByteArray expected(372, '\0');
    expected[3] = 7; // slot 1: Explorer
    QCOMPARE(ReadFile(Path("copy.rbm")), expected);
}

void TestRbmTool::buildWritesToStandardOutput_data()
{
    QTest::addColumn<bool>("fromInput");

    QTest::newRow("from a file") << false;
    QTest::newRow("from standard input") << true;
}

void TestRbmTool::buildWritesToStandardOutput()
{
    QFETCH(bool, fromInput);
    const TRun shown = RunTool({"show", "--json", "menu.rbm"}, Dir->path());
    QCOMPARE(shown.Code, 0);
    QVERIFY(WriteFile(Path("menu.json"), shown.Out));

    const TRun run = RunTool({"build", fromInput ? "-" : "menu.json", "-o", "-"}, Dir->path(),
                             fromInput ? shown.Out : QByteArray());

    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Code, 0);
    VerifySampleBytes(run.Out);
    // Nothing written beside it, not even a file called "-".
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"menu.json", "menu.rbm", "zero.rbm"}));
}

void TestRbmTool::checkIsSilentForMenuFiles()
{
    QByteArray highest(372, '\0');
    highest.replace(0, 12, QByteArray("\1\1\1\7\7\7\7\7\7\7\7\7", 12));
    highest.replace(12, 360, QByteArray(360, '\xFF'));
    QVERIFY(WriteFile(Path("highest.rbm"), highest));

    const TRun run = RunTool({"check", "menu.rbm", "zero.rbm", "highest.rbm"}, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmTool::checkReportsABadFile_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("reason");

    QTest::newRow("371 bytes") << QByteArray(371, '\0')
                               << QByteArray("it has 371 bytes, a menu file has 372");
    QTest::newRow("373 bytes") << QByteArray(373, '\0')
                               << QByteArray("it has 373 bytes, a menu file has 372");
    QTest::newRow("empty") << QByteArray() << QByteArray("it has 0 bytes, a menu file has 372");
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

void TestRbmTool::checkReportsABadFile()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, reason);
    QVERIFY(WriteFile(Path("bad.rbm"), image));

    const TRun run = RunTool({"check", "menu.rbm", "bad.rbm", "zero.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, "rbmtool: \"bad.rbm\" is not a menu file: " + reason + ".\n");
}

void TestRbmTool::checkReportsEveryBadFileOnItsOwnLine()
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

void TestRbmTool::checkWithCardReportsEachCase_data()
{
    QTest::addColumn<int>("kind"); // of slot 2 of card/top.rbm
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("background");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("report"); // <card> stands for the card's folder

    QTest::newRow("present in other case")
        << int(skFxe) << QByteArray("gp:\\GPMM\\GAME.FXE") << false << 0 << QByteArray();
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
                                              "  slot 2, top: the empty path is not on the card: "
                                              "it does not begin with gp:\\\n");
    QTest::newRow("control code in a path")
        << int(skFxe) << QByteArray("gp:\\a\x07.fxe") << false << 1
        << QByteArray("card/top.rbm\n"
                      "  slot 2, top: gp:\\a\xEF\xBF\xBD.fxe is missing on the card\n");
    QTest::newRow("fixed kind with a stale path")
        << int(skPacrom) << QByteArray("gp:\\gone") << false << 0 << QByteArray();
    QTest::newRow("empty slot with a stale path")
        << int(skNothing) << QByteArray("gp:\\gone") << false << 0 << QByteArray();
    QTest::newRow("a sub-menu leading back is told, not a fault")
        << int(skMenu) << QByteArray("gp:\\menus\\sub.rbm") << false << 0
        << QByteArray("gp:\\menus\\sub.rbm, from slot 2 of card/top.rbm\n"
                      "  slot 1, centre: gp:\\TOP.RBM leads back to card/top.rbm, not followed "
                      "again\n");
    QTest::newRow("a sub-menu that is no menu")
        << int(skMenu) << QByteArray("gp:\\menus\\BROKEN.rbm") << false << 1
        << QByteArray("gp:\\menus\\BROKEN.rbm, from slot 2 of card/top.rbm\n"
                      "  \"<card>/Menus/broken.rbm\" is not a menu file: it has 9 bytes, a "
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

void TestRbmTool::checkWithCardReportsEachCase()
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
    QCOMPARE(run.Out, report.replace("<card>", CardRoot().toUtf8()));
    QCOMPARE(run.Err, QByteArray());
}

// top -> a -> b -> a again; b also leads back to top, and top reaches b a second way.
void TestRbmTool::checkWithCardFollowsTheTreeThroughCycles()
{
    QVERIFY(MakeCard(Path("card")));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\a.rbm", "A"}}, {2, {skMenu, "gp:\\B.RBM", "B"}}}),
                  Path("card/top.rbm"));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\b.rbm", "B"}}}), Path("card/a.rbm"));
    WriteBootMenu(MenuOf({{1, {skMenu, "gp:\\A.RBM", "A"}},
                          {2, {skFxe, "gp:\\b.fxe", "Gone"}},
                          {3, {skMenu, "gp:\\top.rbm", "Top"}}}),
                  Path("card/b.rbm"));

    const TRun run = RunTool({"check", "card/top.rbm", "--card", "card", "zero.rbm"}, Dir->path());

    QCOMPARE(run.Code, 1);
    const QByteArray card = CardRoot().toUtf8();
    QCOMPARE(run.Out,
             "gp:\\b.rbm, from slot 1 of " + card +
                 "/a.rbm\n"
                 "  slot 1, centre: gp:\\A.RBM leads back to " +
                 card +
                 "/a.rbm, not followed "
                 "again\n"
                 "  slot 2, top: gp:\\b.fxe is missing on the card\n"
                 "  slot 3, upper left: gp:\\top.rbm leads back to card/top.rbm, not followed "
                 "again\n");
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmTool::checkWithCardAsJson()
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
    QCOMPARE(report.value("card").toString(), CardRoot());
    const QJsonArray menus = report.value("menus").toArray();
    QCOMPARE(menus.size(), 3);

    const QJsonObject top = menus.at(0).toObject();
    QCOMPARE(top.value("file").toString(), "card/top.rbm");
    QCOMPARE(top.value("ok").toBool(false), true);
    QCOMPARE(top.value("findings").toArray(), QJsonArray());
    QVERIFY(!top.contains("cardPath"));

    const QJsonObject sub = menus.at(1).toObject();
    QCOMPARE(sub.value("file").toString(), CardRoot() + "/SUB.rbm");
    QCOMPARE(sub.value("cardPath").toString(), "gp:\\sub.rbm");
    QCOMPARE(sub.value("reachedFrom").toString(), "card/top.rbm");
    QCOMPARE(sub.value("reachedBySlot").toInt(), 1);
    QCOMPARE(sub.value("ok").toBool(true), false);
    const QJsonArray findings = sub.value("findings").toArray();
    QCOMPARE(findings.size(), 3);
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

void TestRbmTool::showWithCardHasAPresenceColumn()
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

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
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

void TestRbmTool::aCardMustBeAFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("check, missing folder")
        << QStringList{"check", "--card", "no-such-folder", "menu.rbm"}
        << QByteArray("rbmtool: Cannot use \"no-such-folder\" as the card: it is not a folder.\n");
    QTest::newRow("show, a file") << QStringList{"show", "--card", "menu.rbm", "menu.rbm"}
                                  << QByteArray("rbmtool: Cannot use \"menu.rbm\" as the card: it "
                                                "is not a folder.\n");
}

void TestRbmTool::aCardMustBeAFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, message);
}

// Beside the card k\xff lies k\uFFFD, the name that Qt's own conversion makes of it; only that
// one holds the game, so finding it would mean looking in the wrong folder.
void TestRbmTool::theCardFolderIsTakenByItsBytes()
{
    const QByteArray base = QFile::encodeName(Dir->path());
    const QByteArray card = base + "/k\xff";
    QVERIFY(::mkdir(card.constData(), 0755) == 0);
    const auto removeCard = qScopeGuard([&card] {
        ::unlink((card + "/top.rbm").constData());
        ::rmdir(card.constData());
    });
    QVERIFY(MakeCard(Path(QString::fromUtf8("k\uFFFD"))));
    QVERIFY(QFile::exists(Path(QString::fromUtf8("k\uFFFD/GPMM/Game.FXE"))));
    const QByteArray menu = EncodeBootMenu(MenuOf({{1, {skFxe, "gp:\\gpmm\\game.fxe", "Game"}}}));
    const int fd = ::open((card + "/top.rbm").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, menu.constData(), size_t(menu.size())), ssize_t(menu.size()));
    ::close(fd);

    const TRun run = RunToolRaw({"check", "--card", "k\xff", "k\xff/top.rbm"}, Dir->path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Out, QByteArray("k\\xff/top.rbm\n"
                                 "  slot 1, centre: gp:\\gpmm\\game.fxe is missing on the card\n"));
    QCOMPARE(run.Code, 1);
}

void TestRbmTool::unreadableFilesFail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    const QByteArray missing = "no-such-folder/menu.rbm";
    QTest::newRow("show") << QStringList{"show", missing} << "Cannot open \"" + missing + "\"";
    QTest::newRow("show --json") << QStringList{"show", "--json", missing}
                                 << "Cannot open \"" + missing + "\"";
    QTest::newRow("check") << QStringList{"check", missing} << "Cannot open \"" + missing + "\"";
    QTest::newRow("check --card") << QStringList{"check", "--card", ".", missing}
                                  << "Cannot open \"" + missing + "\"";
    QTest::newRow("show --card") << QStringList{"show", "--card", ".", missing}
                                 << "Cannot open \"" + missing + "\"";
    QTest::newRow("build from a missing description")
        << QStringList{"build", "no-such-folder/menu.json", "-o", "out.rbm"}
        << QByteArray("Cannot open \"no-such-folder/menu.json\"");
    QTest::newRow("build into a missing folder")
        << QStringList{"build", "good.json", "-o", "no-such-folder/out.rbm"}
        << QByteArray("Cannot save \"no-such-folder/out.rbm\"");
}

void TestRbmTool::unreadableFilesFail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, message);
    QVERIFY2(run.Err.contains("No such file or directory"), run.Err.constData());
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"good.json", "menu.rbm", "zero.rbm"}));
}

void TestRbmTool::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("no arguments") << QStringList() << QByteArray("No command given.");
    QTest::newRow("only an option") << QStringList{"--json"} << QByteArray("No command given.");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate", "menu.rbm"} << QByteArray("Unknown command \"frobnicate\".");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << QByteArray("Unknown option 'frobnicate'.");
    QTest::newRow("unknown option of show")
        << QStringList{"show", "-x", "menu.rbm"} << QByteArray("Unknown option 'x'.");
    QTest::newRow("-o with show") << QStringList{"show", "-o", "out.rbm", "menu.rbm"}
                                  << QByteArray("Unknown option 'o'.");
    QTest::newRow("--json with check but no card")
        << QStringList{"check", "--json", "menu.rbm"} << QByteArray("check: --json needs --card");
    QTest::newRow("--card twice") << QStringList{"check", "--card", ".", "--card", ".", "menu.rbm"}
                                  << QByteArray("--card given more than once");
    QTest::newRow("--card without a folder") << QStringList{"check", "menu.rbm", "--card"}
                                             << QByteArray("Missing value after '--card'.");
    QTest::newRow("--card with show --json")
        << QStringList{"show", "--json", "--card", ".", "menu.rbm"}
        << QByteArray("--card adds a column to the table");
    QTest::newRow("--card with build")
        << QStringList{"build", "good.json", "-o", "out.rbm", "--card", "."}
        << QByteArray("Unknown option 'card'.");
    QTest::newRow("show without files") << QStringList{"show"} << QByteArray("no menu file given");
    QTest::newRow("show --json without files")
        << QStringList{"show", "--json"} << QByteArray("no menu file given");
    QTest::newRow("check without files")
        << QStringList{"check"} << QByteArray("no menu file given");
    QTest::newRow("build without -o")
        << QStringList{"build", "good.json"} << QByteArray("no menu file to write");
    QTest::newRow("build with -o but no value")
        << QStringList{"build", "good.json", "-o"} << QByteArray("Missing value after '-o'.");
    QTest::newRow("build with -o twice")
        << QStringList{"build", "good.json", "-o", "out.rbm", "-o", "other.rbm"}
        << QByteArray("-o given more than once");
    QTest::newRow("build without description")
        << QStringList{"build", "-o", "out.rbm"} << QByteArray("exactly one menu description");
    QTest::newRow("build with two descriptions")
        << QStringList{"build", "good.json", "good.json", "-o", "out.rbm"}
        << QByteArray("exactly one menu description");
}

void TestRbmTool::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 2);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, message);
    QVERIFY2(run.Err.endsWith(" Try \"rbmtool --help\".\n"), run.Err.constData());
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"good.json", "menu.rbm", "zero.rbm"}));
}

void TestRbmTool::versionIsTheProjectVersion()
{
    const TRun run = RunTool({"--version"});

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, QByteArray("rbmtool " ZIR_PROJECT_VERSION "\n"));
    QVERIFY(QRegularExpression(R"(^rbmtool \d+\.\d+\.\d+\.\d+\n$)")
                .match(QString::fromUtf8(run.Out))
                .hasMatch());
    QCOMPARE(run.Err, QByteArray());
}

void TestRbmTool::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("usage");
    QTest::addColumn<QByteArrayList>("mentions");

    QTest::newRow("--help") << QStringList{"--help"}
                            << QByteArray("Usage: rbmtool [options] command [operands...]\n")
                            << QByteArrayList{"show [--json] FILE...",
                                              "build MENU.json -o OUT.rbm",
                                              "check FILE...",
                                              "new -o OUT.rbm",
                                              "set FILE SLOT KIND [PATH [NAME]]",
                                              "clear FILE SLOT",
                                              "swap FILE A B",
                                              "copy FILE FROM TO",
                                              "options FILE [--smc on|off]",
                                              "--version",
                                              "Exit codes"};
    QTest::newRow("-h") << QStringList{"-h"}
                        << QByteArray("Usage: rbmtool [options] command [operands...]\n")
                        << QByteArrayList{"show", "build", "check"};
    QTest::newRow("show --help") << QStringList{"show", "--help"}
                                 << QByteArray("Usage: rbmtool [options] show FILE...\n")
                                 << QByteArrayList{"--json", "U+FFFD", "standard input",
                                                   "--card <DIR>"};
    QTest::newRow("build --help") << QStringList{"build", "--help"}
                                  << QByteArray(
                                         "Usage: rbmtool [options] build -o OUT.rbm MENU.json\n")
                                  << QByteArrayList{"-o, --output <OUT.rbm>", "standard input",
                                                    "standard output"};
    QTest::newRow("set --help")
        << QStringList{"set", "--help"}
        << QByteArray("Usage: rbmtool [options] set FILE SLOT KIND [PATH [NAME]]\n")
        << QByteArrayList{"Windows-1252", "at most 32", "euroFw", "in place"};
    QTest::newRow("options --help")
        << QStringList{"--help", "options"} << QByteArray("Usage: rbmtool [options] options FILE\n")
        << QByteArrayList{"--smc <on|off>", "--fxe-icons <on|off>", "--boot-gif <on|off>",
                          "only together with the SMC option"};
    QTest::newRow("check -h") << QStringList{"check", "-h"}
                              << QByteArray("Usage: rbmtool [options] check FILE...\n")
                              << QByteArrayList{"Good files print nothing", "standard input",
                                                "--card <DIR>", "--json", "leads back"};
}

void TestRbmTool::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, usage);
    QFETCH(QByteArrayList, mentions);

    const TRun run = RunTool(arguments);

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    QVERIFY2(run.Out.startsWith(usage), run.Out.constData());
    for (const QByteArray &mention : mentions)
        QVERIFY2(run.Out.contains(mention), mention.constData());
    // The command word belongs to the usage line; the list of arguments explains the operands.
    const QByteArray operandList = run.Out.mid(run.Out.indexOf("\nArguments:\n"));
    QVERIFY2(operandList.startsWith("\nArguments:\n"), run.Out.constData());
    const QByteArrayList leftovers{"\n  show ", "\n  build ",   "\n  check ",
                                   "\n  set ",  "\n  options ", "The command."};
    for (const QByteArray &leftover : leftovers)
        QVERIFY2(!operandList.contains(leftover), operandList.constData());
}

QTEST_GUILESS_MAIN(TestRbmTool)
#include "tst_rbmtool.moc"
