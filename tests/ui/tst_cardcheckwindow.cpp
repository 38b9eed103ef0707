// "Check card…" on big cards: the count while it runs, the report that fills a little at a time,
// Stop, closing the report and quitting the program in the middle of a walk; and the words of
// the report, whole sentences in every language the program speaks.

#include "CardCheck.h"
#include "CardCheckWindow.h"
#include "CardReportModel.h"
#include "FileName.h"
#include "MenuFile.h"
#include "ProgramTranslation.h"
#include "SlotText.h"
#include "TApplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TCardFinding)

namespace {

constexpr int BigTree = 100000;
constexpr char QuitChildVariable[] = "ZIR_CHECK_QUIT_CHILD";

// Writes the bytes to a new file with as few calls as the system allows: a test writes a
// hundred thousand of them.
bool WriteSmallFile(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QByteArray MenuName(int i)
{
    return "m" + QByteArray::number(i).rightJustified(6, '0') + ".rbm";
}

// A card of count menus in one folder, a tree in which menu i leads to menus branches*i+1 to
// branches*i+branches in its first slots; the other slots start games that are not on the card,
// so every menu has something to report. Returns the top menu.
QString MakeMenuTree(const QString &card, int count, int branches)
{
    const QByteArray folder = QFile::encodeName(card) + "/t/";
    if (!QDir(card).mkpath(QStringLiteral("t")))
        return {};
    for (int i = 0; i < count; ++i) {
        TBootMenu menu;
        for (int n = 1; n <= SlotCount; ++n) {
            const int child = branches * i + n;
            if (n <= branches && child < count)
                menu.Slots[n] = {skMenu, "gp:\\t\\" + MenuName(child), "Sub"};
            else if (n > branches)
                menu.Slots[n] = {skFxe, "gp:\\gone\\g" + QByteArray::number(n) + ".fxe", "G"};
        }
        if (!WriteSmallFile(folder + MenuName(i), EncodeBootMenu(menu)))
            return {};
    }
    return QFile::decodeName(folder + MenuName(0));
}

// In memory where the system offers it: a disk would only add its own time.
QString TreeFolderBase()
{
    const QString shared = QStringLiteral("/dev/shm");
    return QFileInfo(shared).isDir() && QFileInfo(shared).isWritable() ? shared : QDir::tempPath();
}

qint64 ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int CountIn(const QString &summary)
{
    static const QRegularExpression number(QStringLiteral("(\\d[\\d,]*) menu"));
    const QRegularExpressionMatch match = number.match(summary);
    return match.hasMatch() ? QString(match.captured(1)).remove(u',').toInt() : -1;
}

// The child of quitsPromptlyInTheMiddleOfAWalk: the report in a program of its own, which quits
// while the walk is far from its end, as the program does when its main window is closed. It
// prints how far the walk had come, how long it had taken so far and how long the window took
// to go, in milliseconds.
int RunQuitChild(int argc, char *argv[])
{
    TApplication app(argc, argv);
    const QStringList given = qEnvironmentVariable(QuitChildVariable).split(u'\n');
    auto *window = new TCardCheckWindow(nullptr);
    window->show();
    QElapsedTimer walk;
    walk.start();
    window->Check(TCard(given.at(0)), given.at(1));
    int checkedAtQuit = 0;
    qint64 walkedMs = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window->CheckedCount() < 2000)
            return;
        checkedAtQuit = window->CheckedCount();
        walkedMs = walk.elapsed();
        poll.stop();
        app.quit();
    });
    poll.start(5);
    app.exec();
    QElapsedTimer going;
    going.start();
    delete window;
    std::printf("%d %lld %lld\n", checkedAtQuit, qint64(walkedMs), qint64(going.elapsed()));
    return 0;
}

} // namespace

class TestCardCheckWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void countsAsItGoesAndFillsInBatches();
    void stopsAtTheUsersWord_data();
    void stopsAtTheUsersWord();
    void quitsPromptlyInTheMiddleOfAWalk();
    void saysSoWhenAllIsWell();
    void loopIsANoteNotAProblem();
    void speaksWholeSentences_data();
    void speaksWholeSentences();

private:
    QTemporaryDir Trees{TreeFolderBase() + QStringLiteral("/zir-check-XXXXXX")};
    QString BigTop;
    std::unique_ptr<TCardCheckWindow> Window;
};

void TestCardCheckWindow::initTestCase()
{
    QVERIFY(Trees.isValid());
    // Grouped as in English, whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    BigTop = MakeMenuTree(Trees.filePath(QStringLiteral("big")), BigTree, 8);
    QVERIFY(!BigTop.isEmpty());
}

void TestCardCheckWindow::cleanup()
{
    Window.reset();
}

