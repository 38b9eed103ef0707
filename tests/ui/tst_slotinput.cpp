// What comes into the window from outside besides menu files: the clipboard's slot, read only up
// to a small size, and a dropped file's URL, whose escapes are the name's very bytes.

#include "FileDrops.h"
#include "FileName.h"
#include "MenuFormatError.h"
#include "SlotClipboard.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <memory>

// Feeds two functions with hand-made outside input, row by row: Qt Test runs each _data slot
// first, then the slot of the same name once per row. One test wraps a slot's JSON in QMimeData,
// as JSON or as plain text, and expects SlotFromMimeData to return the slot or throw
// EMenuFormatError. The other sends a URL through LocalFileOfUrl and NativeFileName and compares
// the bytes that come out.
class TestSlotInput : public QObject
{
    Q_OBJECT

private slots:
    void clipboardIsReadUpToACap_data();
    void clipboardIsReadUpToACap();
    void droppedUrlsKeepTheirBytes_data();
    void droppedUrlsKeepTheirBytes();
};

namespace {

// A slot's JSON padded with spaces to the given size.
QByteArray SlotJsonOfSize(qsizetype size)
{
    QByteArray json = R"({"kind": "fxe", "path": "gp:\\a.fxe", "name": "A"})";
    // JSON allows trailing spaces, so only the size varies between rows. The text is 50 bytes
    // long: size 100 adds 50 spaces, and a size below 50 could not be met.
    return json + QByteArray(size - json.size(), ' ');
}

} // namespace

void TestSlotInput::clipboardIsReadUpToACap_data()
{
    QTest::addColumn<bool>("asJson");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("taken");

    for (const bool asJson : {true, false}) {
        const char *form = asJson ? "JSON" : "text";
        QTest::addRow("%s, small", form) << asJson << qsizetype(100) << true;
        // The cap is inclusive: 65536 bytes are taken, 65537 refused.
        QTest::addRow("%s, at the cap", form) << asJson << qsizetype(64 * 1024) << true;
        QTest::addRow("%s, a byte over", form) << asJson << qsizetype(64 * 1024 + 1) << false;
        QTest::addRow("%s, 8 MiB", form) << asJson << qsizetype(8 * 1024 * 1024) << false;
    }
}

void TestSlotInput::clipboardIsReadUpToACap()
{
    QFETCH(bool, asJson);
    QFETCH(qsizetype, size);
    QFETCH(bool, taken);
    const QByteArray json = SlotJsonOfSize(size);
    auto data = std::make_unique<QMimeData>();
    // The JSON is pure ASCII, so its size is the same in characters as in bytes and both forms
    // meet the cap at the same row.
    if (asJson)
        data->setData(QStringLiteral("application/json"), json);
    else
        data->setText(QString::fromLatin1(json));

    try {
        const TMenuSlot slot = SlotFromMimeData(data.get());
        QVERIFY(taken);
        QCOMPARE(slot.Kind, skFxe);
        QCOMPARE(slot.Path, QByteArray("gp:\\a.fxe"));
    } catch (const EMenuFormatError &error) {
        // A refusal is right only in the oversized rows; its reason must name both the cap and the
        // actual size, such as 65537.
        QVERIFY2(!taken, error.what());
        QVERIFY2(error.Reason().contains(QStringLiteral("more than the 65536")), error.what());
        QVERIFY2(error.Reason().contains(QString::number(size)), error.what());
    }
}

void TestSlotInput::droppedUrlsKeepTheirBytes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("bytes"); // empty: no local file

    // A lone FF byte is not valid UTF-8, so an ordinary decoding to text would lose it.
    QTest::newRow("not UTF-8") << "file:///tmp/bad%FF.rbm" << QByteArray("/tmp/bad\xff.rbm");
    QTest::newRow("UTF-8") << "file:///tmp/caf%C3%A9.rbm" << QByteArray("/tmp/caf\xc3\xa9.rbm");
    QTest::newRow("a space and a percent sign")
        << "file:///tmp/a%20b%25.rbm" << QByteArray("/tmp/a b%.rbm");
    QTest::newRow("localhost") << "file://localhost/tmp/m.rbm" << QByteArray("/tmp/m.rbm");
    QTest::newRow("a web address") << "https://example.org/m.rbm" << QByteArray();
}

void TestSlotInput::droppedUrlsKeepTheirBytes()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, bytes);
    const QString name = LocalFileOfUrl(QUrl(url));
    if (bytes.isEmpty()) {
        QCOMPARE(name, QString());
        return;
    }
    // Comparing with an optional makes a name that yields no bytes fail too.
    QCOMPARE(NativeFileName(name), std::optional<QByteArray>(bytes));
}

QTEST_MAIN(TestSlotInput)
#include "tst_slotinput.moc"
