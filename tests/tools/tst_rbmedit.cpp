// The commands of rbmtool that change one menu file in place, run as a user runs them. Every row
// starts from the same menu file, written out byte by byte below, and names the bytes that the
// command changes, or the refusal that leaves the file as it was.

#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A run of bytes at an offset of the menu file.
struct TPatch
{
    // Counted from the start of the file, from 0.
    int Offset;
    QByteArray Bytes;
};
using TPatches = QList<TPatch>;

// A text field: the text, then zeros up to its width.
QByteArray Field(const QByteArray &text, int width)
{
    // The last argument cuts a longer text, so the result has exactly the given width and a patch
    // made from it cannot shift the bytes behind it.
    return text.leftJustified(width, '\0', true);
}

// The menu every row starts from. Options: SMC on, icons off, background on. Slot 1 FXE
// "gp:\gpmm\café.fxe" named "Café€" (Windows-1252 E9 and 80), slot 3 BIN "gp:\bin\two.bin"
// "Two", slot 5 Pacrom that still carries "gp:\kept" "Kept", slot 8 RBM "gp:\menus\more.rbm"
// "More", slot 9 Explorer; the others Nothing.
QByteArray BaseBytes()
{
    // Slot n has its kind at byte 2 + n, its path at 12 + 32 * (n - 1) and its name at 300 + 8 *
    // (n - 1). Slot 5 is therefore at 7, 140 and 332. The offsets in the tables below follow from
    // this.
    QByteArray bytes(372, '\0');
    // The length 12 is given because the bytes contain zeros, at the first of which a plain string
    // would end.
    bytes.replace(0, 12,
                  QByteArray("\1\0\1"
                             "\1\0\2\0\5\0\0\3\7",
                             12));
    bytes.replace(12, 32, Field("gp:\\gpmm\\caf\xE9.fxe", 32));
    bytes.replace(76, 32, Field("gp:\\bin\\two.bin", 32));
    // Slot 5 boots no file but has texts all the same, so the rows can tell a command that keeps
    // them from one that empties them.
    bytes.replace(140, 32, Field("gp:\\kept", 32));
    bytes.replace(236, 32, Field("gp:\\menus\\more.rbm", 32));
    bytes.replace(300, 8, Field("Caf\xE9\x80", 8));
    bytes.replace(316, 8, Field("Two", 8));
    bytes.replace(332, 8, Field("Kept", 8));
    bytes.replace(356, 8, Field("More", 8));
    return bytes;
}

// A menu file from elsewhere that holds bytes its menu does not show: the icons and background
// bytes set while the SMC byte is not, text after the terminating zero of paths and names (of
// slots that boot a file, of slots that do not, and of empty ones), and a path that fills its
// field. Slots as in BaseBytes, slot 7 (Nothing) with that full path.
QByteArray OddBytes()
{
    QByteArray bytes = BaseBytes();
    // Icons and background are set without the SMC option that they depend on, a state that the
    // options command refuses to create for the icons.
    bytes.replace(0, 3, QByteArray("\0\1\1", 3));
    // Length 22 is 17 for the path, 1 for the zero and 4 for "junk". The same count gives 18 for
    // slot 3 and 12 for slot 5.
    bytes.replace(12, 32, Field(QByteArray("gp:\\gpmm\\caf\xE9.fxe\0junk", 22), 32));
    bytes.replace(44, 32, Field(QByteArray("\0hidden", 7), 32));
    bytes.replace(76, 32, Field(QByteArray("gp:\\bin\\two.bin\0xy", 18), 32));
    bytes.replace(140, 32, Field(QByteArray("gp:\\kept\0old", 12), 32));
    // Exactly 32 bytes, so no terminating zero follows and the next field begins right behind the
    // path.
    bytes.replace(204, 32, QByteArray("gp:\\a-path-that-fills-32-bytes.x"));
    bytes.replace(300, 8, QByteArray("Caf\xE9\x80\0Z\0", 8));
    // The leading zero makes the name of slot 2 read as empty, while the seven bytes after it are
    // not zero.
    bytes.replace(308, 8, QByteArray("\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
    bytes.replace(316, 8, QByteArray("Two\0\1\2\3\4", 8));
    return bytes;
}

QByteArray Patched(QByteArray bytes, const TPatches &patches)
{
    // Each patch replaces as many bytes as it brings, so the size stays at 372 and later offsets
    // still hold. A patch with empty Bytes changes nothing.
    for (const TPatch &patch : patches)
        bytes.replace(patch.Offset, patch.Bytes.size(), patch.Bytes);
    return bytes;
}

// What stands at the place of the file that the command is given.
enum TTarget
{
    MenuFile,   // the menu file above, "menu.rbm"
    ReadOnly,   // the same without any write permission: refused for root too
    HardLinked, // the same with a second name, "other.rbm", which a replacement would split
};

} // namespace

// Lets the types travel through the columns of a QtTest table. The macro has to stand outside any
// namespace, though the types themselves are in one.
Q_DECLARE_METATYPE(TPatches)
Q_DECLARE_METATYPE(TTarget)

class TestRbmEdit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every row, so no row sees what an earlier one wrote.
    void init();

    void newCommand_data();
    void newCommand();
    void setCommand_data();
    void setCommand();
    void clearCommand_data();
    void clearCommand();
    void swapCommand_data();
    void swapCommand();
    void copyCommand_data();
    void copyCommand();
    void optionsCommand_data();
    void optionsCommand();
    void editsKeepEveryOtherByte_data();
    void editsKeepEveryOtherByte();
    void percentSignsStayInMessages_data();
    void percentSignsStayInMessages();

private:
    // The columns of every command's table.
    static void AddColumns();
    // The arguments must begin with the command, which names the rows, and must aim at menu.rbm,
    // the file that RunRow prepares.
    static void AddUnwritableRows(const QStringList &arguments);
    static void AddCommonRefusals(const QString &command, const QStringList &operands,
                                  bool slotFirst);
    // Prepares the target, runs the row and checks the written bytes, or the refusal and that
    // the file and its folder are as they were.
    void RunRow();

    // Replaced in init(), which also removes the previous row's folder. Path() needs it to be set.
    std::unique_ptr<QTemporaryDir> Dir;
    QString Path(const QString &name) const { return Dir->filePath(name); }
};

