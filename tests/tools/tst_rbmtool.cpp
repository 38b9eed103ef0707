// rbmtool as a user runs it, whatever the command: its usage, help and version, its exit codes
// for usage errors and unreadable files, standard input as "-", names passed as bytes, and a card
// that is no folder.

#include "MenuFile.h"
#include "RbmToolFixture.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <unistd.h>

// Runs the built tool as a child process and judges it by exit code, standard output, standard
// error and the files it leaves. Each test with a _data partner is a loop body: the partner fills
// a table, and QtTest calls the test once per row, fetching the columns by name. The commands run
// in a temporary folder that holds menu.rbm and zero.rbm at the start, and tests add further files
// before the run. Where a command must fail, the tests also look for output that should not have
// been written.
class TestRbmTool : public QObject, public TRbmToolFolder
{
    Q_OBJECT

private slots:
    // QtTest calls init before every data row, not just once per test. Rows that change menu.rbm
    // therefore cannot affect later ones, and the exact folder listings below hold whatever order
    // the rows run in.
    void init() { MakeFolder(); }

    void standardInput_data();
    void standardInput();
    void namesArePassedAsBytesAndShownEscaped_data();
    void namesArePassedAsBytesAndShownEscaped();
    void aCardMustBeAFolder_data();
    void aCardMustBeAFolder();
    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void usageErrors_data();
    void usageErrors();
    void exitCodesAreThoseOfTheTable_data();
    void exitCodesAreThoseOfTheTable();
    void versionIsTheProjectVersion();
    void help_data();
    void help();
};

// Feeds the tool either a good menu or input that is one byte short, and expects "<stdin>"
// wherever a file name would stand.
void TestRbmTool::standardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("menuAsInput"); // else 371 zero bytes, no menu file
    QTest::addColumn<int>("code");
    // Compared as a whole, except in the row with four arguments, where the test looks into the
    // output instead and leaves this column unread.
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // The expected table is the one for menu.rbm with its heading changed: the first 8 bytes are
    // the name "menu.rbm", and everything after them must be the same for both sources.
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
    // 371 bytes is one short of the 372 a menu file has, so the size alone decides. The three rows
    // of this kind share one message, whichever command reads the input.
    QTest::newRow("check - of no menu")
        << QStringList{"check", "-"} << false << 1 << QByteArray() << shortInput;
    QTest::newRow("show - of no menu")
        << QStringList{"show", "-"} << false << 1 << QByteArray() << shortInput;
    QTest::newRow("show --json - of no menu")
        << QStringList{"show", "--json", "-"} << false << 1 << QByteArray() << shortInput;
    // The input is a good menu here, so the code 2 comes from the arguments alone. Standard input
    // can be read to its end only once, and a second "-" would find nothing left.
    QTest::newRow("- twice") << QStringList{"check", "-", "-"} << true << 2 << QByteArray()
                             << QByteArray("rbmtool: check: - (standard input) given more than "
                                           "once. Try \"rbmtool --help\".\n");
}

// Compares the error text before the code, so that a failing row shows what the tool said and not
// just a number.
void TestRbmTool::standardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, menuAsInput);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // The menu is read from the test folder and passed through the pipe, so the tool sees the same
    // bytes as it would by opening menu.rbm.
    const QByteArray input = menuAsInput ? ReadFile(Path("menu.rbm")) : QByteArray(371, '\0');

    const TRun run = RunTool(arguments, Dir->path(), input);

    QCOMPARE(run.Err, err);
    QCOMPARE(run.Code, code);
    // The argument count picks out the row "show among files", the only one with four. Another row
    // of four arguments would land in this branch and have its out column ignored.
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
    // Reading "-" must leave nothing behind, neither a file of that name nor a saved copy of the
    // input.
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"menu.rbm", "zero.rbm"}));
}

