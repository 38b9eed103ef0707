/*
 * Checks the conversion of text to Windows-1252 bytes and back, and the predicates that tell what
 * can be converted. Tables pin single characters to byte values, then loops over all 65536 UTF-16
 * code units count the accepted ones and show that each comes back unchanged from a byte of its
 * own. The tests share no state, so their order does not matter.
 */
#include "Ansi.h"

#include <QTest>

// The edit boxes hold Unicode, the menu file Windows-1252: one byte per character.
class TestAnsi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test does not count a slot ending in _data as a test: it runs first and fills a table,
    // and the test of the same name then runs once for each row.
    void toAnsiWritesOneByte_data();
    void toAnsiWritesOneByte();
    void refusesWhatTheCodePageCannotHold_data();
    void refusesWhatTheCodePageCannotHold();
    void holdsExactlyTwoHundredFiftyOneCharacters();
    void roundTripsEveryAssignableCharacter();
    void fromAnsiReadsTheHighRange_data();
    void fromAnsiReadsTheHighRange();
    void textChecksEveryCharacter();
    void toAnsiKeepsLengthAndOrder();
};

// Between 0x80 and 0x9F byte and code point differ, U+20AC becoming 0x80; the ASCII rows and those
// from 0xA0 on keep their number, U+00E9 becoming 0xE9.
void TestAnsi::toAnsiWritesOneByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");

    QTest::newRow("NUL") << QString(QChar(0)) << 0x00;
    QTest::newRow("A") << QStringLiteral("A") << 0x41;
    QTest::newRow("backslash") << QStringLiteral("\\") << 0x5C;
    QTest::newRow("DEL") << QString(QChar(0x7F)) << 0x7F;
    QTest::newRow("euro sign") << QStringLiteral("\u20AC") << 0x80;
    QTest::newRow("low single quote") << QStringLiteral("\u201A") << 0x82;
    QTest::newRow("f with hook") << QStringLiteral("\u0192") << 0x83;
    QTest::newRow("per mille") << QStringLiteral("\u2030") << 0x89;
    QTest::newRow("S caron") << QStringLiteral("\u0160") << 0x8A;
    QTest::newRow("Z caron") << QStringLiteral("\u017D") << 0x8E;
    QTest::newRow("left single quote") << QStringLiteral("\u2018") << 0x91;
    QTest::newRow("em dash") << QStringLiteral("\u2014") << 0x97;
    QTest::newRow("trade mark") << QStringLiteral("\u2122") << 0x99;
    QTest::newRow("z caron") << QStringLiteral("\u017E") << 0x9E;
    QTest::newRow("Y diaeresis") << QStringLiteral("\u0178") << 0x9F;
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << 0xA0;
    QTest::newRow("e acute") << QStringLiteral("\u00E9") << 0xE9;
    QTest::newRow("y diaeresis") << QStringLiteral("\u00FF") << 0xFF;
}

void TestAnsi::toAnsiWritesOneByte()
{
    QFETCH(QString, text);
    QFETCH(int, byte);

    QVERIFY(IsAnsiChar(text.at(0)));
    const QByteArray bytes = ToAnsi(text);
    QCOMPARE(bytes.size(), 1);
    // Both sides go through quint8 because char may be signed: byte 0x80 would otherwise compare
    // as -128 with 128.
    QCOMPARE(quint8(bytes.at(0)), quint8(byte));
}

// The codes from U+0080 to U+009F look like byte values but are refused as characters: byte 0x80
// exists, yet it stands for U+20AC, not for U+0080.
void TestAnsi::refusesWhatTheCodePageCannotHold_data()
{
    QTest::addColumn<int>("code");

    QTest::newRow("A macron U+0100") << 0x0100;
    QTest::newRow("CJK U+4E2D") << 0x4E2D;
    // U+1F600 is stored as the pair D83D DE00; a QChar holds one half, so each half has to be
    // refused by itself.
    QTest::newRow("emoji high surrogate") << 0xD83D;
    QTest::newRow("emoji low surrogate") << 0xDE00;
    QTest::newRow("C1 control U+0080") << 0x0080;
    QTest::newRow("unassigned U+0081") << 0x0081;
    QTest::newRow("unassigned U+008D") << 0x008D;
    QTest::newRow("unassigned U+008F") << 0x008F;
    QTest::newRow("unassigned U+0090") << 0x0090;
    QTest::newRow("unassigned U+009D") << 0x009D;
    QTest::newRow("C1 control U+009F") << 0x009F;
    QTest::newRow("Cyrillic U+0416") << 0x0416;
    QTest::newRow("replacement character") << 0xFFFD;
}

