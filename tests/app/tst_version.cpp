// The version is stated once, by project() in the top CMakeLists.txt; everything that shows it
// takes it from there: the program, the Windows resource script and the metainfo that the build
// writes. Each is read here as it ships and held against that one version, and the files that
// the build writes them from may not spell the version out themselves.

#include "TApplication.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every text of the first capture of the pattern in the file, in their order.
QStringList Captured(const QString &path, const QString &pattern)
{
    QStringList found;
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : expression.globalMatch(ReadText(path)))
        found << match.captured(1);
    return found;
}

// The version with its four numbers joined by `separator`, or the release's first three.
QString Version(const QString &separator, int numbers = 4)
{
    return QStringLiteral(ZIR_PROJECT_VERSION)
        .split(QLatin1Char('.'))
        .mid(0, numbers)
        .join(separator);
}

} // namespace

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void projectVersionHasFourNumbers();
    void programShowsTheProjectVersion();
    void writtenFilesCarryTheProjectVersion_data();
    void writtenFilesCarryTheProjectVersion();
    void templatesDoNotSpellTheVersionOut_data();
    void templatesDoNotSpellTheVersionOut();
};

void TestVersion::projectVersionHasFourNumbers()
{
    QVERIFY(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+\.\d+$)"))
                .match(QStringLiteral(ZIR_PROJECT_VERSION))
                .hasMatch());
}

void TestVersion::programShowsTheProjectVersion()
{
    QCOMPARE(TApplication::Version(), QStringLiteral(ZIR_PROJECT_VERSION));
}

void TestVersion::writtenFilesCarryTheProjectVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    const QString script = QStringLiteral(ZIR_RESOURCE_SCRIPT);
    QTest::newRow("resource FILEVERSION")
        << script << R"re(^FILEVERSION\s+(\S+)\s*$)re" << QStringList{Version(",")};
    QTest::newRow("resource PRODUCTVERSION")
        << script << R"re(^PRODUCTVERSION\s+(\S+)\s*$)re" << QStringList{Version(",")};
    QTest::newRow("resource FileVersion")
        << script << R"re(VALUE "FileVersion", "([^"]*)")re" << QStringList{Version(".")};
    QTest::newRow("resource ProductVersion")
        << script << R"re(VALUE "ProductVersion", "([^"]*)")re" << QStringList{Version(".")};
    QTest::newRow("metainfo release")
        << QStringLiteral(ZIR_METAINFO) << R"re(<release version="([^"]*)")re"
        << QStringList{Version(".", 3)};
    QTest::newRow("metainfo release keeps its date")
        << QStringLiteral(ZIR_METAINFO) << R"re(<release version="[^"]*" date="([^"]*)")re"
        << QStringList{"2026-12-15"};
}

void TestVersion::writtenFilesCarryTheProjectVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QCOMPARE(Captured(file, pattern), expected);
}

void TestVersion::templatesDoNotSpellTheVersionOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("placeholder");
    const QString app = QStringLiteral(ZIR_SOURCE_DIR "/app/");
    QTest::newRow("resource script") << app + "zir-eruvu.rc.in"
                                     << "@PROJECT_VERSION@";
    QTest::newRow("metainfo") << app + "org.example.zir_eruvu.metainfo.xml.in"
                              << "@ZIR_RELEASE_VERSION@";
    QTest::newRow("version header") << ZIR_SOURCE_DIR "/ZirVersion.h.in"
                                    << "@PROJECT_VERSION@";
}

// A version written out in a template would go on saying the old one after the next release.
void TestVersion::templatesDoNotSpellTheVersionOut()
{
    QFETCH(QString, file);
    QFETCH(QString, placeholder);
    const QString text = ReadText(file);
    QVERIFY2(text.contains(placeholder), qPrintable(file));
    QVERIFY2(!text.contains(Version(".", 3)), qPrintable(file));
    QVERIFY2(!text.contains(Version(",", 3)), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