// Pairs the raw bytes of a file name with the text the tool shows for it. Bytes that are not valid
// UTF-8 and control characters become \x and two hex digits; the rest stays.
void TestRbmTool::namesArePassedAsBytesAndShownEscaped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE.rbm") << QByteArray("\\xff\\xfe.rbm");
    // Only the escape byte 1B is replaced. The "[31m" after it is ordinary text and has no effect
    // on a terminal without that byte.
    QTest::newRow("colour escape")
        << QByteArray("\x1B[31mred.rbm") << QByteArray("\\x1b[31mred.rbm");
    // Two reasons in one name: E9 begins a UTF-8 sequence that 07 does not continue, so it is
    // invalid, while 07 is valid UTF-8 but a control character.
    QTest::newRow("Latin-1 and a bell")
        << QByteArray("caf\xE9\x07.rbm") << QByteArray("caf\\xe9\\x07.rbm");
    // C3 A9 is a valid UTF-8 letter, so it must pass unchanged. This row catches an escape that
    // simply replaces every byte above 7F.
    QTest::newRow("UTF-8 stays") << QByteArray("caf\xC3\xA9.rbm") << QByteArray("caf\xC3\xA9.rbm");
}

// Takes one name through a failing show, then build, show, check, and a JSON round trip. The order
// matters: the first call needs the file to be absent, and the later ones need the file that build
// writes.
void TestRbmTool::namesArePassedAsBytesAndShownEscaped()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));
    // Built from bytes and not from a QString, because a QString would already have lost the
    // invalid ones. The guard below refers to this variable, so it must be declared before the
    // guard and outlive it.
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
    // Asks the system directly with the raw bytes, since QFile::exists takes a QString and cannot
    // express every name in the table.
    QCOMPARE(::access(native.constData(), F_OK), 0); // exactly those bytes, no other file
    // For the name FF FE ".rbm" each bad byte becomes U+FFFD, so converting back gives other bytes
    // and a file of that name must not exist. For valid UTF-8 the round trip is exact, and the
    // check is skipped because that file is the one just built.
    const QString lossy = QString::fromUtf8(name);   // what a lossy conversion would have written
    if (lossy.toUtf8() != name)
        QVERIFY(!QFile::exists(Path(lossy)));

    const TRun table = RunToolRaw({"show", name}, Dir->path());
    QCOMPARE(table.Code, 0);
    // The table's heading uses the same escaped form as the error message. Reading lines with
    // value() yields an empty array when the output is too short, so the comparison fails and the
    // test does not crash.
    QCOMPARE(Lines(table.Out).value(0), shown);
    // The whole output is searched, so a raw control byte outside the heading is caught as well.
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
    // Comparing all 372 bytes shows that only slot 1 came through the round trip and that nothing
    // of the odd name leaked into the menu.
    QByteArray expected(372, '\0');
    expected[3] = 7; // slot 1: Explorer
    QCOMPARE(ReadFile(Path("copy.rbm")), expected);
}

// One path does not exist and the other is a file. Both must give the same message, so the tool
// has to ask for a folder and not merely for something that exists.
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

// The menu named is readable, so the failure can come only from the card. Empty output shows that
// no table is printed before the card is refused.
void TestRbmTool::aCardMustBeAFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, message);
}

// The message column holds only the part that names the file and the action. The system's reason
// is the same for all rows and is checked in the test.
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
    // Here the description is readable and the output's folder is missing, so the message must say
    // "save" and name the output, not the input.
    QTest::newRow("build into a missing folder")
        << QStringList{"build", "good.json", "-o", "no-such-folder/out.rbm"}
        << QByteArray("Cannot save \"no-such-folder/out.rbm\"");
}

// Expects code 1, no output and one error line with the system's reason.
void TestRbmTool::unreadableFilesFail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // Needed by the row that builds into a missing folder: without a good description the build
    // would fail earlier, for another reason.
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, message);
    QVERIFY2(run.Err.contains("No such file or directory"), run.Err.constData());
    // No out.rbm may appear, not even an empty one, when the description could not be read.
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"good.json", "menu.rbm", "zero.rbm"}));
}

// Each row breaks one rule of the command line. The message is a fragment that the single error
// line must hold.
void TestRbmTool::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("no arguments") << QStringList() << QByteArray("No command given.");
    // --json is a known option, so what is reported is the missing command. The row "unknown
    // option" has no command either, yet there the option is reported first.
    QTest::newRow("only an option") << QStringList{"--json"} << QByteArray("No command given.");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate", "menu.rbm"} << QByteArray("Unknown command \"frobnicate\".");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << QByteArray("Unknown option 'frobnicate'.");
    QTest::newRow("unknown option of show")
        << QStringList{"show", "-x", "menu.rbm"} << QByteArray("Unknown option 'x'.");
    // The options belong to the commands: build takes -o, but show must refuse it as unknown. The
    // row "--card with build" shows the same for --card.
    QTest::newRow("-o with show") << QStringList{"show", "-o", "out.rbm", "menu.rbm"}
                                  << QByteArray("Unknown option 'o'.");
    QTest::newRow("--json with check but no card")
        << QStringList{"check", "--json", "menu.rbm"} << QByteArray("check: --json needs --card");
    QTest::newRow("--card twice") << QStringList{"check", "--card", ".", "--card", ".", "menu.rbm"}
                                  << QByteArray("--card given more than once");
    // The option has to come last. With a word after it, that word would be taken as the folder.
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

