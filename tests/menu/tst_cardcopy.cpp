// Copying a game onto the card: the names that FAT and a slot's path take, the folder a copy goes
// to, what is already there, and the copy itself on a real FAT file system (an mkfs.vfat image
// mounted through fusefat), where nothing but the whole file ever appears under its name.

#include "Ansi.h"
#include "CardCopy.h"
#include "FatCard.h"
#include "FixtureFiles.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray RandomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Every entry of a folder, the hidden temporary files included.
QStringList AllEntriesOf(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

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

// The id of a process that has ended and been waited for.
qint64 ReapedPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

} // namespace

class TestCardCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fittingNames_data();
    void fittingNames();
    void freeShortNames();
    void defaultFolders();
    void existingFiles();

    void copies_data();
    void copies();
    void cancelledCopyLeavesNothing();
    void leftoversOfKilledCopiesGo();
    void pipeAsSourceIsRefused();
    void pipeOnTheCardDiffers();

private:
    QTemporaryDir Scratch;
    std::unique_ptr<TFatCard> Fat;
    QString CardRoot;
};

void TestCardCopy::initTestCase()
{
    QVERIFY(Scratch.isValid());
    const QString unavailable = TFatCard::Unavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    Fat = std::make_unique<TFatCard>(Scratch.path());
    QVERIFY2(Fat->Make(8 * 1024), qPrintable(Fat->Error()));
    QVERIFY2(Fat->Mount(), qPrintable(Fat->Error()));
    CardRoot = Fat->MountPoint();
}

void TestCardCopy::cleanupTestCase()
{
    Fat.reset();
}

void TestCardCopy::fittingNames_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name"); // empty: no name fits
    QTest::addColumn<bool>("renamed");

    const QByteArray gpmm = "gp:\\GPMM\\";
    QTest::newRow("kept") << gpmm << "Tetris.fxe"
                          << "Tetris.fxe" << false;
    QTest::newRow("Windows-1252 letters kept") << gpmm << "Übung é.bin"
                                               << "Übung é.bin" << false;
    QTest::newRow("characters FAT refuses") << gpmm << "a:b?*.fxe"
                                            << "a_b__.fxe" << true;
    QTest::newRow("characters a menu cannot hold") << gpmm << "Игра.fxe"
                                                   << "____.fxe" << true;
    QTest::newRow("trailing dots and spaces") << gpmm << "game.fxe. "
                                              << "game.fxe" << true;
    // gp:\GPMM\ takes 9 of the 32 bytes: 23 are left for the name.
    QTest::newRow("too long: cut before the extension")
        << gpmm << "A very long game name indeed.fxe"
        << "A very long game na.fxe" << true;
    QTest::newRow("exactly fits") << gpmm << "12345678901234567890.fx"
                                  << "12345678901234567890.fx" << false;
    QTest::newRow("cut leaves no trailing space") << gpmm << "A very long game n    indeed.fxe"
                                                  << "A very long game n.fxe" << true;
    QTest::newRow("root") << QByteArray("gp:\\") << "menu.rbm"
                          << "menu.rbm" << false;
    QTest::newRow("folder leaves no room")
        << QByteArray("gp:\\abcdefghijklmnopqrstuvwxyz\\") << "game.fxe" << QString() << true;
}

void TestCardCopy::fittingNames()
{
    QFETCH(QByteArray, folder);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(bool, renamed);

    const std::optional<TCopyTarget> target = FittingTarget(folder, source);
    if (name.isEmpty()) {
        QVERIFY(!target);
        return;
    }
    QVERIFY(target);
    QCOMPARE(target->Name, name);
    QCOMPARE(target->Folder, folder);
    QCOMPARE(!target->Renamed.isEmpty(), renamed);
    QVERIFY(target->Path().size() <= MaxPathLength);
    QCOMPARE(FromAnsi(target->Path()), FromAnsi(folder) + name);
}

