// rbmtool build, run as a user runs it: a menu description, from a file or standard input,
// written as a menu file or to standard output; refused descriptions and targets write nothing.

#include "RbmToolFixture.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Runs rbmtool build on JSON descriptions and holds the exit code, the output streams and the
// bytes left on disk against expected values. Qt Test pairs a test with the function of the same
// name ending in _data and repeats it for each row, calling init before each run, so the exact
// folder listings see no leftovers. The offsets follow from the file layout: three option bytes,
// nine kind bytes, nine paths of 32 bytes from 12 and nine names of 8 bytes from 300, together 372
// bytes.
class TestRbmToolBuild : public QObject, public TRbmToolFolder
{
    Q_OBJECT

private slots:
    void init() { MakeFolder(); }

    void buildFromShownJsonGivesTheSameBytes();
    void buildWritesTheDescribedBytes_data();
    void buildWritesTheDescribedBytes();
    void buildTakesWhatIsLeftOutAsInANewMenu_data();
    void buildTakesWhatIsLeftOutAsInANewMenu();
    void buildRefusesAndWritesNothing_data();
    void buildRefusesAndWritesNothing();
    void buildRefusesWhatOnlyTheSmcOptionCarries_data();
    void buildRefusesWhatOnlyTheSmcOptionCarries();
    void buildWritesToStandardOutput_data();
    void buildWritesToStandardOutput();
    void buildWritesOnlyRegularFiles_data();
    void buildWritesOnlyRegularFiles();
    void buildFromANamedPipeIsRefusedAtOnce();
};

// A round trip: show prints menu.rbm as JSON, build turns that text back into a file, and the two
// files must match byte for byte. A failure can therefore lie on either side.
void TestRbmToolBuild::buildFromShownJsonGivesTheSameBytes()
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

void TestRbmToolBuild::buildWritesTheDescribedBytes_data()
{
    QTest::addColumn<bool>("fromInput");

    QTest::newRow("from a file") << false;
    QTest::newRow("from standard input") << true;
}

// The same description goes in by file and by standard input and must give the same bytes. For
// slot n the kind is at 2 + n, the path at 12 + 32 * (n - 1) and the name at 300 + 8 * (n - 1).
void TestRbmToolBuild::buildWritesTheDescribedBytes()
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
    // SMC and icons options on, background off. Entries without "slot" count by position, so the
    // kinds of slots 1 to 9 come out as 0 to 7 and then 0 again. The length 12 is given because a
    // literal holding zero bytes would otherwise end at the first of them.
    QCOMPARE(bytes.left(12), QByteArray("\1\1\0\0\1\2\3\4\5\6\7\0", 12));
    QCOMPARE(bytes.mid(12, 32), QByteArray(32, '\0'));
    // Slot 2 starts at 12 + 32 = 44. The path has exactly 32 characters, so it fills its field and
    // no zero byte ends it.
    QCOMPARE(bytes.mid(44, 32), QByteArray("gp:\\gpmm\\the-path-of-32-byte.fxe"));
    QCOMPARE(bytes.mid(76, 32), QByteArray("gp:\\x.bin").leftJustified(32, '\0'));
    // In the UTF-8 description ü takes two bytes; in the menu file it is the single byte FC, and
    // zeros fill the rest of the field.
    QCOMPARE(bytes.mid(108, 32), QByteArray("gp:\\men\xFC.rbm").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(140, 128), QByteArray(128, '\0'));
    // Slot 9 is of kind "nothing", yet the path and name given for it are stored: at 12 + 8 * 32 =
    // 268 here and at 300 + 8 * 8 = 364 below.
    QCOMPARE(bytes.mid(268, 32), QByteArray("kept").leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(300, 8), QByteArray(8, '\0'));
    QCOMPARE(bytes.mid(308, 8), QByteArray("Eight888"));
    QCOMPARE(bytes.mid(316, 8), QByteArray(8, '\0'));
    QCOMPARE(bytes.mid(324, 8), QByteArray("Men\xFC\0\0\0\0", 8));
    QCOMPARE(bytes.mid(332, 32), QByteArray(32, '\0'));
    QCOMPARE(bytes.mid(364, 8), QByteArray("kept too"));
}

