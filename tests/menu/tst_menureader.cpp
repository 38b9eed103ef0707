/*
 * Checks how the 372-byte boot menu file is read, from single bytes up to the errors raised for
 * bad input. Some tests patch chosen bytes into a zeroed image and decode it directly or read it
 * from disk; the round trip builds menus in memory, writes them with WriteBootMenu and compares
 * what ReadBootMenu returns. Three tests take their cases from a function of the same name ending
 * in _data, which Qt Test runs first. One temporary folder serves the whole run, so the tests that
 * write there use file names of their own.
 */
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuJson.h"
#include "MenuReader.h"
#include "MenuTestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Lets QTest::addColumn and QFETCH carry a TBootMenu in the test tables; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TBootMenu)

namespace {

// Texts go straight into Slots, so a case can hold texts longer than their fields in the file.
// Slots that are not listed keep their defaults.
TBootMenu MenuWith(std::initializer_list<std::pair<int, TMenuSlot>> entries, bool smc = false,
                   bool icons = false, bool gif = false)
{
    TBootMenu menu;
    menu.InitSmcOnBoot = smc;
    menu.LoadFxeIcons = icons;
    menu.LoadBootGif = gif;
    for (const auto &[n, slot] : entries)
        menu.Slots[n] = slot;
    return menu;
}

// Equal as the file sees it: the options that reach the file (the icons and background options
// only with the SMC option) and the slots; a menu read has slot 1 selected.
void VerifySameMenu(const TBootMenu &actual, TBootMenu expected)
{
    // expected is passed by value, so these options can be cleared without changing the caller's
    // menu.
    if (!expected.InitSmcOnBoot) {
        expected.LoadFxeIcons = false;
        expected.LoadBootGif = false;
    }
    const auto text = [](const TBootMenu &menu) {
        return QString::fromUtf8(
            QJsonDocument(BootMenuToJson(menu)).toJson(QJsonDocument::Compact));
    };
    // A failed check returns from this helper only, not from the test that called it, so the call
    // belongs at the end of a test.
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("read %1, expected %2").arg(text(actual), text(expected))));
}

// Lays the patches in order over 372 zero bytes. Each one replaces as many bytes as it brings, so
// the size stays 372 unless a patch runs past the end, which would lengthen the image.
QByteArray Image(std::initializer_list<std::pair<int, QByteArray>> patches)
{
    QByteArray image(372, '\0');
    for (const auto &[offset, bytes] : patches)
        image.replace(offset, bytes.size(), bytes);
    return image;
}

} // namespace

class TestMenuReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row.
    void init() { QVERIFY(Folder.isValid()); }

    void readsFieldsAtTheirOffsets();
    void textEndsAtItsFirstZero();
    void subOptionsAreReadAsStored();
    void writtenMenusReadBackEqual_data();
    void writtenMenusReadBackEqual();
    void malformedFilesAreRefused_data();
    void malformedFilesAreRefused();
    void unreadableFilesRaiseInOutError_data();
    void unreadableFilesRaiseInOutError();
    void namedPipeIsRefusedWithoutWaiting();
    void selectsTheFirstSlot();

private:
    QString PathOf(const char *name) const { return Folder.filePath(QLatin1String(name)); }

    // Removed with its contents when the test object is destroyed. Until then files of earlier
    // rows stay, and later rows write over them.
    QTemporaryDir Folder;
};

void TestMenuReader::readsFieldsAtTheirOffsets()
{
    // Bytes 0 to 2 are the options, bytes 3 to 11 the kinds of slots 1 to 9. Slot n has its
    // 32-byte path at 12 + (n - 1) * 32 and its 8-byte name at 300 + (n - 1) * 8, so slot 8's path
    // starts at 236 and slot 9's name at 364. Arrays with zeros inside need an explicit length,
    // because a plain literal ends at its first zero.
    const QByteArray image = Image({{0, QByteArray("\1\0\1", 3)},
                                    {3, QByteArray("\1\0\0\0\0\0\0\4\7", 9)},
                                    {12, "gp:\\gpmm\\game.fxe"},
                                    {12 + 7 * 32, "gp:\\left.fxe"},
                                    {300, "GAME"},
                                    {300 + 8 * 8, "LAST"}});
    const QString file = PathOf("fields.rbm");
    QVERIFY(WriteFile(file, image));

    const TBootMenu menu = ReadBootMenu(file);
    QCOMPARE(menu.InitSmcOnBoot, true);
    QCOMPARE(menu.LoadFxeIcons, false);
    QCOMPARE(menu.LoadBootGif, true);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(menu.Slots[1], (TMenuSlot{skFxe, "gp:\\gpmm\\game.fxe", "GAME"}));
    QCOMPARE(menu.Slots[8], (TMenuSlot{skEuroFw, "gp:\\left.fxe", ""}));
    QCOMPARE(menu.Slots[9], (TMenuSlot{skExplorer, "", "LAST"}));
    for (int n = 2; n <= 7; ++n)
        QCOMPARE(menu.Slots[n], TMenuSlot());
}

