// A card prepared from a script as its user prepares it: rbmtool writes and changes the menu on a
// real FAT file system, an image made with mkfs.vfat and mounted with fusefat, which needs no
// vfat driver in the kernel. FAT keeps no owner or permissions, and there is no O_TMPFILE.

#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// The exit code of a helper program, or -1; its error output in err.
int RunProgram(const QString &program, const QStringList &arguments, QByteArray &err)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    err = process.readAllStandardError();
    return process.exitCode();
}

bool IsMountPoint(const QString &folder)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray needle = ' ' + QFile::encodeName(folder) + ' ';
    return mounts.readAll().contains(needle);
}

QByteArray Field(const QByteArray &text, int width)
{
    return text.leftJustified(width, '\0', true);
}

} // namespace

class TestRbmToolCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void prepareACardFromAScript();

private:
    QString OnCard(const QString &relative) const { return Mount + u'/' + relative; }

    QTemporaryDir Temp;
    QString Mount; // canonical
    bool Mounted = false;
};

void TestRbmToolCard::initTestCase()
{
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    const QString fusefat = SystemProgram(QStringLiteral("fusefat"));
    QVERIFY2(!mkfs.isEmpty() && !fusefat.isEmpty(),
             "mkfs.vfat or fusefat is not installed; scripts/install-deps test installs them.");
    if (!QFile::exists(QStringLiteral("/dev/fuse")))
        QSKIP("There is no /dev/fuse here, through which fusefat mounts the card image.");
    QVERIFY(Temp.isValid());
    const QString image = Temp.filePath(QStringLiteral("card.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(8 * 1024 * 1024));
    file.close();
    QByteArray err;
    QVERIFY2(RunProgram(mkfs, {QStringLiteral("-n"), QStringLiteral("CARD"), image}, err) == 0,
             err.constData());
    QVERIFY(QDir().mkpath(Temp.filePath(QStringLiteral("mnt"))));
    Mount = QDir(Temp.filePath(QStringLiteral("mnt"))).canonicalPath();
    const int code =
        RunProgram(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, Mount}, err);
    if (code != 0)
        QSKIP(qPrintable(QStringLiteral("fusefat cannot mount the card image here: ") +
                         QString::fromLocal8Bit(err).trimmed()));
    QTRY_VERIFY_WITH_TIMEOUT(IsMountPoint(Mount), 30000);
    Mounted = true;
    QVERIFY(QDir(Mount).mkpath(QStringLiteral("gpmm")));
    QVERIFY(WriteFile(OnCard(QStringLiteral("gpmm/game.fxe")), "program"));
}

void TestRbmToolCard::cleanupTestCase()
{
    if (!Mounted)
        return;
    QString unmount = SystemProgram(QStringLiteral("fusermount"));
    QStringList arguments{QStringLiteral("-u"), Mount};
    if (unmount.isEmpty()) {
        unmount = SystemProgram(QStringLiteral("umount"));
        arguments.removeFirst();
    }
    QByteArray err;
    QVERIFY2(RunProgram(unmount, arguments, err) == 0, err.constData());
    QTRY_VERIFY_WITH_TIMEOUT(!IsMountPoint(Mount), 30000);
}

// The example of the README and the manual page: an empty menu, entries set one by one, the
// options, then the check against the card.
void TestRbmToolCard::prepareACardFromAScript()
{
    const QString menu = OnCard(QStringLiteral("menu.rbm"));
    const QList<QStringList> steps{
        {"new", "-o", menu},
        {"set", menu, "1", "fxe", "gp:\\gpmm\\game.fxe", "GAME"},
        {"set", menu, "2", "bin", "gp:\\gpmm\\gone.bin", "GONE"},
        {"set", menu, "9", "explorer"},
        {"options", menu, "--smc", "on"},
    };
    for (const QStringList &step : steps) {
        const TRun run = RunTool(step);
        QVERIFY2(run.Code == 0,
                 qPrintable(step.join(u' ') + QStringLiteral(": ") + QString::fromUtf8(run.Err)));
        QCOMPARE(run.Err, QByteArray());
    }

    const QByteArray bytes = ReadFile(menu);
    QCOMPARE(bytes.size(), 372);
    QCOMPARE(bytes.left(12), QByteArray("\1\0\0"
                                        "\1\2\0\0\0\0\0\0\7",
                                        12));
    QCOMPARE(bytes.mid(12, 32), Field("gp:\\gpmm\\game.fxe", 32));
    QCOMPARE(bytes.mid(44, 32), Field("gp:\\gpmm\\gone.bin", 32));
    QCOMPARE(bytes.mid(76, 224), QByteArray(224, '\0'));
    QCOMPARE(bytes.mid(300, 8), Field("GAME", 8));
    QCOMPARE(bytes.mid(308, 8), Field("GONE", 8));
    QCOMPARE(bytes.mid(316), QByteArray(56, '\0'));
    // No temporary file of the writer is left on the card.
    for (const QString &entry : EntriesOf(Mount))
        QVERIFY2(!entry.startsWith(QStringLiteral(".zir-eruvu-")), qPrintable(entry));

    const TRun check = RunTool({"check", "--card", Mount, menu});
    QCOMPARE(check.Code, 1);
    QCOMPARE(check.Err, QByteArray());
    QCOMPARE(check.Out, menu.toUtf8() + "\n  slot 2, top: gp:\\gpmm\\gone.bin is missing on the "
                                        "card\n");
}

QTEST_GUILESS_MAIN(TestRbmToolCard)
#include "tst_rbmtoolcard.moc"