// Expects code 2, which sets wrong usage apart from the code 1 of bad input, and a closing hint to
// the help.
void TestRbmTool::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // With a readable description in place, the build rows can fail only through their arguments.
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 2);
    QCOMPARE(run.Out, QByteArray());
    VerifyOneErrorLine(run, message);
    QVERIFY2(run.Err.endsWith(" Try \"rbmtool --help\".\n"), run.Err.constData());
    // Neither out.rbm nor other.rbm may exist: the arguments are judged before anything is
    // written.
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"good.json", "menu.rbm", "zero.rbm"}));
}

// The manual's table of exit codes, clause by clause. The files named are made by the test: see
// there. A card without room for a game needs a small file system; tst_rbmtool_add shows it on a
// FAT card.
void TestRbmTool::exitCodesAreThoseOfTheTable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");

    // 0: done: every file shown, written or found to be a menu file.
    QTest::newRow("0: show") << QStringList{"show", "menu.rbm", "zero.rbm"} << 0;
    QTest::newRow("0: show --json") << QStringList{"show", "--json", "menu.rbm"} << 0;
    // The same two menus give code 1 under check --card below. To show, a missing target is
    // something to display; to check, it is a failure.
    QTest::newRow("0: show --card, whatever the card lacks")
        << QStringList{"show", "--card", "card", "card/missing.rbm", "card/nogif.rbm"} << 0;
    QTest::newRow("0: build") << QStringList{"build", "good.json", "-o", "out.rbm"} << 0;
    QTest::newRow("0: check") << QStringList{"check", "menu.rbm", "zero.rbm"} << 0;
    QTest::newRow("0: check --card, all there")
        << QStringList{"check", "--card", "card", "card/ok.rbm"} << 0;
    // Slot 1 of back.rbm names gp:\BACK.RBM, which is the menu itself in other letter case. The
    // check must find it and come to an end without following the circle forever.
    QTest::newRow("0: check --card, a sub-menu leading back")
        << QStringList{"check", "--card", "card", "card/back.rbm"} << 0;
    QTest::newRow("0: new") << QStringList{"new", "-o", "new.rbm"} << 0;
    QTest::newRow("0: set") << QStringList{"set", "menu.rbm", "2", "fxe", "gp:\\a.fxe"} << 0;
    // The same command with --strict is a row under code 1, so the pair pins down what that option
    // changes.
    QTest::newRow("0: set, a path outside gp:\\ only warned of")
        << QStringList{"set", "menu.rbm", "2", "fxe", "/GPMM/GAME1.FXE"} << 0;
    QTest::newRow("0: clear") << QStringList{"clear", "menu.rbm", "1"} << 0;
    QTest::newRow("0: swap") << QStringList{"swap", "menu.rbm", "1", "2"} << 0;
    QTest::newRow("0: copy") << QStringList{"copy", "menu.rbm", "1", "2"} << 0;
    QTest::newRow("0: options") << QStringList{"options", "menu.rbm", "--smc", "off"} << 0;
    QTest::newRow("0: add") << QStringList{"add",        "card/ok.rbm", "2",
                                           "tetris.fxe", "--card",      "card"}
                            << 0;

    // 1: bad input.
    QTest::newRow("1: a file that cannot be read") << QStringList{"show", "none.rbm"} << 1;
    QTest::newRow("1: a file that is no menu file") << QStringList{"check", "notes.txt"} << 1;
    QTest::newRow("1: a refused JSON description")
        << QStringList{"build", "bad.json", "-o", "out.rbm"} << 1;
    QTest::newRow("1: a JSON option the file cannot hold")
        << QStringList{"build", "icons.json", "-o", "out.rbm"} << 1;
    // "gp:\" has 4 characters and 29 more make 33, one above the limit of 32 that the help of set
    // mentions.
    QTest::newRow("1: a text the file cannot hold")
        << QStringList{"set", "menu.rbm", "2", "fxe", "gp:\\" + QString(29, u'x')} << 1;
    QTest::newRow("1: an option the file cannot hold")
        << QStringList{"options", "zero.rbm", "--fxe-icons", "on"} << 1;
    QTest::newRow("1: a failed write") << QStringList{"set", "read-only.rbm", "2", "explorer"} << 1;
    QTest::newRow("1: a card folder that is no folder")
        << QStringList{"show", "--card", "notes.txt", "menu.rbm"} << 1;
    QTest::newRow("1: check --card, a target missing")
        << QStringList{"check", "--card", "card", "card/missing.rbm"} << 1;
    QTest::newRow("1: check --card, a target not gp:\\")
        << QStringList{"check", "--card", "card", "card/notgp.rbm"} << 1;
    QTest::newRow("1: check --card, the background picture missing")
        << QStringList{"check", "--card", "card", "card/nogif.rbm"} << 1;
    QTest::newRow("1: check --card, a sub-menu that cannot be read")
        << QStringList{"check", "--card", "card", "card/broken.rbm"} << 1;
    QTest::newRow("1: set --strict, a path outside gp:\\")
        << QStringList{"set", "--strict", "menu.rbm", "2", "fxe", "/GPMM/GAME1.FXE"} << 1;
    QTest::newRow("1: add, a game no slot boots")
        << QStringList{"add", "card/ok.rbm", "2", "notes.txt", "--card", "card"} << 1;
    QTest::newRow("1: add, a --to folder the card lacks")
        << QStringList{"add",    "card/ok.rbm", "2",    "tetris.fxe",
                       "--card", "card",        "--to", "gp:\\none"}
        << 1;
    QTest::newRow("1: add, a file of the copy's name with other bytes")
        << QStringList{"add", "card/ok.rbm", "2", "other/GAME.FXE", "--card", "card"} << 1;

    // 2: wrong usage.
    QTest::newRow("2: no command") << QStringList{} << 2;
    QTest::newRow("2: an unknown command") << QStringList{"frobnicate", "menu.rbm"} << 2;
    QTest::newRow("2: an unknown option") << QStringList{"show", "--frobnicate", "menu.rbm"} << 2;
    QTest::newRow("2: a missing operand") << QStringList{"set", "menu.rbm", "2"} << 2;
    QTest::newRow("2: build without -o") << QStringList{"build", "good.json"} << 2;
    QTest::newRow("2: new without -o") << QStringList{"new"} << 2;
    QTest::newRow("2: a slot that is not 1 to 9")
        << QStringList{"set", "menu.rbm", "10", "explorer"} << 2;
    // The word "game" is wrong usage on the command line, code 2, but inside bad.json it is bad
    // input, code 1.
    QTest::newRow("2: an unknown kind word") << QStringList{"set", "menu.rbm", "2", "game"} << 2;
}

