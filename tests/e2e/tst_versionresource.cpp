// Compiles the program's Windows resource script with the MinGW resource compiler and reads the
// compiled resources back: the version information and the main icon as the program file on
// Windows carries them.

#include "ResourceFile.h"
#include "VersionNode.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

constexpr int RtIcon = 3;
constexpr int RtGroupIcon = 14;
constexpr int RtVersion = 16;

quint32 DoubleWordAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 WordAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// The four numbers of the version that project() states, two to a double word as
// VS_FIXEDFILEINFO holds them: major and minor, then patch and tweak.
quint32 VersionWord(int first)
{
    const QStringList numbers = QStringLiteral(ZIR_PROJECT_VERSION).split(QLatin1Char('.'));
    return numbers.value(first).toUInt() << 16 | numbers.value(first + 1).toUInt();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestVersionResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionIsTheFirstRelease();
    void hasOneVersionResource();
    void fixedPart_data();
    void fixedPart();
    void stringTableIsFrenchInCodePage1252();
    void strings_data();
    void strings();
    void noOtherStrings();
    void translationNamesFrenchAnd1252();
    void mainIconIsTheOneImageOfTheIconFile();
    void mainIconIs32x32With16ColoursAndOpaque();

private:
    QTemporaryDir Dir;
    ResourceFile Resources;
    VersionNode Version;
    const VersionNode *StringTable = nullptr;
};

void TestVersionResource::initTestCase()
{
    QVERIFY(Dir.isValid());
    const QString output = Dir.filePath(QStringLiteral("zir-eruvu.res"));
    QProcess windres;
    windres.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's MinGW binutils come without the MinGW compiler that windres would use to
    // preprocess, so the host's preprocessor does it.
    windres.start(QStringLiteral(ZIR_WINDRES),
                  {QStringLiteral("--preprocessor=" ZIR_CPP),
                   QStringLiteral("--preprocessor-arg=-DRC_INVOKED"), QStringLiteral("-I"),
                   QStringLiteral(ZIR_ASSETS_DIR), QStringLiteral("-O"), QStringLiteral("res"),
                   QStringLiteral(ZIR_RC_FILE), output});
    QVERIFY2(windres.waitForFinished(30000), qPrintable(windres.errorString()));
    QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
             windres.readAll().constData());

    QString error;
    std::optional<ResourceFile> parsed = ResourceFile::Parse(ReadFile(output), &error);
    QVERIFY2(parsed, qPrintable(error));
    Resources = *parsed;

    const QList<ResourceFile::Entry> versions = Resources.OfType(RtVersion);
    QVERIFY(!versions.isEmpty());
    std::optional<VersionNode> version = VersionNode::Parse(versions.first().Data);
    QVERIFY2(version, "the version resource does not parse");
    Version = *version;
    const VersionNode *strings = Version.Child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->Children.size(), 1);
    StringTable = &strings->Children.first();
}

// The program file carries 1.0.0.0; the resource itself is checked against project()'s version
// below, so that a later release changes the version in one place.
void TestVersionResource::versionIsTheFirstRelease()
{
    QCOMPARE(QStringLiteral(ZIR_PROJECT_VERSION), QStringLiteral("1.0.0.0"));
    QCOMPARE(VersionWord(0), quint32(0x00010000));
    QCOMPARE(VersionWord(2), quint32(0));
}

void TestVersionResource::hasOneVersionResource()
{
    const QList<ResourceFile::Entry> versions = Resources.OfType(RtVersion);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions.first().NameId, 1);
    QCOMPARE(Version.Key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(Version.Type, quint16(0));
    QCOMPARE(Version.Value.size(), 52); // VS_FIXEDFILEINFO
    QCOMPARE(Version.Children.size(), 2);
}

// The fields of VS_FIXEDFILEINFO, at their byte offsets.
void TestVersionResource::fixedPart_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("signature") << 0 << quint32(0xFEEF04BD);
    QTest::newRow("structure version 1.0") << 4 << quint32(0x00010000);
    QTest::newRow("file version major.minor") << 8 << VersionWord(0);
    QTest::newRow("file version patch.tweak") << 12 << VersionWord(2);
    QTest::newRow("product version major.minor") << 16 << VersionWord(0);
    QTest::newRow("product version patch.tweak") << 20 << VersionWord(2);
    QTest::newRow("flags mask") << 24 << quint32(0x3F);
    QTest::newRow("flags: none") << 28 << quint32(0);
    QTest::newRow("os: 32-bit Windows") << 32 << quint32(4);
    QTest::newRow("type: application") << 36 << quint32(1);
    QTest::newRow("subtype") << 40 << quint32(0);
    QTest::newRow("no date, high") << 44 << quint32(0);
    QTest::newRow("no date, low") << 48 << quint32(0);
}

