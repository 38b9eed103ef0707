// The processes that keep a card busy: found from the links of /proc, first in a made-up /proc of
// the test's own, whose links say exactly where each process holds what, then in the real /proc
// with a child that holds a file open in the test's folder.

#include "FixtureFiles.h"
#include "OpenFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One link of a made-up process: "fd/3", "cwd", ... and where it leads.
struct TLink
{
    QString Name;
    QString Target;
};

using TProcesses = QMap<QString, QList<TLink>>; // by the entry's name under the made-up /proc

bool MakeProcess(const QString &procRoot, const QString &entry, const QList<TLink> &links)
{
    const QString folder = procRoot + u'/' + entry;
    if (!QDir().mkpath(folder + QStringLiteral("/fd")) ||
        !WriteFile(folder + QStringLiteral("/comm"), "prog" + entry.toUtf8() + '\n'))
        return false;
    for (const TLink &link : links) {
        if (!QFile::link(link.Target, folder + u'/' + link.Name))
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(TProcesses)

class TestOpenFiles : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatLeadsIntoTheFolder_data();
    void findsWhatLeadsIntoTheFolder();
    void findsARealProcessHoldingAFile();
};

void TestOpenFiles::findsWhatLeadsIntoTheFolder_data()
{
    QTest::addColumn<TProcesses>("processes");
    QTest::addColumn<QList<qint64>>("holders");
    const QString card = QStringLiteral("/media/u/CARD");
    const QString game = card + QStringLiteral("/gpmm/game.fxe");
    QTest::newRow("a file open on the card")
        << TProcesses{{"40", {{"fd/0", "/dev/null"}, {"fd/3", game}}}} << QList<qint64>{40};
    QTest::newRow("the card itself open")
        << TProcesses{{"41", {{"fd/5", card}}}} << QList<qint64>{41};
    QTest::newRow("working in a folder of the card")
        << TProcesses{{"42", {{"cwd", card + QStringLiteral("/gpmm")}}}} << QList<qint64>{42};
    QTest::newRow("running a program from the card")
        << TProcesses{{"43", {{"exe", game}}}} << QList<qint64>{43};
    QTest::newRow("a file deleted while open")
        << TProcesses{{"44", {{"fd/7", card + QStringLiteral("/menu.rbm (deleted)")}}}}
        << QList<qint64>{44};
    QTest::newRow("a folder whose name begins with the card's")
        << TProcesses{{"45", {{"fd/3", card + QStringLiteral("2/menu.rbm")}, {"cwd", "/media/u"}}}}
        << QList<qint64>{};
    QTest::newRow("not a process") << TProcesses{{"self", {{"fd/3", game}}}} << QList<qint64>{};
    QTest::newRow("each process once, by number")
        << TProcesses{{"900", {{"fd/3", game}, {"fd/4", game}, {"cwd", card}}},
                      {"7", {{"fd/9", game}}},
                      {"80", {{"fd/1", "/home/u/notes.txt"}}}}
        << QList<qint64>{7, 900};
}

void TestOpenFiles::findsWhatLeadsIntoTheFolder()
{
    QFETCH(TProcesses, processes);
    QFETCH(QList<qint64>, holders);
    QTemporaryDir proc;
    QVERIFY(proc.isValid());
    for (auto process = processes.cbegin(); process != processes.cend(); ++process)
        QVERIFY(MakeProcess(proc.path(), process.key(), process.value()));

    const QList<TFileHolder> found = ProcessesUsing("/media/u/CARD", proc.path());
    QList<TFileHolder> expected;
    for (const qint64 pid : holders)
        expected.append({pid, QStringLiteral("prog") + QString::number(pid)});
    QCOMPARE(found, expected);
}

// What a user does: a program reads a file on the card and keeps it open.
void TestOpenFiles::findsARealProcessHoldingAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString card = QDir(dir.path()).canonicalPath() + QStringLiteral("/card");
    QVERIFY(WriteFileAndFolders(card + QStringLiteral("/gpmm/game.fxe"), "x"));
    QVERIFY(ProcessesUsing(QFile::encodeName(card)).isEmpty());

    QProcess child;
    child.setStandardInputFile(card + QStringLiteral("/gpmm/game.fxe"));
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(child.waitForStarted());
    const auto stop = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    // Until exec has happened the child is still this program, under this program's name.
    const TFileHolder sleeper{child.processId(), QStringLiteral("sleep")};
    QTRY_VERIFY_WITH_TIMEOUT(ProcessesUsing(QFile::encodeName(card)).contains(sleeper), 10000);
    QVERIFY(!ProcessesUsing(QFile::encodeName(card + QStringLiteral("/gpm"))).contains(sleeper));
}

QTEST_GUILESS_MAIN(TestOpenFiles)

#include "tst_openfiles.moc"