// Makes the files of all rows before each run, so a row can name whichever it needs. Only the code
// is compared here; the wording of messages is left to the other tests.
void TestRbmTool::exitCodesAreThoseOfTheTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    // The card folder has to exist before the menus below are written into it.
    QVERIFY(MakeCard(Path("card")));
    const auto menu = [this](const QString &name, const TBootMenu &content) {
        WriteBootMenu(content, Path(name));
    };
    menu("card/ok.rbm", MenuOf({{1, {skFxe, "gp:\\gpmm\\game.fxe", "Game"}}}));
    menu("card/missing.rbm", MenuOf({{1, {skFxe, "gp:\\gone.fxe", "Gone"}}}));
    menu("card/notgp.rbm", MenuOf({{1, {skFxe, "c:\\game.fxe", "Game"}}}));
    // No slot is filled, so the background picture is the only thing that check can miss.
    menu("card/nogif.rbm", MenuOf({}, true));
    menu("card/back.rbm", MenuOf({{1, {skMenu, "gp:\\BACK.RBM", "Back"}}}));
    // This menu file is itself good. The failure the row expects comes from the sub-menu that its
    // slot 1 points to.
    menu("card/broken.rbm", MenuOf({{1, {skMenu, "gp:\\menus\\broken.rbm", "Broken"}}}));
    menu("read-only.rbm", TBootMenu());
    // Only the owner's right to read remains, so set can load the menu and fails when it writes it
    // back.
    QVERIFY(QFile::setPermissions(Path("read-only.rbm"), QFile::ReadOwner));
    QVERIFY(WriteFile(Path("notes.txt"), "not a menu\n"));
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));
    QVERIFY(WriteFile(Path("bad.json"), JsonWithSlot(1, R"({"kind": "game"})")));
    QVERIFY(WriteFile(Path("icons.json"), R"({"loadFxeIcons": true})"));
    // Plain text is enough: add accepts this file, so the row does not depend on a real program.
    QVERIFY(WriteFile(Path("tetris.fxe"), "another program"));
    QVERIFY(QDir(Dir->path()).mkdir("other"));
    // Has the name of the card's game.fxe in other letter case and different contents, so add must
    // refuse and not replace the game already there.
    QVERIFY(WriteFile(Path("other/GAME.FXE"), "other bytes"));

    const TRun run = RunTool(arguments, Dir->path());

    // Passes the tool's error text along, because a wrong number alone would not tell which clause
    // of the table failed.
    QVERIFY2(run.Code == code, run.Err.constData());
}