void TestRbmEdit::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    QVERIFY(WriteFile(Path("menu.rbm"), BaseBytes()));
    // 11 bytes with the line break, the number that the refusal of this file quotes.
    QVERIFY(WriteFile(Path("notes.txt"), "not a menu\n"));
}

void TestRbmEdit::AddColumns()
{
    // The order of the columns is the order in which the rows below stream their values, and
    // RunRow fetches them by these names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TTarget>("target");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message"); // a fragment of the one error line; empty for none
    QTest::addColumn<TPatches>("patches");   // the bytes of menu.rbm that change
}

// A file that cannot be written, for every user alike: the old file stays whole.
void TestRbmEdit::AddUnwritableRows(const QStringList &arguments)
{
    const QString name = arguments.first();
    // The arguments are valid, so the failure comes from the file alone and the exit code is 1.
    // Mistakes in the command line itself give 2.
    QTest::addRow("%s: read-only file", qPrintable(name))
        << arguments << ReadOnly << 1 << QByteArray("Permission denied") << TPatches();
    // Saving puts a new file in place of the old one, which would leave other.rbm with the old
    // menu. The command refuses instead.
    QTest::addRow("%s: file with two names", qPrintable(name))
        << arguments << HardLinked << 1 << QByteArray("has 2 names") << TPatches();
}

// What every command that changes a file refuses. operands follow FILE; with slotFirst, the
// first of them is a slot.
void TestRbmEdit::AddCommonRefusals(const QString &command, const QStringList &operands,
                                    bool slotFirst)
{
    // Kept for the whole function: every row's name is formatted from it.
    const QByteArray commandName = command.toUtf8();
    // Points into commandName and is valid as long as that is.
    const char *name = commandName.constData();
    // The path is relative and is resolved in the scratch folder, where the tool is run.
    QTest::addRow("%s: missing file", name)
        << (QStringList{command, "no-such-folder/menu.rbm"} + operands) << MenuFile << 1
        << QByteArray("Cannot open \"no-such-folder/menu.rbm\": No such file or directory")
        << TPatches();
    QTest::addRow("%s: not a menu file", name)
        << (QStringList{command, "notes.txt"} + operands) << MenuFile << 1
        << QByteArray("\"notes.txt\" is not a menu file: it has 11 bytes") << TPatches();
    QTest::addRow("%s: standard input", name)
        << (QStringList{command, "-"} + operands) << MenuFile << 2
        << QByteArray("standard input (-) has none") << TPatches();
    // The command word itself is not counted as an operand.
    QTest::addRow("%s: no operands", name)
        << QStringList{command} << MenuFile << 2 << QByteArray("0 operands given") << TPatches();
    // The fragment leaves out the number, which differs between the commands: with the extra 1,
    // clear gets 3 operands and set gets 6.
    QTest::addRow("%s: one operand too many", name)
        << (QStringList{command, "menu.rbm"} + operands + QStringList{"1"}) << MenuFile << 2
        << QByteArray("operands given; it takes") << TPatches();
    // The rows below overwrite the first operand, which for the options command would be an
    // option.
    if (!slotFirst)
        return;
    // 0 and 10 lie just outside the range. +3 is a number to a plain conversion but still no slot
    // here.
    for (const char *slot : {"0", "10", "x", "+3"}) {
        // A fresh copy for each row, so the caller's operands stay as they are and just the slot
        // differs.
        QStringList wrong = operands;
        wrong[0] = QLatin1String(slot);
        QTest::addRow("%s: slot %s", name, slot)
            << (QStringList{command, "menu.rbm"} + wrong) << MenuFile << 2
            << (QByteArray("\"") + slot + "\" is no slot; the slots are numbered 1 to 9")
            << TPatches();
    }
}