void TestCardCopy::freeShortNames()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const TCopyTarget tetris{"gp:\\GPMM\\", QStringLiteral("Tetris.fxe"), {}};
    std::optional<TCopyTarget> free = FreeShortTarget(tetris, folder.path());
    QVERIFY(free);
    QCOMPARE(free->Name, QStringLiteral("TETRIS~1.FXE"));

    // Taken names are seen in any case.
    QVERIFY(WriteFile(folder.filePath(QStringLiteral("tetris~1.fxe")), "x"));
    QVERIFY(WriteFile(folder.filePath(QStringLiteral("TETRIS~2.FXE")), "x"));
    free = FreeShortTarget(tetris, folder.path());
    QVERIFY(free);
    QCOMPARE(free->Name, QStringLiteral("TETRIS~3.FXE"));

    const TCopyTarget longName{"gp:\\GPMM\\", QStringLiteral("Super Mario World.bin"), {}};
    free = FreeShortTarget(longName, folder.path());
    QVERIFY(free);
    QCOMPARE(free->Name, QStringLiteral("SUPERM~1.BIN"));

    // A folder deep enough leaves no room for a short name either.
    const TCopyTarget deep{"gp:\\abcdefghijklmnopqrstu\\", QStringLiteral("a.fxe"), {}};
    QVERIFY(!FreeShortTarget(deep, folder.path()));
}

void TestCardCopy::defaultFolders()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(WriteFileAndFolders(root.filePath(QStringLiteral("Games/A.FXE")), "a"));
    QVERIFY(WriteFileAndFolders(root.filePath(QStringLiteral("Games/B.FXE")), "b"));
    QVERIFY(WriteFileAndFolders(root.filePath(QStringLiteral("GPMM/C.FXE")), "c"));
    const TCard card(root.path());

    // The folder that holds most of the targets present, spelt as the first path spells it;
    // paths to missing files do not count.
    const QList<QByteArray> paths{"gp:\\GPMM\\c.fxe",  "gp:\\games\\a.fxe", "gp:\\GAMES\\b.fxe",
                                  "gp:\\other\\x.fxe", "gp:\\other\\y.fxe", "gp:\\other\\z.fxe"};
    QCOMPARE(DefaultCopyFolder(card, skFxe, paths), QByteArray("gp:\\games\\"));
    QCOMPARE(DefaultCopyFolder(card, skFxe, {"gp:\\GPMM\\C.FXE"}), QByteArray("gp:\\GPMM\\"));
    QCOMPARE(DefaultCopyFolder(card, skBin, TBootMenu()), QByteArray("gp:\\GPMM\\"));
    QCOMPARE(DefaultCopyFolder(card, skMenu, TBootMenu()), QByteArray("gp:\\"));
    // From a menu: only its slots of that kind count.
    TBootMenu menu;
    menu.Slots[1] = {skFxe, "gp:\\Games\\A.FXE", "A"};
    menu.Slots[2] = {skBin, "gp:\\GPMM\\C.FXE", "C"};
    QCOMPARE(DefaultCopyFolder(card, skFxe, menu), QByteArray("gp:\\Games\\"));
    QCOMPARE(DefaultCopyFolder(card, skBin, menu), QByteArray("gp:\\GPMM\\"));
    QCOMPARE(DefaultCopyFolder(card, skMenu, menu), QByteArray("gp:\\"));

    QCOMPARE(LocalCopyFolder(card, "gp:\\"), card.RootFolder());
    QCOMPARE(LocalCopyFolder(card, "gp:\\games\\"), card.RootFolder() + QStringLiteral("/Games"));
    QCOMPARE(LocalCopyFolder(card, "gp:\\missing\\"), QString());
    QCOMPARE(LocalCopyFolder(card, "gp:\\Games\\A.FXE\\"), QString());
    QCOMPARE(LocalCopyFolder(card, "c:\\Games\\"), QString());
}