void TestVersionResource::fixedPart()
{
    QFETCH(int, offset);
    QFETCH(quint32, expected);
    QCOMPARE(DoubleWordAt(Version.Value, offset), expected);
}

void TestVersionResource::stringTableIsFrenchInCodePage1252()
{
    QCOMPARE(StringTable->Key, QStringLiteral("040C04E4"));
}

void TestVersionResource::strings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("FileVersion") << "FileVersion" << ZIR_PROJECT_VERSION;
    QTest::newRow("ProductVersion") << "ProductVersion" << ZIR_PROJECT_VERSION;
    QTest::newRow("ProductName") << "ProductName"
                                 << "ZIR eruvu";
    QTest::newRow("LegalCopyright") << "LegalCopyright"
                                    << "(c) 2026 ZIR team";
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "zir-eruvu.exe";
    QTest::newRow("CompanyName") << "CompanyName"
                                 << "";
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "";
    QTest::newRow("InternalName") << "InternalName"
                                  << "";
    QTest::newRow("LegalTrademarks") << "LegalTrademarks"
                                     << "";
    QTest::newRow("Comments") << "Comments"
                              << "";
}

void TestVersionResource::strings()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const VersionNode *value = StringTable->Child(key);
    QVERIFY2(value, qPrintable(key + QStringLiteral(" is missing")));
    QCOMPARE(value->Type, quint16(1));
    QVERIFY(value->Children.isEmpty());
    QCOMPARE(value->Text(), expected);
}

void TestVersionResource::noOtherStrings()
{
    QStringList keys;
    for (const VersionNode &value : StringTable->Children)
        keys.append(value.Key);
    keys.sort();
    const QStringList expected = {
        "Comments",       "CompanyName",     "FileDescription",  "FileVersion", "InternalName",
        "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion"};
    QCOMPARE(keys, expected);
}

void TestVersionResource::translationNamesFrenchAnd1252()
{
    const VersionNode *variables = Version.Child(QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    QCOMPARE(variables->Children.size(), 1);
    const VersionNode &translation = variables->Children.first();
    QCOMPARE(translation.Key, QStringLiteral("Translation"));
    QCOMPARE(translation.Type, quint16(0));
    // One pair: language 0x040C, then code page 1252 (0x04E4), each a little-endian word.
    QCOMPARE(translation.Value, QByteArray("\x0C\x04\xE4\x04", 4));
}

// The group names one image, which is the image of assets/MainIcon.ico, byte for byte.
void TestVersionResource::mainIconIsTheOneImageOfTheIconFile()
{
    const QList<ResourceFile::Entry> groups = Resources.OfType(RtGroupIcon);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().Name, QStringLiteral("MAINICON"));
    const QByteArray group = groups.first().Data;
    QCOMPARE(group.size(), 6 + 14);
    QCOMPARE(WordAt(group, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(WordAt(group, 4), quint16(1)); // one image
    const int imageId = WordAt(group, 6 + 12);

    const QList<ResourceFile::Entry> images = Resources.OfType(RtIcon);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().NameId, imageId);

    const QByteArray ico = ReadFile(QStringLiteral(ZIR_ASSETS_DIR "/MainIcon.ico"));
    QVERIFY(ico.size() > 22);
    QCOMPARE(WordAt(ico, 4), quint16(1));
    const QByteArray fileImage = ico.mid(DoubleWordAt(ico, 6 + 12), DoubleWordAt(ico, 6 + 8));
    QCOMPARE(images.first().Data, fileImage);
    QCOMPARE(DoubleWordAt(group, 6 + 8), quint32(fileImage.size()));
}

void TestVersionResource::mainIconIs32x32With16ColoursAndOpaque()
{
    const QByteArray group = Resources.OfType(RtGroupIcon).value(0).Data;
    QVERIFY(group.size() >= 20);
    QCOMPARE(quint8(group.at(6)), quint8(32));  // width
    QCOMPARE(quint8(group.at(7)), quint8(32));  // height
    QCOMPARE(quint8(group.at(8)), quint8(16));  // colours
    QCOMPARE(WordAt(group, 6 + 6), quint16(4)); // bits per pixel

    // The image: a BITMAPINFOHEADER of twice the height (colours, then the mask), 4 bits per
    // pixel, a 16-entry palette, 32 rows of 16 bytes and a mask of 32 rows of 4 bytes.
    const QByteArray image = Resources.OfType(RtIcon).value(0).Data;
    QCOMPARE(image.size(), 40 + 16 * 4 + 32 * 16 + 32 * 4);
    QCOMPARE(DoubleWordAt(image, 4), quint32(32));
    QCOMPARE(DoubleWordAt(image, 8), quint32(64));
    QCOMPARE(WordAt(image, 14), quint16(4));
    QCOMPARE(image.right(32 * 4), QByteArray(32 * 4, '\0'));
}

QTEST_GUILESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
