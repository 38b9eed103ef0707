/*
 * Runs SuggestSlotName on one path per row and checks the result in both directions: encoded to
 * the bytes of the menu file, and against those bytes decoded again. The rows cover how the folder
 * and extension are dropped, which characters are left out and where the name is cut.
 */
#include "Ansi.h"
#include "SlotText.h"

#include <QTest>

// The name a slot gets from the file it boots, as the card picker and drops suggest it.
class TestSlotName : public QObject
{
    Q_OBJECT

private slots:
    void suggestsANameThatFits_data();
    void suggestsANameThatFits();
};

void TestSlotName::suggestsANameThatFits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("name"); // Windows-1252, as the menu file holds it

    QTest::newRow("short") << "/card/GPMM/Tetris.FXE" << QByteArray("Tetris");
    QTest::newRow("cut to eight") << "/card/GPMM/Tetris Deluxe.fxe" << QByteArray("Tetris D");
    QTest::newRow("only the last extension goes") << "/c/Game.v2.bin" << QByteArray("Game.v2");
    QTest::newRow("no extension") << "/c/README" << QByteArray("README");
    QTest::newRow("a leading dot stays") << "/c/.hidden" << QByteArray(".hidden");
    // Exactly eight characters, though thirteen bytes in UTF-8, so the limit has to count
    // characters. The euro sign is 0x80 in Windows-1252.
    QTest::newRow("Latin-1 and the euro sign")
        << QString::fromUtf8("/c/Café€Ünï.fxe") << QByteArray("Caf\xE9\x80\xDCn\xEF");
    // Characters are left out before the cut: "mega  Saga" remains, with both spaces, and its
    // first eight are kept.
    QTest::newRow("beyond Windows-1252 left out")
        << QString::fromUtf8("/c/Ωmega 日本語 Saga.fxe") << QByteArray("mega  Sa");
    QTest::newRow("control characters left out") << "/c/a\tb\x1b"
                                                    "c.fxe"
                                                 << QByteArray("abc");
    QTest::newRow("a byte that is not UTF-8")
        << QStringLiteral("/c/k") + QChar(0xDCFF) + "x.fxe" << QByteArray("kx");
    QTest::newRow("nothing left") << QString::fromUtf8("/c/日本.fxe") << QByteArray();
}

void TestSlotName::suggestsANameThatFits()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, name);

    const QString suggested = SuggestSlotName(file);
    QCOMPARE(ToAnsi(suggested), name);
    // A character that the encoding dropped or replaced would show here, even where the bytes
    // above match.
    QCOMPARE(FromAnsi(name), suggested);
}

QTEST_GUILESS_MAIN(TestSlotName)
#include "tst_slotname.moc"