void TestRbmTool::versionIsTheProjectVersion()
{
    const TRun run = RunTool({"--version"});

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Out, QByteArray("rbmtool " ZIR_PROJECT_VERSION "\n"));
    // The comparison above takes both sides from the build's version, so it would also pass with
    // an empty or shortened one. The pattern demands four numbers with dots between.
    QVERIFY(QRegularExpression(R"(^rbmtool \d+\.\d+\.\d+\.\d+\n$)")
                .match(QString::fromUtf8(run.Out))
                .hasMatch());
    QCOMPARE(run.Err, QByteArray());
}

// Help is asked for in both spellings, before and after the command word. Each row gives the exact
// start of the output and phrases that must occur somewhere in it.
void TestRbmTool::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("usage");
    // A phrase is searched byte for byte, so it must stand on one line of the output: one broken
    // by a line wrap would not be found.
    QTest::addColumn<QByteArrayList>("mentions");

    QTest::newRow("--help") << QStringList{"--help"}
                            << QByteArray("Usage: rbmtool [options] command [operands...]\n")
                            << QByteArrayList{"show [--json] FILE...",
                                              "build MENU.json -o OUT.rbm",
                                              "check FILE...",
                                              "new -o OUT.rbm",
                                              "set [--strict] FILE SLOT KIND [PATH [NAME]]",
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
        << QByteArrayList{"Windows-1252", "at most 32", "euroFw",
                          "in place",     "--strict",   "Euro Fw"};
    // The first "options" in the usage line is the parser's placeholder and the second is the
    // command. This row also puts --help before the command word.
    QTest::newRow("options --help")
        << QStringList{"--help", "options"} << QByteArray("Usage: rbmtool [options] options FILE\n")
        << QByteArrayList{"--smc <on|off>", "--fxe-icons <on|off>", "--boot-gif <on|off>",
                          "only together with the SMC option"};
    QTest::newRow("check -h") << QStringList{"check", "-h"}
                              << QByteArray("Usage: rbmtool [options] check FILE...\n")
                              << QByteArrayList{"Good files print nothing", "standard input",
                                                "--card <DIR>", "--json", "links back"};
}

// Runs without a test folder, as help needs no files, and expects it on standard output with code
// 0.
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
    // Without the heading, indexOf gives -1 and mid returns the whole text, which starts with
    // "Usage:". This check then fails, so the search below cannot pass on the wrong section.
    QVERIFY2(operandList.startsWith("\nArguments:\n"), run.Out.constData());
    // The line break and two spaces match a command word only where it heads an entry of the list,
    // not where a sentence mentions it.
    const QByteArrayList leftovers{"\n  show ", "\n  build ",   "\n  check ",
                                   "\n  set ",  "\n  options ", "The command."};
    for (const QByteArray &leftover : leftovers)
        QVERIFY2(!operandList.contains(leftover), operandList.constData());
}

// Uses a QCoreApplication, so the tests run without a display. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestRbmTool)
#include "tst_rbmtool.moc"