void TestRbmEdit::RunRow()
{
    QFETCH(QStringList, arguments);
    QFETCH(TTarget, target);
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    QFETCH(TPatches, patches);
    const QByteArray file = QFile::encodeName(Path("menu.rbm"));
    // Without write permission for anyone; reading must still work for the comparison at the end.
    if (target == ReadOnly)
        QVERIFY(QFile::setPermissions(Path("menu.rbm"), QFile::ReadOwner | QFile::ReadGroup));
    if (target == HardLinked)
        QCOMPARE(::link(file.constData(), QFile::encodeName(Path("other.rbm")).constData()), 0);
    // Taken after the target is prepared, so that other.rbm counts as present from the start.
    const QStringList entries = EntriesOf(Dir->path());

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, code);
    // A message does not mean failure: warnings go to standard error as well, with exit code 0 and
    // changed bytes.
    if (message.isEmpty()) {
        QCOMPARE(run.Err, QByteArray());
    } else {
        QByteArray why;
        QVERIFY2(IsOneErrorLine(run, message, why), why.constData());
        // Errors in the command line end with a pointer to the help. Failures with code 1 have no
        // such ending to check.
        if (code == 2)
            QVERIFY2(run.Err.endsWith(" Try \"rbmtool --help\".\n"), run.Err.constData());
    }
    // The editing commands print nothing to standard output, not even on success.
    QCOMPARE(run.Out, QByteArray());
    // Nothing else is made or left behind, and a refusal changes nothing.
    QCOMPARE(EntriesOf(Dir->path()), entries);
    // Compares the whole file, so a byte changed beyond the patches fails too. For a refusal the
    // patches are empty and the file must equal BaseBytes.
    QCOMPARE(ReadFile(Path("menu.rbm")), Patched(BaseBytes(), patches));
    // The second name must still lead to the old bytes, which shows that the file was not written
    // through either name.
    if (target == HardLinked)
        QCOMPARE(ReadFile(Path("other.rbm")), BaseBytes());
}

void TestRbmEdit::newCommand_data()
{
    // Has to come before the first row, because rows can be added only to a table that has its
    // columns.
    AddColumns();
    // An empty menu is 372 zeros, so a single patch covers the whole file.
    const TPatches empty{{0, QByteArray(372, '\0')}};

    // An existing menu is replaced without a question or a message.
    QTest::newRow("replaces a menu")
        << QStringList{"new", "-o", "menu.rbm"} << MenuFile << 0 << QByteArray() << empty;
    // The command is found behind an option and its value, and --output means the same as -o.
    QTest::newRow("option before the command")
        << QStringList{"--output", "menu.rbm", "new"} << MenuFile << 0 << QByteArray() << empty;
    QTest::newRow("without -o") << QStringList{"new"} << MenuFile << 2
                                << QByteArray("new: no menu file to write") << TPatches();
    // Refused rather than settled in favour of one of them. The comparison of folder entries in
    // RunRow shows that neither file was made.
    QTest::newRow("-o twice") << QStringList{"new", "-o", "a.rbm", "-o", "b.rbm"} << MenuFile << 2
                              << QByteArray("new: -o given more than once") << TPatches();
    QTest::newRow("an operand") << QStringList{"new", "menu.rbm"} << MenuFile << 2
                                << QByteArray("new: takes no operands") << TPatches();
    // --smc exists, but for the options command. Here it counts as unknown.
    QTest::newRow("an option of another command")
        << QStringList{"new", "-o", "menu.rbm", "--smc", "on"} << MenuFile << 2
        << QByteArray("Unknown option 'smc'") << TPatches();
    // The message speaks of saving, not opening, because new reads no file first.
    QTest::newRow("into a missing folder")
        << QStringList{"new", "-o", "no-such-folder/new.rbm"} << MenuFile << 1
        << QByteArray("Cannot save \"no-such-folder/new.rbm\": No such file or directory")
        << TPatches();
    // The common refusals are left out here, since they put FILE first among the operands and new
    // takes none.
    AddUnwritableRows({"new", "-o", "menu.rbm"});
}

void TestRbmEdit::newCommand()
{
    // The whole test is in RunRow. A failed check there returns from RunRow alone, so a step added
    // after this call would still run.
    RunRow();
}

