/*
 * Checks EncodeBootMenu byte by byte: a TBootMenu is filled in, encoded to a QByteArray and
 * compared in slices at fixed offsets. The image is 372 bytes long: three option bytes, nine kind
 * bytes, nine paths of 32 bytes and nine names of 8, so 3 + 9 + 288 + 72. Menus are filled either
 * straight through Slots or through SelectSlot and ChangeSlot, where ChangeSlot acts on the slot
 * selected last. The tests share no state; each builds its own menu.
 */
#include "Ansi.h"
#include "MenuFile.h"

#include <QTest>

namespace {

QByteArray Zeros(int count)
{
    return QByteArray(count, '\0');
}

struct TSlotValues
{
    // Plain C strings, so that the table below can be constexpr; the tests turn them into
    // QByteArray.
    TSlotKind Kind;
    const char *Path;
    const char *Name;
};

// Texts of different lengths, so a field that starts or ends one byte off shows.
constexpr TSlotValues NineSlots[SlotCount] = {
    {skFxe, "gp:\\gpmm\\one.fxe", "One"},
    {skBin, "gp:\\bin\\two.bin", "Two"},
    {skMenu, "gp:\\menus\\three.rbm", "Three"},
    {skEuroFw, "gp:\\four", "Four"},
    {skPacrom, "gp:\\5", "Five5"},
    {skYafl, "gp:\\six\\six\\six.fxe", "Sixsix"},
    {skExplorer, "gp:\\seven.bin", "Seven77"},
    {skMenu, "gp:\\eight\\8.rbm", "Eight888"},
    {skBin, "gp:\\nine\\the ninth path 9.bin", "N"},
};

} // namespace

class TestMenuEncoding : public QObject
{
    Q_OBJECT

private slots:
    void emptyMenuIsAllZeros();
    void optionBytes_data();
    void optionBytes();
    void slotFieldsSitAtTheirOffsets_data();
    void slotFieldsSitAtTheirOffsets();
    void fxeInCentreSlot();
    void fullWidthTextsHaveNoTerminator();
    void longerTextsAreCut();
    void fixedKindWritesEarlierTexts();
    void selectedSlotIsNotStored();
    void windowsTextsAreSingleBytes();
};

void TestMenuEncoding::emptyMenuIsAllZeros()
{
    // A new menu has no options, kind 0 in its slots and empty texts, and the unused bytes of a
    // field are written as zeros.
    QCOMPARE(EncodeBootMenu(TBootMenu()), Zeros(372));
}

void TestMenuEncoding::optionBytes_data()
{
    QTest::addColumn<bool>("smc");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("gif");
    QTest::addColumn<QByteArray>("expected");

    // The length is given, as a QByteArray made from a bare C string would end at the first zero.
    QTest::newRow("none") << false << false << false << QByteArray("\0\0\0", 3);
    QTest::newRow("SMC only") << true << false << false << QByteArray("\1\0\0", 3);
    QTest::newRow("all three") << true << true << true << QByteArray("\1\1\1", 3);
    QTest::newRow("SMC and gif") << true << false << true << QByteArray("\1\0\1", 3);
    QTest::newRow("SMC and icons") << true << true << false << QByteArray("\1\1\0", 3);
    // Icons and gif count only together with SMC: without it their bytes are 0 although the menu's
    // fields are true.
    QTest::newRow("icons and gif without SMC") << false << true << true << QByteArray("\0\0\0", 3);
    QTest::newRow("icons without SMC") << false << true << false << QByteArray("\0\0\0", 3);
    QTest::newRow("gif without SMC") << false << false << true << QByteArray("\0\0\0", 3);
}

void TestMenuEncoding::optionBytes()
{
    QFETCH(bool, smc);
    QFETCH(bool, icons);
    QFETCH(bool, gif);
    QFETCH(QByteArray, expected);

    TBootMenu menu;
    menu.InitSmcOnBoot = smc;
    menu.LoadFxeIcons = icons;
    menu.LoadBootGif = gif;
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    QCOMPARE(image.left(3), expected);
    // The options reach no byte past the third: 372 - 3 = 369.
    QCOMPARE(image.mid(3), Zeros(369));
}