void TestCardCopy::existingFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("source.fxe"));
    const QByteArray bytes = RandomBytes(3 * CopyPieceSize / 2, 1);
    QVERIFY(WriteFile(source, bytes));
    const QString card = folder.filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(card));
    QVERIFY(WriteFile(card + QStringLiteral("/SAME.FXE"), bytes));
    QByteArray changed = bytes;
    changed[changed.size() - 1] = char(changed.back() ^ 1);
    QVERIFY(WriteFile(card + QStringLiteral("/LAST.FXE"), changed));
    QVERIFY(WriteFile(card + QStringLiteral("/SHORT.FXE"), bytes.left(100)));
    QVERIFY(QDir().mkpath(card + QStringLiteral("/folder.fxe")));

    const struct
    {
        const char *Name;
        TExisting State;
        const char *Found;
    } cases[] = {{"same.fxe", TExisting::SameBytes, "SAME.FXE"},
                 {"last.fxe", TExisting::Differs, "LAST.FXE"},
                 {"short.fxe", TExisting::Differs, "SHORT.FXE"},
                 {"folder.fxe", TExisting::Differs, "folder.fxe"},
                 {"none.fxe", TExisting::None, ""}};
    for (const auto &row : cases) {
        const TExistingFile found = FindExisting(source, card, QString::fromLatin1(row.Name));
        QVERIFY2(found.State == row.State, row.Name);
        QCOMPARE(QFileInfo(found.FileName).fileName(), QString::fromLatin1(row.Found));
    }
}

void TestCardCopy::copies_data()
{
    QTest::addColumn<QString>("before"); // a file on the card under the copy's name: "", "other"
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("source"); // "game", "folder", "missing", "huge"
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("error"); // a part of the error's words

    QTest::newRow("new file") << "" << false << "game" << int(TCopyEnd::Copied) << "";
    QTest::newRow("replaced") << "other" << true << "game" << int(TCopyEnd::Copied) << "";
    QTest::newRow("not replaced") << "other" << false << "game" << int(TCopyEnd::Failed)
                                  << "File exists";
    QTest::newRow("source is a folder")
        << "" << false << "folder" << int(TCopyEnd::Failed) << "Cannot read";
    QTest::newRow("source missing")
        << "" << false << "missing" << int(TCopyEnd::Failed) << "No such file";
    QTest::newRow("no room") << "" << false << "huge" << int(TCopyEnd::Failed) << "the card has";
}

void TestCardCopy::copies()
{
    QFETCH(QString, before);
    QFETCH(bool, replace);
    QFETCH(QString, source);
    QFETCH(int, end);
    QFETCH(QString, error);

    const QString folder = CardRoot + QStringLiteral("/GPMM");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/GAME.FXE");
    const QByteArray old = "the card's own file";
    if (before == QLatin1String("other"))
        QVERIFY(WriteFile(target, old));

    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QByteArray bytes = RandomBytes(5 * CopyPieceSize / 2, 7);
    QString from = local.filePath(QStringLiteral("game.fxe"));
    if (source == QLatin1String("game"))
        QVERIFY(WriteFile(from, bytes));
    else if (source == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(from));
    else if (source == QLatin1String("huge"))
        QVERIFY(WriteFile(from, {}) && QFile::resize(from, 64 * 1024 * 1024)); // sparse; 8 MiB card
    const QStringList entriesBefore = AllEntriesOf(folder);

    QList<qint64> told;
    const TCopyOutcome outcome = CopyOntoCard({from, target, replace}, [&](qint64 copied) {
        told << copied;
        return true;
    });

    QCOMPARE(int(outcome.End), end);
    QVERIFY2(outcome.Error.contains(error), qPrintable(outcome.Error));
    if (outcome.End == TCopyEnd::Copied) {
        QCOMPARE(AllEntriesOf(folder), QStringList{"GAME.FXE"});
        QCOMPARE(ReadFile(target), bytes);
        QCOMPARE(told, (QList<qint64>{CopyPieceSize, 2 * CopyPieceSize, bytes.size()}));
        QCOMPARE(ReadFile(from), bytes); // the source is only read
    } else {
        // Refused or failed: the card is as it was, without a temporary file.
        QCOMPARE(AllEntriesOf(folder), entriesBefore);
        if (before == QLatin1String("other"))
            QCOMPARE(ReadFile(target), old);
        if (source == QLatin1String("huge"))
            QVERIFY(told.isEmpty()); // refused before the first byte
    }
}

