/*
 * Checks how file names travel between the system's bytes and Qt text, and how they are shown to
 * people. Bytes that are not valid UTF-8 are carried as lone low surrogates, so the way back
 * restores them exactly; text with no exact way back must be refused. A separate printable form
 * escapes what would disturb a display, and the error messages must use it. Qt Test runs each
 * check once for every row of the slot with the same name plus "_data".
 */
#include "FileName.h"
#include "InOutError.h"
#include "MenuFormatError.h"

#include <QTest>
#include <cerrno>

class TestFileName : public QObject
{
    Q_OBJECT

private slots:
    void bytesComeBackExactly_data();
    void bytesComeBackExactly();
    void unusableNamesAreRefused_data();
    void unusableNamesAreRefused();
    void printableNames_data();
    void printableNames();
    void messagesShowPrintableNames();
};

void TestFileName::bytesComeBackExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Byte 0xE9 becomes U+DCE9. Valid UTF-8 never decodes to a surrogate, so an escape cannot be
    // confused with a real character.
    const auto escape = [](int byte) { return QString(QChar(char16_t(0xDC00 + byte))); };
    QTest::newRow("ASCII") << QByteArray("menu.rbm") << QStringLiteral("menu.rbm");
    QTest::newRow("two-byte UTF-8") << QByteArray("caf\xC3\xA9") << QStringLiteral(u"caf\u00E9");
    QTest::newRow("three-byte UTF-8") << QByteArray("\xE2\x82\xAC") << QStringLiteral(u"\u20AC");
    QTest::newRow("four-byte UTF-8")
        << QByteArray("\xF0\x9F\x8E\xAE") << QString::fromUcs4(U"\U0001F3AE", 1);
    QTest::newRow("FF FE") << QByteArray("\xFF\xFE.rbm") << escape(0xFF) + escape(0xFE) + ".rbm";
    QTest::newRow("Latin-1 e acute") << QByteArray("caf\xE9") << "caf" + escape(0xE9);
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << "a" + escape(0x80) + "z";
    // E2 82 begins the euro sign of the row above; without its last byte, each byte gets its own
    // escape.
    QTest::newRow("cut sequence at the end")
        << QByteArray("a\xE2\x82") << "a" + escape(0xE2) + escape(0x82);
    // A lax decoder would turn C0 AF into "/", adding a path separator that the bytes do not hold.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << escape(0xC0) + escape(0xAF);
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << escape(0xED) + escape(0xA0) + escape(0x80);
    // These bytes would decode to U+110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                   << escape(0xF4) + escape(0x90) + escape(0x80) + escape(0x80);
    // Control characters are valid UTF-8, so they pass unchanged here; only the printable form
    // escapes them.
    QTest::newRow("escape code") << QByteArray("\x1B[31m") << QStringLiteral(u"\u001B[31m");
}

void TestFileName::bytesComeBackExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(FileNameFromNative(bytes), text);
    const std::optional<QByteArray> back = NativeFileName(text);
    QVERIFY(back.has_value());
    QCOMPARE(*back, bytes);
}

void TestFileName::unusableNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    // U+FFFD stands in for bytes already lost, so the file's real name cannot be recovered.
    QTest::newRow("U+FFFD from a lossy conversion")
        << QStringLiteral(u"\uFFFD\uFFFD.rbm") << QStringLiteral("holds U+FFFD");
    // A native name ends at its first zero byte, so this one would silently become "a".
    QTest::newRow("zero character") << QStringLiteral(u"a\u0000b") << QStringLiteral("zero");
    QTest::newRow("high surrogate alone")
        << QString(QChar(char16_t(0xD800))) << QStringLiteral("lone surrogate");
    // U+DC41 would stand for byte 0x41, but that byte decodes as plain "A"; accepting it would
    // give one name two spellings.
    QTest::newRow("escape of an ASCII byte")
        << QString(QChar(char16_t(0xDC41))) << QStringLiteral("lone surrogate");
    // C3 A9 is UTF-8 for e acute, so these two would come back as one other character.
    QTest::newRow("escapes that form UTF-8")
        << QString(QChar(char16_t(0xDCC3))) + QChar(char16_t(0xDCA9))
        << QStringLiteral("lone surrogate");
}

void TestFileName::unusableNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QVERIFY(!NativeFileName(name).has_value());
    QVERIFY2(UnusableNameReason(name).contains(reason), qPrintable(UnusableNameReason(name)));
    // The throwing variant must refuse the same names, with the same reason in its message. If
    // nothing is thrown, QFAIL records the failure.
    try {
        NativeFileNameFor(name, TFileAccess::Save);
        QFAIL("an unusable name was taken");
    } catch (const EInOutError &error) {
        QCOMPARE(error.ErrorCode(), EILSEQ);
        QCOMPARE(error.FileName(), name);
        QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
    }
}

void TestFileName::printableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // The backslash stays single, so the printable form cannot be turned back into a name
    // unambiguously.
    QTest::newRow("plain") << QStringLiteral(u"gp:\\caf\u00E9.rbm")
                           << QStringLiteral(u"gp:\\caf\u00E9.rbm");
    QTest::newRow("colour escape")
        << QStringLiteral(u"\u001B[31mred.rbm") << QStringLiteral("\\x1b[31mred.rbm");
    QTest::newRow("bell, tab, newline, delete")
        << QStringLiteral(u"a\u0007\t\n\u007Fz") << QStringLiteral("a\\x07\\x09\\x0a\\x7fz");
    QTest::newRow("C1 control") << QStringLiteral(u"a\u009Bz") << QStringLiteral("a\\x9bz");
    // The escape U+DCFF is shown as the byte it carries, \xff.
    QTest::newRow("bytes that are not UTF-8")
        << FileNameFromNative("\xFF\xFE.rbm") << QStringLiteral("\\xff\\xfe.rbm");
    QTest::newRow("right-to-left override")
        << QStringLiteral(u"a\u202Ez") << QStringLiteral("a\\u202ez");
    // In UTF-16 this is the pair D83C DFAE; a low surrogate within a pair must not be taken for an
    // escaped byte.
    QTest::newRow("emoji stays") << QString::fromUcs4(U"\U0001F3AE", 1)
                                 << QString::fromUcs4(U"\U0001F3AE", 1);
}

void TestFileName::printableNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(PrintableFileName(name), shown);
}

void TestFileName::messagesShowPrintableNames()
{
    // Printed raw, this sequence would set a terminal's title; the trailing FF adds a byte that is
    // not UTF-8.
    const QString name = FileNameFromNative("\x1B]0;title\x07\xFF.rbm");
    const QString shown = QStringLiteral("\\x1b]0;title\\x07\\xff.rbm");
    const QString save = QString::fromUtf8(EInOutError(ENOENT, name).what());
    const QString open = QString::fromUtf8(EMenuFormatError(name, QStringLiteral("why")).what());

    QCOMPARE(save, QStringLiteral("Cannot save \"%1\": %2 (error %3).")
                       .arg(shown, QString::fromLocal8Bit(std::strerror(ENOENT)))
                       .arg(ENOENT));
    QCOMPARE(open, QStringLiteral("\"%1\" is not a menu file: why.").arg(shown));
}

QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
