#include "CommandLine.h"
#include "FileName.h"
#include "RawArguments.h"

#include <QDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLine_data();
    void readsTheLine();
    void keepsFileNamesThatAreNotUtf8();
};

void TestCommandLine::readsTheLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("card");
    const QString folder = QDir::tempPath();

    QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString();
    QTest::newRow("one file") << QStringList{"menu.rbm"} << -1 << "menu.rbm" << QString();
    QTest::newRow("a file named like an option")
        << QStringList{"--", "-x.rbm"} << -1 << "-x.rbm" << QString();
    QTest::newRow("toolkit options pass")
        << QStringList{"-platform", "xcb", "-reverse", "m.rbm"} << -1 << "m.rbm" << QString();
    QTest::newRow("two files") << QStringList{"a.rbm", "b.rbm"} << 2 << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString() << QString();
    QTest::newRow("toolkit option without its value")
        << QStringList{"-style"} << 2 << QString() << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QString() << QString();
    QTest::newRow("short help with a file")
        << QStringList{"-h", "a.rbm"} << 0 << QString() << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QString() << QString();
    QTest::newRow("short version") << QStringList{"-v"} << 0 << QString() << QString();
    QTest::newRow("card and file")
        << QStringList{"--card", folder, "m.rbm"} << -1 << "m.rbm" << folder;
    QTest::newRow("card after the file, with =")
        << QStringList{"m.rbm", "--card=" + folder} << -1 << "m.rbm" << folder;
    QTest::newRow("card alone") << QStringList{"--card", folder} << -1 << QString() << folder;
    QTest::newRow("card without its folder")
        << QStringList{"--card"} << 2 << QString() << QString();
    QTest::newRow("card twice") << QStringList{"--card", folder, "--card", folder} << 2 << QString()
                                << QString();
    QTest::newRow("card that is no folder")
        << QStringList{"--card", "/no/such/folder"} << 2 << QString() << QString();
    QTest::newRow("card that is a file")
        << QStringList{"--card", "/proc/self/mountinfo"} << 2 << QString() << QString();
}

void TestCommandLine::readsTheLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, fileName);
    QFETCH(QString, card);

    const TCommandLine line = ReadCommandLine(QStringList{"zir-eruvu"} + arguments);
    QCOMPARE(line.ExitCode, exitCode);
    QCOMPARE(line.FileName, fileName);
    QCOMPARE(line.CardFolder, card);
}

// A file manager passes whatever bytes the file's name has; the name must lead back to exactly
// that file, not to one whose odd bytes became U+FFFD.
void TestCommandLine::keepsFileNamesThatAreNotUtf8()
{
    QByteArray program("zir-eruvu");
    QByteArray name("caf\xe9-\xff.rbm");
    char *argv[] = {program.data(), name.data(), nullptr};

    const TCommandLine line = ReadCommandLine(RawArguments(2, argv));
    QCOMPARE(line.ExitCode, -1);
    QVERIFY(!line.FileName.contains(QChar::ReplacementCharacter));
    QCOMPARE(NativeFileName(line.FileName).value_or(QByteArray()), name);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