void TestAnsi::refusesWhatTheCodePageCannotHold()
{
    QFETCH(int, code);

    // With round brackets this line would declare a function named c instead of a character.
    const QChar c{char16_t(code)};
    QVERIFY(!IsAnsiChar(c));
    QVERIFY(!IsAnsiText(QString(c)));
    // Should one slip through anyway, it still takes exactly one byte.
    QCOMPARE(ToAnsi(QString(c)), QByteArray("?"));
}

void TestAnsi::holdsExactlyTwoHundredFiftyOneCharacters()
{
    // 256 byte values less the five that Windows-1252 leaves unassigned.
    int count = 0;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int u = 0; u <= 0xFFFF; ++u) {
        if (IsAnsiChar(QChar(char16_t(u))))
            ++count;
    }
    QCOMPARE(count, 251);
}

void TestAnsi::roundTripsEveryAssignableCharacter()
{
    QList<int> bytesSeen;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c{char16_t(u)};
        // Refused characters are left out, since ToAnsi turns them into "?", which cannot be read
        // back as the original.
        if (!IsAnsiChar(c))
            continue;
        const QByteArray bytes = ToAnsi(QString(c));
        QCOMPARE(bytes.size(), 1);
        QCOMPARE(FromAnsi(bytes), QString(c));
        bytesSeen.append(quint8(bytes.at(0)));
    }
    // No two characters share a byte.
    std::sort(bytesSeen.begin(), bytesSeen.end());
    // Sorting puts equal bytes side by side, so adjacent_find reaches the end exactly when there
    // are no duplicates.
    QVERIFY(std::adjacent_find(bytesSeen.begin(), bytesSeen.end()) == bytesSeen.end());
}

void TestAnsi::fromAnsiReadsTheHighRange_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("code");

    QTest::newRow("0x41") << 0x41 << 0x0041;
    QTest::newRow("0x80") << 0x80 << 0x20AC;
    QTest::newRow("0x85") << 0x85 << 0x2026;
    QTest::newRow("0x8C") << 0x8C << 0x0152;
    QTest::newRow("0x96") << 0x96 << 0x2013;
    QTest::newRow("0x9C") << 0x9C << 0x0153;
    QTest::newRow("0x9F") << 0x9F << 0x0178;
    QTest::newRow("0xA0") << 0xA0 << 0x00A0;
    QTest::newRow("0xE9") << 0xE9 << 0x00E9;
    QTest::newRow("0xFF") << 0xFF << 0x00FF;
}

void TestAnsi::fromAnsiReadsTheHighRange()
{
    QFETCH(int, byte);
    QFETCH(int, code);

    QCOMPARE(FromAnsi(QByteArray(1, char(byte))), QString(QChar(char16_t(code))));
}

void TestAnsi::textChecksEveryCharacter()
{
    // An empty text holds nothing to refuse, so it passes.
    QVERIFY(IsAnsiText(QString()));
    QVERIFY(IsAnsiText(QStringLiteral("gp:\\caf\u00E9\u20AC\u0178\u2030")));
    QVERIFY(!IsAnsiText(QStringLiteral("gp:\\\u4E2D")));
    // The refused character stands first here and last in the next check, so looking at one end of
    // the text is not enough.
    QVERIFY(!IsAnsiText(QStringLiteral("\u0100abc")));
    QVERIFY(!IsAnsiText(QStringLiteral("abc\U0001F600")));
}

void TestAnsi::toAnsiKeepsLengthAndOrder()
{
    const QByteArray bytes = ToAnsi(QStringLiteral("gp:\\\u00E9\u20AC\u0178\u2030x"));
    // A hex escape takes in all hex digits that follow; \x89 ends before the x because x is not
    // one.
    QCOMPARE(bytes, QByteArray("gp:\\\xE9\x80\x9F\x89x"));
    QCOMPARE(FromAnsi(bytes), QStringLiteral("gp:\\\u00E9\u20AC\u0178\u2030x"));
}

QTEST_APPLESS_MAIN(TestAnsi)
#include "tst_ansi.moc"
