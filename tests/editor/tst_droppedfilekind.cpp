// Which kind a file dropped on a tile boots, found by its extension alone, in any case: an FXE
// program, a BIN image or a menu file. Every other name is refused, including the words that
// name the kinds elsewhere ("menu" in JSON) and extensions hidden in a folder's name.

#include "TileDropPlan.h"

#include <QTest>

class TestDroppedFileKind : public QObject
{
    Q_OBJECT

private slots:
    void kindOfName_data();
    void kindOfName();
};

void TestDroppedFileKind::kindOfName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind"); // -1: no kind takes it

    QTest::newRow("fxe") << "/card/GPMM/game.fxe" << int(skFxe);
    QTest::newRow("FXE in capitals") << "/card/GPMM/GAME.FXE" << int(skFxe);
    QTest::newRow("bin") << "/card/roms/disc.bin" << int(skBin);
    QTest::newRow("Bin mixed case") << "/card/roms/Snes.Bin" << int(skBin);
    QTest::newRow("rbm") << "/card/menus/sub.rbm" << int(skMenu);
    QTest::newRow("RBM in capitals") << "/card/menus/SUB.RBM" << int(skMenu);
    QTest::newRow("bare file name") << "game.fxe" << int(skFxe);
    QTest::newRow("last extension counts") << "/card/a.rbm.fxe" << int(skFxe);
    QTest::newRow("JSON word of the menu kind") << "/card/menus/sub.menu" << -1;
    QTest::newRow("JSON word of a fixed target") << "/card/pacrom.pacrom" << -1;
    QTest::newRow("caption of a fixed target") << "/card/fw.Euro Fw" << -1;
    QTest::newRow("other type") << "/card/notes.txt" << -1;
    QTest::newRow("extension then more") << "/card/game.fxe.txt" << -1;
    QTest::newRow("extension in the folder only") << "/card/menus.rbm/readme" << -1;
    QTest::newRow("no extension") << "/card/GPMM/game" << -1;
    QTest::newRow("dot at the end") << "/card/GPMM/game." << -1;
    QTest::newRow("extension without the dot") << "/card/GPMM/fxe" << -1;
    QTest::newRow("longer extension") << "/card/GPMM/game.fxe2" << -1;
}

void TestDroppedFileKind::kindOfName()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    const std::optional<TSlotKind> found = DroppedFileKind(file);
    QCOMPARE(found ? int(*found) : -1, kind);
}

QTEST_GUILESS_MAIN(TestDroppedFileKind)
#include "tst_droppedfilekind.moc"
