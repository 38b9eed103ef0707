/*
 * Checks two readers that stop one byte past a limit: ReadRegularFile, which takes a path and
 * accepts regular files, and ReadAtMost, which continues from the current position of an open
 * device. Refusals arrive as EInOutError with an errno value, or as EMenuFormatError for a pipe or
 * a device. Each test makes its own folder or buffer.
 */
#include "BoundedRead.h"
#include "FixtureFiles.h"
#include "InOutError.h"
#include "MenuFormatError.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TMenuSource)

class TestBoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void readsOneByteBeyondTheLimit_data();
    void readsOneByteBeyondTheLimit();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void readsADeviceUpToOneByteBeyondTheLimit();
};

// The limit is 10 in each row, so the bytes read are the smaller of size and 11: a file of 5000
// bytes yields 11.
void TestBoundedRead::readsOneByteBeyondTheLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("read");

    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("below the limit") << 9 << 9;
    QTest::newRow("at the limit") << 10 << 10;
    QTest::newRow("one beyond") << 11 << 11;
    QTest::newRow("far beyond") << 5000 << 11;
}

// One byte more than the limit tells the caller that there is more; the size tells how much.
void TestBoundedRead::readsOneByteBeyondTheLimit()
{
    QFETCH(int, size);
    QFETCH(int, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray content(size, 'x');
    // Neighbouring bytes differ, so a read that starts at the wrong offset shows as well.
    for (int i = 0; i < size; ++i)
        content[i] = char('a' + i % 26);
    QVERIFY(WriteFile(dir.filePath("f"), content));

    const TBoundedContent got = ReadRegularFile(dir.filePath("f"), 10, TMenuSource::Description);

    QCOMPARE(got.Bytes, content.left(read));
    // The full size is reported even when the content was cut: 5000 beside 11 bytes.
    QCOMPARE(got.Size, qint64(size));
}

void TestBoundedRead::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("errorCode"); // 0 for "not a regular file"
    QTest::addColumn<TMenuSource>("source");

    QTest::newRow("named pipe as menu") << "pipe" << 0 << TMenuSource::MenuFile;
    QTest::newRow("named pipe as description") << "pipe" << 0 << TMenuSource::Description;
    QTest::newRow("device") << "/dev/zero" << 0 << TMenuSource::MenuFile;
    QTest::newRow("folder") << "." << EISDIR << TMenuSource::MenuFile;
    QTest::newRow("missing") << "no-such-file" << ENOENT << TMenuSource::MenuFile;
    QTest::newRow("under a regular file") << "file/x" << ENOTDIR << TMenuSource::MenuFile;
    QTest::newRow("no name") << "" << ENOENT << TMenuSource::MenuFile;
}

// A pipe without a writer would keep a blocking read waiting for ever: refused before reading.
void TestBoundedRead::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, name);
    QFETCH(int, errorCode);
    QFETCH(TMenuSource, source);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QVERIFY(WriteFile(dir.filePath("file"), QByteArray()));
    // An empty name has to stay empty, as joining it to the folder would name the folder itself
    // and give EISDIR instead of ENOENT.
    const QString path = name.isEmpty() || name.startsWith(u'/') ? name : dir.filePath(name);

    try {
        ReadRegularFile(path, 10, source);
        // Reached when nothing was thrown.
        QFAIL("read");
    } catch (const EInOutError &e) {
        QCOMPARE(e.ErrorCode(), errorCode);
        QCOMPARE(e.FileName(), path);
    } catch (const EMenuFormatError &e) {
        // Rows that expect an errno value fail here if the other exception type arrives.
        QCOMPARE(errorCode, 0);
        QCOMPARE(e.Reason(), QStringLiteral("not a regular file"));
        const QString what = QString::fromUtf8(e.what());
        // The message has to name the kind of source that the caller passed in.
        QVERIFY2(
            what.contains(source == TMenuSource::Description ? "menu description" : "menu file"),
            e.what());
    }
}

void TestBoundedRead::readsADeviceUpToOneByteBeyondTheLimit()
{
    QByteArray content(100, 'y');
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    QCOMPARE(ReadAtMost(buffer, QStringLiteral("<stdin>"), 40), QByteArray(41, 'y'));
    // The first call took 41 of the 100 bytes, so 59 are left; the end of the data, not the limit,
    // stops this one.
    QCOMPARE(ReadAtMost(buffer, QStringLiteral("<stdin>"), 100), QByteArray(59, 'y'));
}

QTEST_GUILESS_MAIN(TestBoundedRead)
#include "tst_boundedread.moc"