// Whatever a field holds after its terminator is not part of the text.
void TestMenuReader::textEndsAtItsFirstZero()
{
    // Slot 1 has a zero after 9 bytes of path and after 2 bytes of name, with more bytes behind
    // it. Slot 2 fills its 32 and 8 bytes without a terminator, so there the width of the field
    // ends the text; its kind byte is 0 and its texts are read all the same.
    const QByteArray image = Image({{3, QByteArray("\2", 1)},
                                    {12, QByteArray("gp:\\a.bin\0junk", 14)},
                                    {300, QByteArray("AB\0CDEFG", 8)},
                                    {12 + 32, QByteArray(32, 'p')},
                                    {300 + 8, QByteArray(8, 'n')}});
    const TBootMenu menu = DecodeBootMenu(image, QStringLiteral("x.rbm"));
    QCOMPARE(menu.Slots[1].Path, QByteArray("gp:\\a.bin"));
    QCOMPARE(menu.Slots[1].Name, QByteArray("AB"));
    QCOMPARE(menu.Slots[2].Path, QByteArray(32, 'p'));
    QCOMPARE(menu.Slots[2].Name, QByteArray(8, 'n'));
}

// The writer never stores a sub-option without the SMC option, but another program may; the
// reader keeps what the file says.
void TestMenuReader::subOptionsAreReadAsStored()
{
    const TBootMenu menu =
        DecodeBootMenu(Image({{0, QByteArray("\0\1\1", 3)}}), QStringLiteral("x.rbm"));
    QCOMPARE(menu.InitSmcOnBoot, false);
    QCOMPARE(menu.LoadFxeIcons, true);
    QCOMPARE(menu.LoadBootGif, true);
}

void TestMenuReader::writtenMenusReadBackEqual_data()
{
    QTest::addColumn<TBootMenu>("written");
    QTest::addColumn<TBootMenu>("expected");

    // Slot 8 checks that texts survive in a slot of kind skNothing, slot 5 that a kind can stand
    // without texts.
    const TBootMenu all = MenuWith({{1, {skFxe, "gp:\\gpmm\\game.fxe", "GAME"}},
                                    {2, {skBin, "gp:\\bin\\two.bin", "Two"}},
                                    {3, {skMenu, "gp:\\menus\\three.rbm", "Three"}},
                                    {4, {skEuroFw, "gp:\\kept\\after\\change", "Kept"}},
                                    {5, {skPacrom, {}, {}}},
                                    {6, {skYafl, "gp:\\y", {}}},
                                    {7, {skExplorer, {}, "Seven"}},
                                    {8, {skNothing, "gp:\\old.fxe", "Old"}},
                                    {9, {skFxe, "gp:\\nine.fxe", {}}}},
                                   true, true, true);
    QTest::newRow("empty") << TBootMenu() << TBootMenu();
    QTest::newRow("every kind, all options") << all << all;

    // Slot 9's path is 4 + 28 = 32 bytes and its name 8, so neither field has room for a
    // terminating zero.
    const TBootMenu full = MenuWith({{5, {skFxe, QByteArray(32, 'P'), QByteArray(8, 'N')}},
                                     {9, {skMenu, "gp:\\" + QByteArray(28, 'x'), "12345678"}}},
                                    true);
    QTest::newRow("texts filling their fields") << full << full;

    // A hex escape takes in every hex digit that follows, so each one here is followed by a
    // character that is not a hex digit.
    const TBootMenu ansi = MenuWith({{1, {skFxe, "gp:\\caf\xE9\\\x80.fxe", "\x80uro\xFF"}},
                                     {2, {skBin, "gp:\\\x8A\x9F\x89.bin", "\xC0\xE9"}}});
    QTest::newRow("Windows-1252 characters") << ansi << ansi;

    // The path is cut from 40 to 32 bytes and the name from 12 to 8, the widths of their fields.
    const TBootMenu longer = MenuWith({{3, {skBin, QByteArray(40, 'L'), QByteArray(12, 'M')}}});
    const TBootMenu cut = MenuWith({{3, {skBin, QByteArray(32, 'L'), QByteArray(8, 'M')}}});
    QTest::newRow("longer texts come back cut") << longer << cut;

    const TBootMenu subOnly = MenuWith({}, false, true, true);
    QTest::newRow("sub-options without SMC are not stored") << subOnly << TBootMenu();
    QTest::newRow("SMC with the background only")
        << MenuWith({}, true, false, true) << MenuWith({}, true, false, true);
}

