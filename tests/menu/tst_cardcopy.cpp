// The copy onto the card and its comparison with what the card holds, on what is no game file: a
// named pipe must be refused at once, never waited on until something writes to it.

#include "CardCopy.h"
#include "FixtureFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the call on a thread of its own and waits for it; a call that hangs in open() on the pipe
// is set free by opening the pipe's other end, so that the test ends with a failure.
template <typename T>
bool FinishesUnaided(const std::function<T()> &call, const QString &pipe, T &result)
{
    std::future<T> done = std::async(std::launch::async, call);
    const bool unaided = QTest::qWaitFor(
        [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000);
    if (!unaided) {
        const int other = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_CLOEXEC);
        if (other >= 0)
            ::close(other);
    }
    result = done.get();
    return unaided;
}

} // namespace

class TestCardCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pipeAsSourceIsRefused();
    void pipeOnTheCardDiffers();

private:
    std::unique_ptr<QTemporaryDir> Dir;
    QString Pipe;
};

void TestCardCopy::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Pipe = Dir->filePath(QStringLiteral("Tetris.fxe"));
    QCOMPARE(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    QVERIFY(QDir().mkpath(Dir->filePath(QStringLiteral("card"))));
}

void TestCardCopy::pipeAsSourceIsRefused()
{
    const QString target = Dir->filePath(QStringLiteral("card/Tetris.fxe"));
    TCopyOutcome outcome;
    QVERIFY(FinishesUnaided<TCopyOutcome>(
        [&] {
            return CopyOntoCard({Pipe, target});
        },
        Pipe, outcome));
    QCOMPARE(outcome.End, TCopyEnd::Failed);
    QVERIFY2(outcome.Error.contains(QStringLiteral("not a regular file")),
             qPrintable(outcome.Error));
    QCOMPARE(QDir(Dir->filePath(QStringLiteral("card")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// A card in a local folder may hold a pipe of the copy's name; it is something else than the
// game, to be replaced or kept beside.
void TestCardCopy::pipeOnTheCardDiffers()
{
    const QString source = Dir->filePath(QStringLiteral("game.fxe"));
    QVERIFY(WriteFile(source, "program"));
    TExistingFile existing;
    QVERIFY(FinishesUnaided<TExistingFile>(
        [&] { return FindExisting(source, Dir->path(), QStringLiteral("TETRIS.FXE")); }, Pipe,
        existing));
    QCOMPARE(existing.State, TExisting::Differs);
    QCOMPARE(existing.FileName, Pipe);
}

QTEST_GUILESS_MAIN(TestCardCopy)
#include "tst_cardcopy.moc"