// Watches the window each turn of the event loop until the check ends, and measures the longest
// turn, which is the longest time the window could not answer.
void TestCardCheckWindow::countsAsItGoesAndFillsInBatches()
{
    Window = std::make_unique<TCardCheckWindow>(nullptr);
    Window->show();
    QList<int> counts;
    QList<int> entries;
    QElapsedTimer sinceTurn;
    qint64 longestTurn = 0;
    // The window's own work in a turn, apart from the time other programs of a busy machine
    // took from it.
    qint64 longestCpuTurn = 0;
    qint64 cpuAtTurn = ThreadCpuMs();
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        const qint64 turnMs = sinceTurn.restart();
        const qint64 cpuMs = ThreadCpuMs();
        longestCpuTurn = std::max(longestCpuTurn, cpuMs - cpuAtTurn);
        if (qEnvironmentVariableIsSet("ZIR_TRACE_TURNS") && cpuMs - cpuAtTurn > 40)
            qInfo("turn %lld ms (%lld ms own) at %d menus", turnMs, cpuMs - cpuAtTurn,
                  Window->Lines->MenuCount());
        longestTurn = std::max(longestTurn, turnMs);
        cpuAtTurn = cpuMs;
        const int count = CountIn(Window->Summary->text());
        if (Window->IsChecking() && count >= 0 && (counts.isEmpty() || counts.last() != count))
            counts << count;
        entries << Window->Lines->MenuCount();
    });
    sinceTurn.start();
    watch.start(0);
    Window->Check(TCard(Trees.filePath(QStringLiteral("big"))), BigTop);
    QVERIFY(Window->StopButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!Window->IsChecking(), 300000);
    watch.stop();
    qInfo("longest turn of the event loop while the report filled: %lld ms (%lld ms of the "
          "window's thread's own time)",
          longestTurn, longestCpuTurn);

    // The count rose while the walk went, shown with its thousands grouped.
    QVERIFY2(counts.size() >= 3, qPrintable(QString::number(counts.size())));
    QVERIFY(std::is_sorted(counts.begin(), counts.end()));
    QVERIFY(counts.first() < BigTree / 2);
    QCOMPARE(Window->Summary->text(),
             QStringLiteral("Problems found in 100,000 of 100,000 menu(s). Activate an entry to "
                            "open its menu."));
    // The report filled in many steps, never all at once.
    QCOMPARE(Window->Lines->MenuCount(), BigTree);
    entries.removeAll(0);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    QVERIFY2(entries.size() >= 10, qPrintable(QString::number(entries.size())));
    QVERIFY(!Window->StopButton->isEnabled());
    QCOMPARE(Window->Lines->rowCount(), 2 * BigTree);
    QCOMPARE(Window->Lines->Lines().first(), PrintableFileName(BigTop));
    QCOMPARE(Window->Lines->FileOf(1), BigTop);
}

void TestCardCheckWindow::stopsAtTheUsersWord_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Stop") << false;
    QTest::newRow("closing the report") << true;
}

// The walk ends long before the tree's end, and closing lets go of the report too.
void TestCardCheckWindow::stopsAtTheUsersWord()
{
    QFETCH(bool, close);
    Window = std::make_unique<TCardCheckWindow>(nullptr);
    Window->show();
    Window->Check(TCard(Trees.filePath(QStringLiteral("big"))), BigTop);
    QTRY_VERIFY_WITH_TIMEOUT(Window->Lines->MenuCount() >= 100, 60000);
    if (close)
        Window->close();
    else
        QTest::mouseClick(Window->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Window->IsChecking(), 10000);
    if (close) {
        QCOMPARE(Window->Lines->MenuCount(), 0);
        QVERIFY(Window->Summary->text().isEmpty());
        return;
    }
    const int shown = Window->Lines->MenuCount();
    QVERIFY2(shown > 0 && shown < BigTree, qPrintable(QString::number(shown)));
    QCOMPARE(Window->Summary->text(),
             QStringLiteral("Stopped after %1 menu(s); the menus below them were not all checked. "
                            "Activate an entry to open its menu.")
                 .arg(QLocale().toString(shown)));
    QVERIFY(!Window->StopButton->isEnabled());
}

// The walk would go on for far longer than the program takes to go: it was stopped, not waited
// for to its end.
void TestCardCheckWindow::quitsPromptlyInTheMiddleOfAWalk()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(QuitChildVariable),
                       Trees.filePath(QStringLiteral("big")) + u'\n' + BigTop);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(figures.size(), 3);
    const int checked = figures[0].toInt();
    const qint64 walked = figures[1].toLongLong();
    const qint64 going = figures[2].toLongLong();
    qInfo("quit after %d menus of %d (%lld ms): the window went in %lld ms", checked, BigTree,
          walked, going);
    QVERIFY(checked > 0 && checked < BigTree);
    // The rest of the walk at the pace it had, against the time the window took to go.
    const double rest = double(walked) * (BigTree - checked) / checked;
    QVERIFY2(double(going) < rest / 4, qPrintable(QStringLiteral("%1 ms").arg(going)));
}