void TestMenuEncoding::slotFieldsSitAtTheirOffsets_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kindOffset");
    QTest::addColumn<int>("pathOffset");
    QTest::addColumn<int>("nameOffset");

    // For slot n the kind is at 2 + n, the path at 12 + 32 * (n - 1) and the name at 300 + 8 * (n
    // - 1); slot 9 gives 11, 268 and 364.
    QTest::newRow("slot 1") << 1 << 3 << 12 << 300;
    QTest::newRow("slot 2") << 2 << 4 << 44 << 308;
    QTest::newRow("slot 3") << 3 << 5 << 76 << 316;
    QTest::newRow("slot 4") << 4 << 6 << 108 << 324;
    QTest::newRow("slot 5") << 5 << 7 << 140 << 332;
    QTest::newRow("slot 6") << 6 << 8 << 172 << 340;
    QTest::newRow("slot 7") << 7 << 9 << 204 << 348;
    QTest::newRow("slot 8") << 8 << 10 << 236 << 356;
    QTest::newRow("slot 9") << 9 << 11 << 268 << 364;
}

void TestMenuEncoding::slotFieldsSitAtTheirOffsets()
{
    QFETCH(int, slot);
    QFETCH(int, kindOffset);
    QFETCH(int, pathOffset);
    QFETCH(int, nameOffset);

    TBootMenu menu;
    // Slots counts from 1, NineSlots from 0. All nine are filled at once, so that a text written
    // into a neighbour's field would show.
    for (int n = 1; n <= SlotCount; ++n) {
        menu.Slots[n].Kind = NineSlots[n - 1].Kind;
        menu.Slots[n].Path = NineSlots[n - 1].Path;
        menu.Slots[n].Name = NineSlots[n - 1].Name;
    }
    const QByteArray image = EncodeBootMenu(menu);
    const TSlotValues &values = NineSlots[slot - 1];
    const QByteArray path(values.Path);
    const QByteArray name(values.Name);

    QCOMPARE(image.size(), 372);
    QCOMPARE(int(image.at(kindOffset)), int(values.Kind));
    // The whole field is compared, so the zeros after the text are checked too.
    QCOMPARE(image.mid(pathOffset, 32), path + Zeros(32 - path.size()));
    QCOMPARE(image.mid(nameOffset, 8), name + Zeros(8 - name.size()));
}

void TestMenuEncoding::fxeInCentreSlot()
{
    TBootMenu menu;
    // Nothing was selected before, so the change lands in slot 1, the one a new menu starts with.
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\", "");
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    QCOMPARE(image.left(3), Zeros(3));
    QCOMPARE(int(image.at(3)), 1);
    QCOMPARE(image.mid(4, 8), Zeros(8));
    QCOMPARE(image.mid(12, 9), QByteArray("gp:\\gpmm\\"));
    // The path takes the 9 bytes from 12 to 20; the other 23 of its field run up to slot 2's path
    // at 44.
    QCOMPARE(image.mid(21, 23), Zeros(23));
    QCOMPARE(image.mid(44, 256), Zeros(256));
    QCOMPARE(image.mid(300, 8), Zeros(8));
    QCOMPARE(image.mid(308), Zeros(64));
}

void TestMenuEncoding::fullWidthTextsHaveNoTerminator()
{
    const QByteArray path32 = "gp:\\games\\ABCDEFGHIJKLMNOPQRSTUV";
    const QByteArray centre32 = "gp:\\centre\\abcdefghijklmnopqrstu";
    QCOMPARE(path32.size(), 32);
    QCOMPARE(centre32.size(), 32);

    TBootMenu menu;
    menu.ChangeSlot(skFxe, centre32, "Centre");
    menu.SelectSlot(2);
    menu.ChangeSlot(skBin, "gp:\\two.bin", "");
    menu.SelectSlot(9);
    menu.ChangeSlot(skMenu, path32, "Eightch8");
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    // Slot 1's full path runs straight into slot 2's path.
    QCOMPARE(image.mid(12, 32), centre32);
    // A terminator written after slot 1's 32 bytes would have pushed this path on or wiped its
    // first byte.
    QCOMPARE(image.mid(44, 11), QByteArray("gp:\\two.bin"));
    QCOMPARE(image.mid(55, 21), Zeros(21));
    // Slot 9's full path runs straight into the names, slot 1's first.
    QCOMPARE(int(image.at(11)), 3);
    QCOMPARE(image.mid(268, 32), path32);
    QCOMPARE(image.mid(300, 8), QByteArray("Centre\0\0", 8));
    // Slot 9's full name is the last thing in the file.
    QCOMPARE(image.mid(356, 8), Zeros(8));
    QCOMPARE(image.mid(364), QByteArray("Eightch8"));
}

