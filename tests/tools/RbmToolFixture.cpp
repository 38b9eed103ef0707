/*
 * Builds the menus, card and scratch folder that the command tests work on, and checks results
 * against fixed bytes or one error line. MakeFolder saves SampleMenu through WriteBootMenu and at
 * once holds the file against VerifySampleBytes, so a change in the written format shows up before
 * a command runs. The sample stands here as menu, as bytes and as SampleTable, and the three must
 * change together. The helpers check with QtTest macros, which on failure return from the helper
 * but not from its caller.
 */
#include "RbmToolFixture.h"

#include "MenuFile.h"

#include <QDir>
#include <QTest>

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

void VerifySampleBytes(const QByteArray &bytes)
{
    // The 372 bytes are 3 options, 9 kinds, 9 paths of 32 and 9 names of 8. Slot n has its path at
    // 12 + 32 * (n - 1) and its name at 300 + 8 * (n - 1), so slot 3 is at 76 and 316.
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

// Columns are padded by characters, not bytes: the path with é counts 17 and gets 3 spaces, though
// it takes 18 bytes in UTF-8.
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

QByteArray JsonWithSlot(int n, const QByteArray &slot)
{
    QByteArrayList entries;
    for (int i = 1; i <= SlotCount; ++i)
        entries << (i == n ? slot : QByteArray(R"({"kind": "nothing"})"));
    return R"({"initSmcOnBoot": false, "loadFxeIcons": false, "loadBootGif": false, "slots": [)" +
           entries.join(", ") + "]}";
}

bool MakeCard(const QString &root)
{
    // The first step that fails ends the chain with false. broken.rbm holds 9 bytes, not the 372
    // of a menu file.
    return QDir().mkpath(root + "/GPMM") && WriteFile(root + "/GPMM/Game.FXE", "program") &&
           QDir().mkpath(root + "/games") && QDir().mkpath(root + "/Menus") &&
           WriteFile(root + "/Menus/broken.rbm", "not menu!") && QDir().mkpath(root + "/gpetc");
}

TBootMenu MenuOf(std::initializer_list<std::pair<int, TMenuSlot>> entries, bool background)
{
    TBootMenu menu;
    menu.InitSmcOnBoot = background;
    menu.LoadBootGif = background;
    // Of two entries with the same number the later one stays.
    for (const auto &[n, slot] : entries)
        menu.Slots[n] = slot;
    return menu;
}

void VerifyOneErrorLine(const TRun &run, const QByteArray &fragment)
{
    QByteArray why;
    QVERIFY2(IsOneErrorLine(run, fragment, why), why.constData());
}

void TRbmToolFolder::MakeFolder()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    WriteBootMenu(SampleMenu(), Path("menu.rbm"));
    VerifySampleBytes(ReadFile(Path("menu.rbm")));
    QVERIFY(WriteFile(Path("zero.rbm"), QByteArray(372, '\0')));
}

QString TRbmToolFolder::CardRoot() const
{
    // canonicalPath gives an empty string for a folder that does not exist, so the card has to be
    // made first.
    return QDir(Path("card")).canonicalPath();
}