void TestCardCheckWindow::saysSoWhenAllIsWell()
{
    QTemporaryDir card;
    QVERIFY(card.isValid());
    TBootMenu top;
    top.Slots[1] = {skMenu, "gp:\\sub.rbm", "Sub"};
    top.Slots[2] = {skFxe, "gp:\\game.fxe", "Game"};
    WriteBootMenu(top, card.filePath(QStringLiteral("top.rbm")));
    WriteBootMenu(TBootMenu(), card.filePath(QStringLiteral("sub.rbm")));
    QVERIFY(WriteSmallFile(QFile::encodeName(card.filePath(QStringLiteral("game.fxe"))), "x"));

    Window = std::make_unique<TCardCheckWindow>(nullptr);
    Window->show();
    Window->Check(TCard(card.path()), card.filePath(QStringLiteral("top.rbm")));
    QTRY_VERIFY_WITH_TIMEOUT(!Window->IsChecking(), 10000);
    QCOMPARE(Window->Summary->text(), QStringLiteral("No problems found in 2 menu(s)."));
    QCOMPARE(Window->Lines->MenuCount(), 0);
}

// A menu that leads back up is a note of the report; the card is still good.
void TestCardCheckWindow::loopIsANoteNotAProblem()
{
    QTemporaryDir card;
    QVERIFY(card.isValid());
    TBootMenu top;
    top.Slots[1] = {skMenu, "gp:\\sub.rbm", "Sub"};
    TBootMenu sub;
    sub.Slots[9] = {skMenu, "gp:\\TOP.RBM", "Back"};
    WriteBootMenu(top, card.filePath(QStringLiteral("top.rbm")));
    WriteBootMenu(sub, card.filePath(QStringLiteral("sub.rbm")));

    Window = std::make_unique<TCardCheckWindow>(nullptr);
    Window->show();
    Window->Check(TCard(card.path()), card.filePath(QStringLiteral("top.rbm")));
    QTRY_VERIFY_WITH_TIMEOUT(!Window->IsChecking(), 10000);
    QCOMPARE(Window->Summary->text(),
             QStringLiteral("No problems found in 2 menu(s). Activate an entry to open its menu."));
    QCOMPARE(Window->Lines->MenuCount(), 1);
    QCOMPARE(Window->Lines->Lines().value(1),
             QStringLiteral("  slot 9, upper right: gp:\\TOP.RBM links back to %1, which was "
                            "already checked")
                 .arg(card.filePath(QStringLiteral("top.rbm"))));
}

void TestCardCheckWindow::speaksWholeSentences_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<TCardFinding>("finding");
    const QByteArray path = "gp:\\gpmm\\x.fxe";
    const QList<std::pair<const char *, TCardFinding>> findings{
        {"missing", {2, path, TTargetState::Missing, {}}},
        {"folder", {3, path, TTargetState::Folder, {}}},
        {"pipe", {4, path, TTargetState::NotAFile, {}}},
        {"unreadable", {5, path, TTargetState::Unreadable, {}}},
        {"not on the card", {6, "c:\\x.fxe", TTargetState::NotOnCard, {}}},
        {"empty path", {7, {}, TTargetState::NotOnCard, {}}},
        {"background", {0, BootGifPath, TTargetState::Missing, {}}},
        {"background, unreadable", {0, BootGifPath, TTargetState::Unreadable, {}}},
        {"link back", {8, "gp:\\top.rbm", TTargetState::Present, QStringLiteral("/c/top.rbm")}},
    };
    for (QLocale::Language language : {QLocale::German, QLocale::French, QLocale::Spanish}) {
        for (const auto &[name, finding] : findings) {
            QTest::addRow("%s, %s", qPrintable(QLocale::languageToString(language)), name)
                << language << finding;
        }
    }
}

// Each line is the language's own sentence: no English words around a translated state, and
// the path and the place of the slot stand in it whole.
void TestCardCheckWindow::speaksWholeSentences()
{
    QFETCH(QLocale::Language, language);
    QFETCH(TCardFinding, finding);
    const QString english = DescribeFinding(finding);
    QVERIFY(InstallProgramTranslation(QLocale(language)));
    const QString shown = DescribeFinding(finding);
    TMenuCheck sub{
        QStringLiteral("/c/sub.rbm"), "gp:\\sub.rbm", QStringLiteral("/c/top.rbm"), 3, {}, {}};
    const QString heading = DescribeMenuCheck(sub);
    const QString place = finding.Slot > 0 ? ShownSlotPlace(finding.Slot) : QString();
    RemoveProgramTranslation();

    QVERIFY(shown != english);
    for (const char *word : {"slot ", " is ", "on the card", "background", "links back", "already",
                             "missing", "cannot", "regular", "folder", "path"})
        QVERIFY2(!shown.contains(QLatin1String(word)), qPrintable(shown));
    QVERIFY2(shown.contains(QString::fromLatin1(finding.Path.isEmpty() ? "" : finding.Path)),
             qPrintable(shown));
    QVERIFY2(shown.contains(place), qPrintable(shown));
    QVERIFY2(!heading.contains(QStringLiteral("from slot")), qPrintable(heading));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(QuitChildVariable))
        return RunQuitChild(argc, argv);
    TApplication app(argc, argv);
    TestCardCheckWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cardcheckwindow.moc"