void TestRbmEdit::setCommand_data()
{
    AddColumns();

    // Slot 4 has its kind at 2 + 4 = 6, its path at 12 + 3 * 32 = 108 and its name at 300 + 3 * 8
    // = 324.
    QTest::newRow("fxe with path and name")
        << QStringList{"set", "menu.rbm", "4", "fxe", "gp:\\gpmm\\game.fxe", "GAME"} << MenuFile
        << 0 << QByteArray()
        << TPatches{{6, "\1"}, {108, Field("gp:\\gpmm\\game.fxe", 32)}, {324, Field("GAME", 8)}};
    // The limits count characters as stored, one byte each. The path has 32 of them but 33 bytes
    // in UTF-8, and the name has 8 but 11 bytes in UTF-8, yet both fit. The expected name is split
    // after \x80 because the digits that follow would be read as part of the escape.
    QTest::newRow("texts that fill their fields, in Windows-1252")
        << QStringList{"set",
                       "menu.rbm",
                       "2",
                       "menu",
                       "gp:\\menus\\the-menu-of-32-by\u00E9.rbm",
                       "Men\u00FC\u20AC888"}
        << MenuFile << 0 << QByteArray()
        << TPatches{{4, "\3"},
                    {44, "gp:\\menus\\the-menu-of-32-by\xE9.rbm"},
                    {308, "Men\xFC\x80"
                          "888"}};
    // Slot 1 had a path and a name. For a kind that boots a file, leaving them out empties both,
    // and the empty path brings a warning but not a failure.
    QTest::newRow("path and name left out empty the texts")
        << QStringList{"set", "menu.rbm", "1", "bin"} << MenuFile << 0
        << QByteArray(
               "set: warning: slot 1, centre: the path is empty, so it names nothing on the card")
        << TPatches{{3, "\2"}, {12, QByteArray(32, '\0')}, {300, QByteArray(8, '\0')}};
    // Just the kind byte at 10 changes. The path and name of slot 8 stay in the file, although the
    // new kind does not use them.
    QTest::newRow("a kind without a file keeps the texts")
        << QStringList{"set", "menu.rbm", "8", "euroFw"} << MenuFile << 0 << QByteArray()
        << TPatches{{10, "\4"}};
    // This is where set to nothing differs from clear, which also empties the texts.
    QTest::newRow("nothing keeps the texts too")
        << QStringList{"set", "menu.rbm", "3", "nothing"} << MenuFile << 0 << QByteArray()
        << TPatches{{5, QByteArray(1, '\0')}};
    // Slot 2 holds Nothing and no texts: its kind byte at offset 4 changes, and the path of a
    // kind that boots a file.
    const QList<std::pair<const char *, char>> words = {{"FXE", 1},
                                                        {"Bin", 2},
                                                        {"RBM", 3},
                                                        {"rbm", 3},
                                                        {"MENU", 3},
                                                        {"Euro Fw", 4},
                                                        {"EuroFw", 4},
                                                        {"eurofw", 4},
                                                        {"EUROFW", 4},
                                                        {"PACROM", 5},
                                                        {"Yafl / Wind-ups", 6},
                                                        {"yafl/wind-ups", 6},
                                                        {"YAFL", 6},
                                                        {"Explorer", 7},
                                                        {"NOTHING", 0}};
    // The words cover keywords and window names in several cases, and the window names with and
    // without their spaces: "Euro Fw" and "EuroFw" both give 4.
    for (const auto &[word, code] : words) {
        // Kinds 1 to 3 boot a file. They are given a path here, since without one the command
        // would warn and the row expects silence.
        const bool path = code >= 1 && code <= 3;
        QStringList arguments{"set", "menu.rbm", "2", word};
        TPatches patches;
        // Slot 2 holds Nothing already, so the word for 0 leaves the file as it is.
        if (code != 0)
            patches.append({4, QByteArray(1, code)});
        if (path) {
            arguments << "gp:\\x";
            patches.append({44, Field("gp:\\x", 32)});
        }
        QTest::addRow("kind word \"%s\"", word)
            << arguments << MenuFile << 0 << QByteArray() << patches;
    }
    // Behind -- the word -A- is an operand and becomes the name; before it, a leading dash would
    // mark an option.
    QTest::newRow("a name that begins with a dash, after --")
        << QStringList{"set", "--", "menu.rbm", "6", "fxe", "gp:\\a.fxe", "-A-"} << MenuFile << 0
        << QByteArray()
        << TPatches{{8, "\1"}, {172, Field("gp:\\a.fxe", 32)}, {340, Field("-A-", 8)}};

    QTest::newRow("unknown kind")
        << QStringList{"set", "menu.rbm", "2", "game"} << MenuFile << 2
        << QByteArray("set: unknown kind \"game\"; known are nothing, fxe, bin, menu, euroFw, "
                      "pacrom, yafl, explorer, in any case, or the window's names such as RBM and "
                      "Euro Fw.")
        << TPatches();
    // As the window's warning sign: a path outside gp:\ is written, and said so.
    QTest::newRow("a path outside gp:\\ warns")
        << QStringList{"set", "menu.rbm", "2", "fxe", "/GPMM/GAME1.FXE"} << MenuFile << 0
        << QByteArray("set: warning: slot 2, top: /GPMM/GAME1.FXE is not on the card: it does "
                      "not begin with gp:\\.")
        << TPatches{{4, "\1"}, {44, Field("/GPMM/GAME1.FXE", 32)}};
    // The path of slot 2 is empty from the start, so only its kind byte differs afterwards.
    QTest::newRow("an empty path warns")
        << QStringList{"set", "menu.rbm", "2", "menu"} << MenuFile << 0
        << QByteArray(
               "set: warning: slot 2, top: the path is empty, so it names nothing on the card")
        << TPatches{{4, "\3"}};
    // What is a warning without --strict becomes a refusal with code 1, and the file stays
    // untouched.
    QTest::newRow("--strict refuses a path outside gp:\\")
        << QStringList{"set", "--strict", "menu.rbm", "2", "fxe", "/GPMM/GAME1.FXE"} << MenuFile
        << 1
        << QByteArray("set: slot 2, top: /GPMM/GAME1.FXE is not on the card: it does not begin "
                      "with gp:\\; nothing was written.")
        << TPatches();
    // The slash is not accepted in place of the backslash. The option also works behind the
    // operands.
    QTest::newRow("--strict refuses gp:/")
        << QStringList{"set", "menu.rbm", "2", "bin", "gp:/a.bin", "--strict"} << MenuFile << 1
        << QByteArray("gp:/a.bin is not on the card") << TPatches();
    // The prefix is compared in any case, but the path is written just as it was typed.
    QTest::newRow("--strict takes GP:\\ in capitals")
        << QStringList{"set", "--strict", "menu.rbm", "2", "bin", "GP:\\A.BIN"} << MenuFile << 0
        << QByteArray() << TPatches{{4, "\2"}, {44, Field("GP:\\A.BIN", 32)}};
    // There is no path to judge, so --strict has no effect on such a kind.
    QTest::newRow("--strict with a kind that boots no file")
        << QStringList{"set", "--strict", "menu.rbm", "2", "explorer"} << MenuFile << 0
        << QByteArray() << TPatches{{4, "\7"}};
    // A window name may be written without its space, but not with an extra one.
    QTest::newRow("a caption with its space doubled")
        << QStringList{"set", "menu.rbm", "2", "Euro  Fw"} << MenuFile << 2
        << QByteArray("unknown kind \"Euro  Fw\"") << TPatches();
    QTest::newRow("a radio button's whole caption")
        << QStringList{"set", "menu.rbm", "2", "RBM from"} << MenuFile << 2
        << QByteArray("unknown kind \"RBM from\"") << TPatches();
    QTest::newRow("path for a kind without a file")
        << QStringList{"set", "menu.rbm", "2", "pacrom", "gp:\\x"} << MenuFile << 2
        << QByteArray("set: a slot of kind pacrom boots no file") << TPatches();
    // One character more than the field holds. The text is refused, not cut, with code 1 because
    // the command line itself was well formed.
    QTest::newRow("path of 33 characters")
        << QStringList{"set", "menu.rbm", "2", "fxe", "gp:\\gpmm\\the-path-of-33-bytes.fxe"}
        << MenuFile << 1
        << QByteArray("PATH \"gp:\\gpmm\\the-path-of-33-bytes.fxe\" has 33 "
                      "characters, at most 32 fit; nothing was written")
        << TPatches();
    QTest::newRow("name of 9 characters")
        << QStringList{"set", "menu.rbm", "2", "fxe", "gp:\\a.fxe", "NineChars"} << MenuFile << 1
        << QByteArray("NAME \"NineChars\" has 9 characters, at most 8 fit") << TPatches();
    QTest::newRow("Greek letter") << QStringList{"set", "menu.rbm",   "2",
                                                 "fxe", "gp:\\a.fxe", "\u03A9mega"}
                                  << MenuFile << 1
                                  << QByteArray("holds U+03A9, a character outside Windows-1252")
                                  << TPatches();
    // Windows-1252 assigns no character to 0x81, so U+0081 is refused like the Greek letter and
    // not passed through as a byte of the same value.
    QTest::newRow("code that Windows-1252 leaves unassigned")
        << QStringList{"set", "menu.rbm", "2", "bin", "gp:\\\u0081.bin"} << MenuFile << 1
        << QByteArray("holds U+0081, a character outside Windows-1252") << TPatches();
    QTest::newRow("too few operands") << QStringList{"set", "menu.rbm", "2"} << MenuFile << 2
                                      << QByteArray("set: 2 operands given; it takes FILE SLOT "
                                                    "KIND [PATH [NAME]]")
                                      << TPatches();
    // These operands fill all the places that set has, so the one added by the common rows is too
    // many.
    AddCommonRefusals("set", {"2", "fxe", "gp:\\a.fxe", "A"}, true);
    // Explorer boots no file, so no path is in play and the refused save is the one thing to
    // report.
    AddUnwritableRows({"set", "menu.rbm", "2", "explorer"});
}