void TestCardCopy::cancelledCopyLeavesNothing()
{
    const QString folder = CardRoot + QStringLiteral("/CANCEL");
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString from = local.filePath(QStringLiteral("big.bin"));
    QVERIFY(WriteFile(from, RandomBytes(3 * CopyPieceSize, 3)));

    int pieces = 0;
    const TCopyOutcome outcome =
        CopyOntoCard({from, folder + QStringLiteral("/BIG.BIN"), false}, [&](qint64) {
            // Cancelled once the first piece is on the card, with more to come.
            return ++pieces < 1;
        });
    QCOMPARE(int(outcome.End), int(TCopyEnd::Cancelled));
    QCOMPARE(pieces, 1);
    QCOMPARE(AllEntriesOf(folder), QStringList());
}

void TestCardCopy::leftoversOfKilledCopiesGo()
{
    const QString folder = CardRoot + QStringLiteral("/LEFT");
    QVERIFY(QDir().mkpath(folder));
    // A temporary file of a process that no longer runs goes; those of a running process (this
    // one), of another prefix or of another form stay.
    const QString dead = QStringLiteral(".zir-eruvu-copy-%1-0badc0de.tmp").arg(ReapedPid());
    const QString running =
        QStringLiteral(".zir-eruvu-copy-%1-0badc0de.tmp").arg(QCoreApplication::applicationPid());
    const QStringList kept{running, QStringLiteral(".zir-eruvu-copy-x-0badc0de.tmp"),
                           QStringLiteral(".zir-eruvu-123-0badc0de.tmp")};
    QVERIFY(WriteFile(folder + QLatin1Char('/') + dead, RandomBytes(4096, 5)));
    for (const QString &name : kept)
        QVERIFY(WriteFile(folder + QLatin1Char('/') + name, "x"));

    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString from = local.filePath(QStringLiteral("a.fxe"));
    QVERIFY(WriteFile(from, "game"));
    QCOMPARE(int(CopyOntoCard({from, folder + QStringLiteral("/A.FXE"), false}).End),
             int(TCopyEnd::Copied));
    QStringList expected = kept;
    expected << QStringLiteral("A.FXE");
    expected.sort();
    QCOMPARE(AllEntriesOf(folder), expected);
}

// A named pipe is no game: it is refused at once, never waited on until something writes to it.
void TestCardCopy::pipeAsSourceIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("Tetris.fxe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("card"))));
    const QString target = dir.filePath(QStringLiteral("card/Tetris.fxe"));
    TCopyOutcome outcome;
    QVERIFY(FinishesUnaided<TCopyOutcome>(
        [&] {
            return CopyOntoCard({pipe, target});
        },
        pipe, outcome));
    QCOMPARE(outcome.End, TCopyEnd::Failed);
    QVERIFY2(outcome.Error.contains(QStringLiteral("not a regular file")),
             qPrintable(outcome.Error));
    QCOMPARE(AllEntriesOf(dir.filePath(QStringLiteral("card"))), QStringList());
}

// A card in a local folder may hold a pipe of the copy's name; it is something else than the
// game, to be replaced or kept beside.
void TestCardCopy::pipeOnTheCardDiffers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("Tetris.fxe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString source = dir.filePath(QStringLiteral("game.fxe"));
    QVERIFY(WriteFile(source, "program"));
    TExistingFile existing;
    QVERIFY(FinishesUnaided<TExistingFile>(
        [&] { return FindExisting(source, dir.path(), QStringLiteral("TETRIS.FXE")); }, pipe,
        existing));
    QCOMPARE(existing.State, TExisting::Differs);
    QCOMPARE(existing.FileName, pipe);
}

QTEST_GUILESS_MAIN(TestCardCopy)
#include "tst_cardcopy.moc"