void TestRbmToolBuild::buildTakesWhatIsLeftOutAsInANewMenu_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("head"); // the options and kinds, offsets 0 to 11
    QTest::addColumn<QByteArray>("path"); // the path of slot 4, offsets 108 to 139
    QTest::addColumn<QByteArray>("name"); // the name of slot 4, offsets 324 to 331

    QTest::newRow("nothing given")
        << QByteArray("{}") << QByteArray(12, '\0') << QByteArray(32, '\0') << QByteArray(8, '\0');
    // The only entry is for slot 4, so it must give its number: by position it would be slot 1.
    // Its kind goes to offset 6, its path to 108 and its name to 324.
    QTest::newRow("one option and one slot") << QByteArray(R"({"initSmcOnBoot": true, "slots": [
               {"slot": 4, "kind": "fxe", "path": "gp:\\a.fxe", "name": "A"}]})")
                                             << QByteArray("\1\0\0\0\0\0\1\0\0\0\0\0", 12)
                                             << QByteArray("gp:\\a.fxe").leftJustified(32, '\0')
                                             << QByteArray("A").leftJustified(8, '\0');
}

// A script describes only what it needs; everything else is as in a new menu.
void TestRbmToolBuild::buildTakesWhatIsLeftOutAsInANewMenu()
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
    // All the rest has to be zero: the paths of slots 1 to 3 here, then from 140 the paths of
    // slots 5 to 9 and the names of slots 1 to 3 (160 + 24 = 184), and last the names of slots 5
    // to 9.
    QCOMPARE(bytes.mid(12, 96), QByteArray(96, '\0'));
    QCOMPARE(bytes.mid(108, 32), path);
    QCOMPARE(bytes.mid(140, 184), QByteArray(184, '\0'));
    QCOMPARE(bytes.mid(324, 8), name);
    QCOMPARE(bytes.mid(332), QByteArray(40, '\0'));
}

void TestRbmToolBuild::buildRefusesAndWritesNothing_data()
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
    // An ordinary literal, not a raw one, because the two UTF-8 bytes of U+03A9 are written as
    // escapes. Unlike ü, this character is refused.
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
    // Inserting at 1 puts the field just behind the opening brace. The key "file" is a known one,
    // so the expected reason is about its type and not about an unknown field.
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
    // The first entry names slot 2; the second gives no number and so takes its position, which is
    // also 2.
    QTest::newRow("slot described twice")
        << QByteArray(R"({"slots": [{"slot": 2, "kind": "fxe"}, {"kind": "bin"}]})")
        << QByteArray(R"(slot 2: given twice, by entries 1 and 2 of "slots")");
}

// A refusal must leave the target alone: the same bad description is built once onto a new name
// and once onto an existing menu.
void TestRbmToolBuild::buildRefusesAndWritesNothing()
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

void TestRbmToolBuild::buildRefusesWhatOnlyTheSmcOptionCarries_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("message");

    const QByteArray icons = "rbmtool: build: \"loadFxeIcons\" on takes effect only with the SMC "
                             "option; add \"initSmcOnBoot\": true. Nothing was written.\n";
    const QByteArray background = "rbmtool: build: \"loadBootGif\" on takes effect only with the "
                                  "SMC option; add \"initSmcOnBoot\": true. Nothing was written.\n";
    QTest::newRow("icons, the SMC option left out")
        << QByteArray(R"({"loadFxeIcons": true})") << "x.rbm" << icons;
    QTest::newRow("icons, the SMC option off")
        << QByteArray(R"({"initSmcOnBoot": false, "loadFxeIcons": true})") << "x.rbm" << icons;
    QTest::newRow("background") << QByteArray(R"({"loadBootGif": true})") << "x.rbm" << background;
    QTest::newRow("both") << QByteArray(R"({"loadFxeIcons": true, "loadBootGif": true})") << "x.rbm"
                          << icons;
    QTest::newRow("to standard output")
        << QByteArray(R"({"loadBootGif": true, "slots": []})") << "-" << background;
}