void TestRbmEdit::setCommand()
{
    RunRow();
}

void TestRbmEdit::clearCommand_data()
{
    AddColumns();

    QTest::newRow("a slot with texts")
        << QStringList{"clear", "menu.rbm", "1"} << MenuFile << 0 << QByteArray()
        << TPatches{
               {3, QByteArray(1, '\0')}, {12, QByteArray(32, '\0')}, {300, QByteArray(8, '\0')}};
    // Slot 5 shows no path for its kind, but clear empties the texts it kept as well: kind at 7,
    // path at 140, name at 332.
    QTest::newRow("the texts a kind without a file kept")
        << QStringList{"clear", "menu.rbm", "5"} << MenuFile << 0 << QByteArray()
        << TPatches{
               {7, QByteArray(1, '\0')}, {140, QByteArray(32, '\0')}, {332, QByteArray(8, '\0')}};
    // Clearing an empty slot succeeds and leaves the bytes as they were.
    QTest::newRow("an empty slot")
        << QStringList{"clear", "menu.rbm", "2"} << MenuFile << 0 << QByteArray() << TPatches();
    AddCommonRefusals("clear", {"1"}, true);
    AddUnwritableRows({"clear", "menu.rbm", "1"});
}

void TestRbmEdit::clearCommand()
{
    RunRow();
}