void TestMenuReader::writtenMenusReadBackEqual()
{
    QFETCH(TBootMenu, written);
    QFETCH(TBootMenu, expected);
    const QString file = PathOf("trip.rbm");
    WriteBootMenu(written, file);
    VerifySameMenu(ReadBootMenu(file), expected);
}

void TestMenuReader::malformedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty file") << QByteArray() << "it has 0 bytes, a menu file has 372";
    QTest::newRow("one byte short")
        << QByteArray(371, '\0') << "it has 371 bytes, a menu file has 372";
    QTest::newRow("one byte over")
        << QByteArray(373, '\0') << "it has 373 bytes, a menu file has 372";
    QTest::newRow("twice the size")
        << QByteArray(744, '\0') << "it has 744 bytes, a menu file has 372";
    // Slot n has its kind at offset n + 2. The value 8 is the first one after skExplorer, which is
    // 7.
    QTest::newRow("kind 8 in slot 1")
        << Image({{3, QByteArray("\x08", 1)}}) << "slot 1: unknown kind 8 at offset 3";
    QTest::newRow("kind 9 in slot 4")
        << Image({{6, QByteArray("\x09", 1)}}) << "slot 4: unknown kind 9 at offset 6";
    // The message must say 255 and not -1, so the byte has to be taken as unsigned.
    QTest::newRow("kind 255 in slot 9")
        << Image({{11, QByteArray("\xFF", 1)}}) << "slot 9: unknown kind 255 at offset 11";
    QTest::newRow("SMC option 2") << Image({{0, QByteArray("\x02", 1)}})
                                  << "SMC option: value 2 at offset 0, not 0 or 1";
    // The SMC byte is a valid 1 here, so the error has to name the second option.
    QTest::newRow("FXE icons option 2") << Image({{0, QByteArray("\1\2", 2)}})
                                        << "FXE icons option: value 2 at offset 1, not 0 or 1";
    QTest::newRow("background option 255")
        << Image({{2, QByteArray("\xFF", 1)}})
        << "background option: value 255 at offset 2, not 0 or 1";
}

void TestMenuReader::malformedFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString file = PathOf("bad.rbm");
    QVERIFY(WriteFile(file, content));

    // QFAIL returns from the test when nothing was thrown. An exception of another type is not
    // caught here and fails the test too.
    try {
        ReadBootMenu(file);
        QFAIL("a malformed file was accepted");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(error.Reason(), reason);
        QCOMPARE(error.FileName(), file);
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("\"%1\" is not a menu file: %2.").arg(file, reason));
    }
    QCOMPARE(ReadFile(file), content); // reading never touches the file
}

void TestMenuReader::unreadableFilesRaiseInOutError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("no such file") << "missing.rbm" << int(ENOENT);
    QTest::newRow("folder does not exist") << "nowhere/menu.rbm" << int(ENOENT);
    QTest::newRow("path under a regular file") << "plain.txt/menu.rbm" << int(ENOTDIR);
    // On Linux a folder can be opened for reading and EISDIR comes only from the read, yet the
    // test expects the same "Cannot open" message as for the other rows.
    QTest::newRow("a folder") << "folder" << int(EISDIR);
}

void TestMenuReader::unreadableFilesRaiseInOutError()
{
    QFETCH(QString, name);
    QFETCH(int, errorCode);
    // Both steps run again for each row: the file is simply rewritten, and mkpath also succeeds
    // when the folder is already there.
    QVERIFY(WriteFile(PathOf("plain.txt"), "text"));
    QVERIFY(QDir(Folder.path()).mkpath(QStringLiteral("folder")));
    const QString file = Folder.filePath(name);

    try {
        ReadBootMenu(file);
        QFAIL("an unreadable file was read");
    } catch (const EInOutError &error) {
        QCOMPARE(error.ErrorCode(), errorCode);
        QCOMPARE(error.FileName(), file);
        const QString message = QString::fromStdString(error.what());
        // Only the start and the end of the message are compared; what stands between them is left
        // open.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot open \"%1\": ").arg(file)),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("(error %1).").arg(errorCode)),
                 qPrintable(message));
    }
}

// A pipe that nobody writes to would block a plain read for ever.
void TestMenuReader::namedPipeIsRefusedWithoutWaiting()
{
    const QString pipe = PathOf("pipe.rbm");
    // mkfifo fails when the name is already taken, so no other test may use this file name.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY_THROWS_EXCEPTION(EMenuFormatError, ReadBootMenu(pipe));
}

void TestMenuReader::selectsTheFirstSlot()
{
    // An image of zeros is a valid menu with nothing set, which leaves the selection as the only
    // thing to check.
    QCOMPARE(DecodeBootMenu(QByteArray(372, '\0'), QString()).SelectedSlot(), 1);
}

QTEST_GUILESS_MAIN(TestMenuReader)
#include "tst_menureader.moc"