void TestMenuEncoding::longerTextsAreCut()
{
    const QByteArray path40 = "gp:\\gpmm\\0123456789abcdefghijklmnopqrstu";
    QCOMPARE(path40.size(), 40);

    TBootMenu menu;
    // Slots is written directly, without ChangeSlot, so the cut seen below is made by
    // EncodeBootMenu itself.
    menu.Slots[4].Kind = skFxe;
    menu.Slots[4].Path = path40;
    menu.Slots[4].Name = "TwelveChars!";
    menu.Slots[5].Kind = skBin;
    menu.Slots[5].Path = "gp:\\five.bin";
    menu.Slots[5].Name = "Five";
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    QCOMPARE(image.mid(6, 2), QByteArray("\1\2", 2));
    // Of the 40 bytes the first 32 stay: the 9 of the folder, ten digits and the letters a to m.
    QCOMPARE(image.mid(108, 32), QByteArray("gp:\\gpmm\\0123456789abcdefghijklm"));
    QCOMPARE(image.mid(140, 32), QByteArray("gp:\\five.bin") + Zeros(20));
    QCOMPARE(image.mid(324, 8), QByteArray("TwelveCh"));
    QCOMPARE(image.mid(332, 8), QByteArray("Five\0\0\0\0", 8));
}

void TestMenuEncoding::fixedKindWritesEarlierTexts()
{
    TBootMenu menu;
    menu.SelectSlot(3);
    menu.ChangeSlot(skBin, "gp:\\roms\\game.bin", "Game");
    // Pacrom is a fixed kind: the slot takes the new kind but keeps the path and name it had, and
    // these are still encoded.
    menu.ChangeSlot(skPacrom, "gp:\\ignored", "Ignored");
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    QCOMPARE(image.left(5), Zeros(5));
    QCOMPARE(int(image.at(5)), 5);
    QCOMPARE(image.mid(6, 70), Zeros(70));
    QCOMPARE(image.mid(76, 32), QByteArray("gp:\\roms\\game.bin") + Zeros(15));
    // The paths of slots 4 to 9 and the names of slots 1 and 2: 6 * 32 + 2 * 8 = 208.
    QCOMPARE(image.mid(108, 208), Zeros(208));
    QCOMPARE(image.mid(316, 8), QByteArray("Game\0\0\0\0", 8));
    QCOMPARE(image.mid(324), Zeros(48));
}

void TestMenuEncoding::selectedSlotIsNotStored()
{
    TBootMenu first;
    first.InitSmcOnBoot = true;
    first.SelectSlot(6);
    first.ChangeSlot(skMenu, "gp:\\sub.rbm", "Sub");
    first.SelectSlot(2);
    // A copy that differs in its selected slot only; the check after it makes sure that it does,
    // or equal images would prove nothing.
    TBootMenu second = first;
    second.SelectSlot(8);
    QVERIFY(first.SelectedSlot() != second.SelectedSlot());

    QCOMPARE(EncodeBootMenu(first), EncodeBootMenu(second));
    QCOMPARE(EncodeBootMenu(first).size(), 372);
}

void TestMenuEncoding::windowsTextsAreSingleBytes()
{
    TBootMenu menu;
    menu.SelectSlot(2);
    // Each of these characters is one byte in Windows-1252: U+0178 is 9F, U+2030 is 89, U+00E9 is
    // E9 and U+20AC is 80. In UTF-8 they would take two or three and shift the zeros behind them.
    menu.ChangeSlot(skFxe, ToAnsi(QStringLiteral("gp:\\\u0178\u2030")),
                    ToAnsi(QStringLiteral("Caf\u00E9\u20AC")));
    const QByteArray image = EncodeBootMenu(menu);

    QCOMPARE(image.size(), 372);
    QCOMPARE(image.mid(44, 32), QByteArray("gp:\\\x9F\x89") + Zeros(26));
    QCOMPARE(image.mid(308, 8), QByteArray("Caf\xE9\x80\0\0\0", 8));
}

QTEST_APPLESS_MAIN(TestMenuEncoding)
#include "tst_menuencoding.moc"