void TestRbmEdit::swapCommand_data()
{
    AddColumns();

    // The three bytes from offset 3 are the kinds of slots 1 to 3. They go from 1, 0, 2 to 2, 0,
    // 1, with slot 2 between them unchanged, and the texts move along with the kinds.
    QTest::newRow("two slots with texts")
        << QStringList{"swap", "menu.rbm", "1", "3"} << MenuFile << 0 << QByteArray()
        << TPatches{{3, QByteArray("\2\0\1", 3)},
                    {12, Field("gp:\\bin\\two.bin", 32)},
                    {76, Field("gp:\\gpmm\\caf\xE9.fxe", 32)},
                    {300, Field("Two", 8)},
                    {316, Field("Caf\xE9\x80", 8)}};
    // Neither slot has texts, so the kinds alone change places: the 7 goes from offset 11 to 4.
    // The higher slot may come first.
    QTest::newRow("with an empty slot")
        << QStringList{"swap", "menu.rbm", "9", "2"} << MenuFile << 0 << QByteArray()
        << TPatches{{4, "\7"}, {11, QByteArray(1, '\0')}};
    QTest::newRow("a slot with itself")
        << QStringList{"swap", "menu.rbm", "8", "8"} << MenuFile << 0 << QByteArray() << TPatches();
    AddCommonRefusals("swap", {"1", "3"}, true);
    // The common rows try bad values in the first slot only, so the second one is covered here.
    QTest::newRow("second slot out of range")
        << QStringList{"swap", "menu.rbm", "1", "10"} << MenuFile << 2
        << QByteArray("\"10\" is no slot") << TPatches();
    AddUnwritableRows({"swap", "menu.rbm", "1", "3"});
}

void TestRbmEdit::swapCommand()
{
    RunRow();
}

void TestRbmEdit::copyCommand_data()
{
    AddColumns();

    // The source keeps its contents: no patch touches slot 8.
    QTest::newRow("onto an empty slot")
        << QStringList{"copy", "menu.rbm", "8", "2"} << MenuFile << 0 << QByteArray()
        << TPatches{{4, "\3"}, {44, Field("gp:\\menus\\more.rbm", 32)}, {308, Field("More", 8)}};
    // An empty source is copied like any other, so the target loses its kind, path and name.
    QTest::newRow("an empty slot over one with texts")
        << QStringList{"copy", "menu.rbm", "2", "1"} << MenuFile << 0 << QByteArray()
        << TPatches{
               {3, QByteArray(1, '\0')}, {12, QByteArray(32, '\0')}, {300, QByteArray(8, '\0')}};
    QTest::newRow("a slot onto itself")
        << QStringList{"copy", "menu.rbm", "1", "1"} << MenuFile << 0 << QByteArray() << TPatches();
    AddCommonRefusals("copy", {"8", "2"}, true);
    QTest::newRow("target slot out of range")
        << QStringList{"copy", "menu.rbm", "8", "0"} << MenuFile << 2
        << QByteArray("\"0\" is no slot") << TPatches();
    AddUnwritableRows({"copy", "menu.rbm", "8", "2"});
}

void TestRbmEdit::copyCommand()
{
    RunRow();
}

