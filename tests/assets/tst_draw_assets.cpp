// The drawing program against the committed artwork: what it draws now must be
// byte for byte what is stored, so the two never drift apart.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList WindowPictures{"BlankTile.bmp",    "KindFxe.bmp",        "KindBin.bmp",
                                 "KindMenu.bmp",     "KindEuroFw.bmp",     "KindPacrom.bmp",
                                 "KindYafl.bmp",     "KindExplorer.bmp",   "MainIcon.ico",
                                 "BlankTile@2x.bmp", "KindFxe@2x.bmp",     "KindBin@2x.bmp",
                                 "KindMenu@2x.bmp",  "KindEuroFw@2x.bmp",  "KindPacrom@2x.bmp",
                                 "KindYafl@2x.bmp",  "KindExplorer@2x.bmp"};

// The window's pictures (the tile and kinds at both scales), then the desktop icons of the program
// and of its menu files.
QStringList allNames()
{
    QStringList names = WindowPictures;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        names << QStringLiteral("icons/zir-eruvu-%1.png").arg(size)
              << QStringLiteral("icons/application-x-zir-eruvu-menu-%1.png").arg(size);
    }
    return names;
}

// Two PNG files hold the same picture, whatever the compressor made of it.
bool samePicture(const QByteArray &a, const QByteArray &b)
{
    const QImage left = QImage::fromData(a, "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage right = QImage::fromData(b, "PNG").convertToFormat(QImage::Format_ARGB32);
    return !left.isNull() && left == right;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct TRun
{
    int exitCode;
    QByteArray errors;
};

TRun runDrawAssets(const QStringList &arguments)
{
    QProcess process;
    process.start(ZIR_DRAW_ASSETS, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardError()};
}

} // namespace

class TestDrawAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheCommittedFiles_data();
    void drawsTheCommittedFiles();
    void writesNothingElse();
    void contactSheet();
    void failures_data();
    void failures();

private:
    QTemporaryDir m_drawn;
};

void TestDrawAssets::initTestCase()
{
    QVERIFY(m_drawn.isValid());
    const TRun run = runDrawAssets({m_drawn.path()});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
}

void TestDrawAssets::drawsTheCommittedFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : allNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestDrawAssets::drawsTheCommittedFiles()
{
    QFETCH(QString, name);
    const QByteArray committed = readBytes(ZIR_ASSETS_DIR "/" + name);
    const QByteArray drawn = readBytes(m_drawn.filePath(name));
    QVERIFY(!committed.isEmpty());
    const bool same = name.endsWith(".png") ? samePicture(drawn, committed) : drawn == committed;
    QVERIFY2(same, qPrintable(name + " differs from what draw-assets draws; run `make assets`"));
}

void TestDrawAssets::writesNothingElse()
{
    QStringList written;
    QDirIterator files(m_drawn.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(m_drawn.path()).relativeFilePath(files.next());
    written.sort();
    QStringList expected = allNames();
    expected.sort();
    QCOMPARE(written, expected);
}

void TestDrawAssets::contactSheet()
{
    QTemporaryDir dir;
    const QString sheetPath = dir.filePath("sheet.png");
    const TRun run = runDrawAssets({"--contact-sheet", sheetPath, ZIR_ASSETS_DIR});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    const QImage sheet(sheetPath);
    QVERIFY(!sheet.isNull());
    // Big enough for the tile enlarged six times, three to a row.
    QVERIFY(sheet.width() >= 3 * 54 * 6);
    QVERIFY(sheet.height() >= 3 * 54 * 6);
}

void TestDrawAssets::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("no arguments") << QStringList{} << 2;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2;
    QTest::newRow("sheet without output") << QStringList{"--contact-sheet"} << 2;
    // A folder below a regular file cannot be created, not even by root.
    QTest::newRow("folder under a file") << QStringList{ZIR_ASSETS_DIR "/BlankTile.bmp/sub"} << 1;
    QTest::newRow("sheet from missing pictures")
        << QStringList{"--contact-sheet", "/nonexistent-dir/sheet.png", "/nonexistent-dir"} << 1;
}

void TestDrawAssets::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const TRun run = runDrawAssets(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestDrawAssets)
#include "tst_draw_assets.moc"