// The file would hold a 0 there, as "options --fxe-icons on" without the SMC option would: both
// refuse alike.
void TestRbmToolBuild::buildRefusesWhatOnlyTheSmcOptionCarries()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, output);
    QFETCH(QByteArray, message);

    const TRun run = RunTool({"build", "-", "-o", output}, Dir->path(), json);

    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, message);
    // The description came by standard input, so the folder holds just its two starting files. In
    // the row with "-" this also shows that no file of that name was made.
    QCOMPARE(EntriesOf(Dir->path()), QStringList({"menu.rbm", "zero.rbm"}));
    // The same menu with the SMC option is built.
    QJsonObject menu = QJsonDocument::fromJson(json).object();
    // insert replaces a value already there, as in the row with the option off, and adds it
    // otherwise. The build that follows shows that the SMC option was all that stood in the way.
    menu.insert("initSmcOnBoot", true);
    const TRun withSmc =
        RunTool({"build", "-", "-o", "x.rbm"}, Dir->path(), QJsonDocument(menu).toJson());
    QCOMPARE(withSmc.Code, 0);
    QCOMPARE(ReadFile(Path("x.rbm")).at(0), '\1');
}

void TestRbmToolBuild::buildWritesToStandardOutput_data()
{
    QTest::addColumn<bool>("fromInput");

    QTest::newRow("from a file") << false;
    QTest::newRow("from standard input") << true;
}

void TestRbmToolBuild::buildWritesToStandardOutput()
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

void TestRbmToolBuild::buildWritesOnlyRegularFiles_data()
{
    QTest::addColumn<int>("type"); // the node's S_IF... type
    QTest::addColumn<bool>("viaLink");

    QTest::newRow("FIFO") << int(S_IFIFO) << false;
    QTest::newRow("socket through a link") << int(S_IFSOCK) << true;
    QTest::newRow("character device") << int(S_IFCHR) << false;
    QTest::newRow("character device through a link") << int(S_IFCHR) << true;
}

// The target is refused for what it is, directly or through a link. Opening a FIFO for writing
// could wait for a reader, and a save that replaces its target would turn the node into a regular
// file.
void TestRbmToolBuild::buildWritesOnlyRegularFiles()
{
    QFETCH(int, type);
    QFETCH(bool, viaLink);
    QVERIFY(WriteFile(Path("good.json"), JsonWithSlot(1, R"({"kind": "explorer"})")));
    const QByteArray node = QFile::encodeName(Path("node"));
    int made = 0;
    if (type == S_IFSOCK) {
        // Binding creates the socket's node in the file system, and it stays there after the
        // descriptor is closed. The zeroed address and the limit of one less than the array keep
        // the name terminated.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, node.constData(), sizeof address.sun_path - 1);
        made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
    } else {
        made = ::mknod(node.constData(), mode_t(type) | 0666, type == S_IFCHR ? makedev(1, 3) : 0);
    }
    // Making a device node needs a privilege, so for an ordinary user those rows are skipped
    // instead of failing.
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
    // lstat does not follow links and so looks at the node itself. Its type must be what it was
    // before the run.
    QCOMPARE(::lstat(node.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & S_IFMT), type);
}

// A pipe without a writer would keep a plain read waiting for ever.
void TestRbmToolBuild::buildFromANamedPipeIsRefusedAtOnce()
{
    QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.json")).constData(), 0600), 0);

    // No writer opens this pipe, so the run comes back only if the tool notices the type without
    // waiting for data.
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

// This main creates a QCoreApplication, so the tests run without a display. The moc file is
// included after it because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRbmToolBuild)
#include "tst_rbmtool_build.moc"