void TestRbmEdit::optionsCommand_data()
{
    AddColumns();
    // Built with a length because a QByteArray made from "\0" is empty, and a patch made from that
    // would change nothing.
    const QByteArray zero(1, '\0');

    QTest::newRow("icons on") << QStringList{"options", "menu.rbm", "--fxe-icons", "on"} << MenuFile
                              << 0 << QByteArray() << TPatches{{1, "\1"}};
    QTest::newRow("background off") << QStringList{"options", "menu.rbm", "--boot-gif", "off"}
                                    << MenuFile << 0 << QByteArray() << TPatches{{2, zero}};
    // SMC and background are on in BaseBytes already, so of the three just the icons byte at
    // offset 1 changes.
    QTest::newRow("all three, options first")
        << QStringList{"options", "--smc",      "on", "--fxe-icons",
                       "on",      "--boot-gif", "on", "menu.rbm"}
        << MenuFile << 0 << QByteArray() << TPatches{{1, "\1"}};
    // The background depends on the SMC option, so byte 2 is set to zero with byte 0 although the
    // command does not name it.
    QTest::newRow("SMC off takes the background with it")
        << QStringList{"options", "menu.rbm", "--smc", "off"} << MenuFile << 0 << QByteArray()
        << TPatches{{0, zero}, {2, zero}};
    QTest::newRow("what is on already") << QStringList{"options", "menu.rbm", "--smc", "on"}
                                        << MenuFile << 0 << QByteArray() << TPatches();

    // Refused with code 1, since the two options are valid by themselves but contradict each
    // other. Not even the SMC part is carried out.
    QTest::newRow("icons on without the SMC option")
        << QStringList{"options", "menu.rbm", "--smc", "off", "--fxe-icons", "on"} << MenuFile << 1
        << QByteArray("options: --fxe-icons on takes effect only with the SMC option; add --smc "
                      "on. Nothing was written.")
        << TPatches();
    QTest::newRow("nothing to change") << QStringList{"options", "menu.rbm"} << MenuFile << 2
                                       << QByteArray("options: nothing to change") << TPatches();
    QTest::newRow("neither on nor off")
        << QStringList{"options", "menu.rbm", "--smc", "yes"} << MenuFile << 2
        << QByteArray("options: --smc takes on or off, not \"yes\"") << TPatches();
    // The second value does not override the first; giving an option twice is an error even where
    // the values differ.
    QTest::newRow("an option twice")
        << QStringList{"options", "menu.rbm", "--boot-gif", "on", "--boot-gif", "off"} << MenuFile
        << 2 << QByteArray("options: --boot-gif given more than once") << TPatches();
    // Option names are not completed from their beginning, so this prefix of --fxe-icons is
    // unknown.
    QTest::newRow("misspelt option")
        << QStringList{"options", "menu.rbm", "--fxe-icon", "on"} << MenuFile << 2
        << QByteArray("Unknown option 'fxe-icon'") << TPatches();
    QTest::newRow("no value") << QStringList{"options", "menu.rbm", "--smc"} << MenuFile << 2
                              << QByteArray("Missing value after '--smc'") << TPatches();
    // What follows FILE here are options, so the rows for bad slot numbers are left out.
    AddCommonRefusals("options", {"--smc", "off"}, false);
    AddUnwritableRows({"options", "menu.rbm", "--smc", "off"});
}

void TestRbmEdit::optionsCommand()
{
    RunRow();
}

void TestRbmEdit::editsKeepEveryOtherByte_data()
{
    // There are no columns for code and message, because each of these rows has to succeed
    // silently.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TPatches>("patches"); // the bytes of the odd menu that change
    const QByteArray zero(1, '\0');

    QTest::newRow("set a kind without a file")
        << QStringList{"set", "menu.rbm", "1", "explorer"} << TPatches{{3, "\7"}};
    // Slot 5 keeps "old" behind its path, which a save that rewrote the fields from the shown
    // texts would lose.
    QTest::newRow("set a kind without a file where the texts hide more")
        << QStringList{"set", "menu.rbm", "5", "yafl"} << TPatches{{7, "\6"}};
    // A field that gets a new text is filled to its end with zeros, so the hidden bytes behind the
    // old one go.
    QTest::newRow("set a path and a name over hidden text")
        << QStringList{"set", "menu.rbm", "2", "fxe", "gp:\\a.fxe", "A"}
        << TPatches{{4, "\1"}, {44, Field("gp:\\a.fxe", 32)}, {308, Field("A", 8)}};
    // The path equals the one shown, so its field is left alone, "xy" included. The name does
    // change, and its whole field is written: the bytes 1 to 4 after "Two" are gone.
    QTest::newRow("set the path a slot shows already")
        << QStringList{"set", "menu.rbm", "3", "bin", "gp:\\bin\\two.bin", "Three"}
        << TPatches{{316, Field("Three", 8)}};
    // Byte 0 alone is set. Icons and background were set before and so take effect now without
    // being rewritten.
    QTest::newRow("options: SMC on")
        << QStringList{"options", "menu.rbm", "--smc", "on"} << TPatches{{0, "\1"}};
    QTest::newRow("options: icons off")
        << QStringList{"options", "menu.rbm", "--fxe-icons", "off"} << TPatches{{1, zero}};
    // Unlike switching SMC off from on, this leaves the background byte at 1, because nothing
    // changes.
    QTest::newRow("options: SMC off where it is off")
        << QStringList{"options", "menu.rbm", "--smc", "off"} << TPatches();
    QTest::newRow("clear") << QStringList{"clear", "menu.rbm", "3"}
                           << TPatches{{5, zero}, {76, Field("", 32)}, {316, Field("", 8)}};
    // The slots exchange the texts they show. The path arrives in slot 4 followed by zeros, so
    // "xy" does not travel with it.
    QTest::newRow("swap") << QStringList{"swap", "menu.rbm", "3", "4"}
                          << TPatches{{5, QByteArray("\0\2", 2)},
                                      {76, Field("", 32)},
                                      {108, Field("gp:\\bin\\two.bin", 32)},
                                      {316, Field("", 8)},
                                      {324, Field("Two", 8)}};
    QTest::newRow("copy") << QStringList{"copy", "menu.rbm", "8", "6"}
                          << TPatches{{8, "\3"},
                                      {172, Field("gp:\\menus\\more.rbm", 32)},
                                      {340, Field("More", 8)}};
    // The path is made from the file's place below the card folder, and the name from the file
    // name without its extension.
    QTest::newRow("add a game on the card")
        << QStringList{"add", "menu.rbm", "4", "card/GPMM/GAME.FXE", "--card", "card"}
        << TPatches{{6, "\1"}, {108, Field("gp:\\GPMM\\GAME.FXE", 32)}, {324, Field("GAME", 8)}};
}

// Only the bytes of what the command names change; everything else of a file from elsewhere is
// kept as it was read, for "check" to tell rather than for an edit to drop.
void TestRbmEdit::editsKeepEveryOtherByte()
{
    QFETCH(QStringList, arguments);
    QFETCH(TPatches, patches);
    // Takes the place of the menu that init() wrote, before the tool is run.
    QVERIFY(WriteFile(Path("menu.rbm"), OddBytes()));
    QVERIFY(QDir(Dir->path()).mkpath("card/GPMM"));
    QVERIFY(WriteFile(Path("card/GPMM/GAME.FXE"), "program"));

    const TRun run = RunTool(arguments, Dir->path());

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    // Compared as hex so that a failure prints readable bytes, zeros and hidden ones included.
    QCOMPARE(ReadFile(Path("menu.rbm")).toHex(' '), Patched(OddBytes(), patches).toHex(' '));
}

void TestRbmEdit::percentSignsStayInMessages_data()
{
    QTest::addColumn<QString>("marker");
    // These are the forms that QString::arg and translated texts treat as places to fill in, along
    // with a doubled percent sign.
    for (const char *marker : {"%1", "%2", "%3", "%n", "%%", "%L1"})
        QTest::addRow("%s", marker) << QString::fromLatin1(marker);
}

// What looks like a place for an argument, in a file's name or in an operand, is shown as it is,
// and so is everything that the message inserts after it.
void TestRbmEdit::percentSignsStayInMessages()
{
    QFETCH(QString, marker);
    const QString name = QStringLiteral("ro") + marker + QStringLiteral(".rbm");
    QVERIFY(WriteFile(Path(name), BaseBytes()));
    // Reading the menu succeeds and saving it fails, so the message has to carry both the file
    // name and the system's error text.
    QVERIFY(QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::ReadGroup));
    const TRun readOnly =
        RunTool({QStringLiteral("set"), name, QStringLiteral("1"), QStringLiteral("explorer")},
                Dir->path());
    QCOMPARE(readOnly.Code, 1);
    // The whole line is compared. If the name were scanned again for places, the error text would
    // land inside it at %2, for example.
    QCOMPARE(readOnly.Err, QByteArray("rbmtool: Cannot save \"") + name.toUtf8() +
                               "\": " + std::strerror(EACCES) + " (error 13).\n");

    const TRun noSlot =
        RunTool({QStringLiteral("set"), QStringLiteral("menu.rbm"), marker, QStringLiteral("fxe")},
                Dir->path());
    QCOMPARE(noSlot.Code, 2);
    // Here the marker comes in as the slot operand. The rest of the line is the pointer to the
    // help, which RunRow checks in the other tests.
    QVERIFY2(noSlot.Err.startsWith(QByteArray("rbmtool: set: \"") + marker.toUtf8() +
                                   "\" is no slot; the slots are numbered 1 to 9."),
             noSlot.Err.constData());
}

// Runs without a graphical application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestRbmEdit)
#include "tst_rbmedit.moc"
