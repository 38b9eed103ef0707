// rbmtool add on a real FAT card, an image made with mkfs.vfat and mounted with fusefat: the game
// is copied onto the card, or found there, and slot 3 of a menu file is set to it. Each case ends
// in the card's files (hidden ones too, where a copy's temporary file would show), the bytes of
// the copy, and the menu file's bytes at their offsets.

#include "BootMenu.h"
#include "FatCard.h"
#include "MenuFile.h"
#include "ToolRun.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Slot 3's kind byte, path and name in the menu file.
constexpr int KindOffset = 5;
constexpr int PathOffset = 76;
constexpr int NameOffset = 316;

// A time long before any test runs: a file that keeps it was not written again.
const QDateTime Untouched(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Bytes that differ from piece to piece, so that a copy cut or shifted anywhere shows.
QByteArray GameBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) % 256);
    return bytes;
}

// Every file and folder on the card, hidden ones too, relative to its root, sorted.
QStringList CardFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The menu that every case starts from: slot 1 boots gp:\GAMES\Old.fxe, which only some cards
// hold.
TBootMenu StartMenu()
{
    TBootMenu menu;
    menu.Slots[1] = {skFxe, "gp:\\GAMES\\Old.fxe", "Old"};
    return menu;
}

// rbmtool with its standard error on a terminal; what the terminal showed.
QByteArray RunOnTerminal(const QStringList &arguments, int &code)
{
    QList<QByteArray> all{QByteArray(RBMTOOL_PATH)};
    for (const QString &argument : arguments)
        all << QFile::encodeName(argument);
    std::vector<char *> argv;
    for (QByteArray &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(slave, 2) < 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(slave);
    QByteArray shown;
    char buffer[4096];
    ssize_t got = 0;
    // The terminal reports EIO once the program, its last user, has closed it.
    while ((got = ::read(master, buffer, sizeof buffer)) > 0)
        shown.append(buffer, got);
    ::close(master);
    int status = 0;
    code = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                             : -1;
    return shown;
}

} // namespace

class TestRbmToolAdd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addsAGame_data();
    void addsAGame();
    void showsNoProgressWithoutATerminal();
    void showsProgressOnATerminal();

private:
    bool Prepare(const QStringList &entries, const QByteArray &game);
    QString Src(const QString &name) const { return Dir->filePath(QStringLiteral("src/") + name); }
    QString OnCard(const QString &relative) const { return Card->MountPoint() + u'/' + relative; }

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TFatCard> Card;
    QString Menu;
    QByteArray MenuBytes;
};

void TestRbmToolAdd::initTestCase()
{
    if (const QString why = TFatCard::Unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestRbmToolAdd::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    QVERIFY(QDir().mkpath(Dir->filePath(QStringLiteral("src"))));
    QVERIFY(QDir().mkpath(Dir->filePath(QStringLiteral("fat"))));
    Card = std::make_unique<TFatCard>(Dir->filePath(QStringLiteral("fat")));
    QVERIFY2(Card->Make(4096), qPrintable(Card->Error()));
    QVERIFY2(Card->Mount(), qPrintable(Card->Error()));
    Menu = Dir->filePath(QStringLiteral("menu.rbm"));
    WriteBootMenu(StartMenu(), Menu);
    MenuBytes = ReadFile(Menu);
    QCOMPARE(MenuBytes.size(), 372);
}

void TestRbmToolAdd::cleanup()
{
    // The card goes first: its destructor unmounts it, also after a failure.
    Card.reset();
    Dir.reset();
}

// Lays out the card: "NAME/" a folder, "NAME=TEXT" a file, "NAME=@game" a file with the game's
// bytes, "@fill" a file that fills the card. Every file dates from long ago.
bool TestRbmToolAdd::Prepare(const QStringList &entries, const QByteArray &game)
{
    for (const QString &entry : entries) {
        if (entry == QStringLiteral("@fill")) {
            if (!Card->Fill())
                return false;
            continue;
        }
        const QString name = entry.section(u'=', 0, 0);
        if (name.endsWith(u'/')) {
            if (!QDir().mkpath(OnCard(name)))
                return false;
            continue;
        }
        const QString text = entry.section(u'=', 1);
        const QByteArray content = text == QStringLiteral("@game") ? game : text.toUtf8();
        // Set by name once the file is closed: fusefat dates a file when it is closed after a
        // write.
        const timespec times[2] = {{Untouched.toSecsSinceEpoch(), 0},
                                   {Untouched.toSecsSinceEpoch(), 0}};
        if (!WriteFileAndFolders(OnCard(name), content) ||
            ::utimensat(AT_FDCWD, QFile::encodeName(OnCard(name)).constData(), times, 0) != 0)
            return false;
    }
    return true;
}

void TestRbmToolAdd::addsAGame_data()
{
    QTest::addColumn<QStringList>("card"); // as Prepare takes it
    QTest::addColumn<QString>("source");   // in the source folder; "card:" first: on the card
    QTest::addColumn<qint64>("size");      // of the game; -1 a folder, -2 nothing
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("files"); // the card's files afterwards
    QTest::addColumn<QString>("copy");      // the card's file that holds the game's bytes
    QTest::addColumn<int>("kind");          // slot 3 afterwards; 0 with an empty path: unchanged
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("said"); // on standard output, or on standard error

    const QStringList none;
    const QStringList tetrisOld{"GPMM/Tetris.fxe=old bytes"};
    const QStringList tetrisAndCopy{"GPMM", "GPMM/Tetris.fxe"};

    QTest::newRow("copied into gp:\\GPMM\\, made for it")
        << none << "Tetris.fxe" << qint64(3000) << none << 0 << tetrisAndCopy << "GPMM/Tetris.fxe"
        << 1 << QByteArray("gp:\\GPMM\\Tetris.fxe") << QByteArray("Tetris")
        << QByteArray("Copied Tetris.fxe (2.9 KiB) to gp:\\GPMM\\Tetris.fxe, in the new folder "
                      "gp:\\GPMM\\; slot 3 boots it.\n");
    QTest::newRow("into the folder of the menu's programs, extension in capitals")
        << QStringList{"GAMES/Old.fxe=old"} << "Pac.FXE" << qint64(100) << none << 0
        << QStringList{"GAMES", "GAMES/Old.fxe", "GAMES/Pac.FXE"} << "GAMES/Pac.FXE" << 1
        << QByteArray("gp:\\GAMES\\Pac.FXE") << QByteArray("Pac")
        << QByteArray("Copied Pac.FXE (100 bytes) to gp:\\GAMES\\Pac.FXE; slot 3 boots it.\n");
    QTest::newRow("--to another folder, an image")
        << QStringList{"Images/"} << "Demo.BIN" << qint64(5000)
        << QStringList{"--to", "gp:\\Images"} << 0 << QStringList{"Images", "Images/Demo.BIN"}
        << "Images/Demo.BIN" << 2 << QByteArray("gp:\\Images\\Demo.BIN") << QByteArray("Demo")
        << QByteArray("to gp:\\Images\\Demo.BIN; slot 3");
    QTest::newRow("a menu into the root")
        << none << "More.rbm" << qint64(372) << none << 0 << QStringList{"More.rbm"} << "More.rbm"
        << 3 << QByteArray("gp:\\More.rbm") << QByteArray("More")
        << QByteArray("to gp:\\More.rbm; slot 3");
    QTest::newRow("already there with the same bytes")
        << QStringList{"GPMM/TETRIS.FXE=@game"} << "Tetris.fxe" << qint64(3000) << none << 0
        << QStringList{"GPMM", "GPMM/TETRIS.FXE"} << "GPMM/TETRIS.FXE" << 1
        << QByteArray("gp:\\GPMM\\TETRIS.FXE") << QByteArray("Tetris")
        << QByteArray("gp:\\GPMM\\TETRIS.FXE is already on the card with the same bytes; slot 3 "
                      "boots it.\n");
    QTest::newRow("a file on the card is not copied")
        << QStringList{"GAMES/Old.fxe=old"} << "card:GAMES/Old.fxe" << qint64(0) << none << 0
        << QStringList{"GAMES", "GAMES/Old.fxe"} << "" << 1 << QByteArray("gp:\\GAMES\\Old.fxe")
        << QByteArray("Old") << QByteArray("Old.fxe is on the card as gp:\\GAMES\\Old.fxe");
    QTest::newRow("same name, other bytes: refused")
        << tetrisOld << "Tetris.fxe" << qint64(3000) << none << 1 << tetrisAndCopy << "" << 0
        << QByteArray() << QByteArray()
        << QByteArray("with other bytes; nothing was changed. Give --replace to replace it, or "
                      "--keep-both to copy beside it as TETRIS~1.FXE.");
    QTest::newRow("same name, other bytes: --replace")
        << tetrisOld << "Tetris.fxe" << qint64(3000) << QStringList{"--replace"} << 0
        << tetrisAndCopy << "GPMM/Tetris.fxe" << 1 << QByteArray("gp:\\GPMM\\Tetris.fxe")
        << QByteArray("Tetris") << QByteArray("Replaced gp:\\GPMM\\Tetris.fxe by Tetris.fxe");
    QTest::newRow("same name, other bytes: --keep-both")
        << tetrisOld << "Tetris.fxe" << qint64(3000) << QStringList{"--keep-both"} << 0
        << QStringList{"GPMM", "GPMM/TETRIS~1.FXE", "GPMM/Tetris.fxe"} << "GPMM/TETRIS~1.FXE" << 1
        << QByteArray("gp:\\GPMM\\TETRIS~1.FXE") << QByteArray("Tetris")
        << QByteArray("to gp:\\GPMM\\TETRIS~1.FXE beside the other gp:\\GPMM\\Tetris.fxe");
    QTest::newRow("a full card") << QStringList{"@fill"} << "Tetris.fxe" << qint64(64 * 1024)
                                 << none << 1 << QStringList{"fill"} << "" << 0 << QByteArray()
                                 << QByteArray() << QByteArray("Needs 64.0 KiB, the card has ");
    QTest::newRow("bigger than the card")
        << none << "Huge.bin" << qint64(5 * 1024 * 1024) << none << 1 << QStringList() << "" << 0
        << QByteArray() << QByteArray() << QByteArray("Needs 5.0 MiB, the card has ");
    QTest::newRow("a name FAT refuses")
        << none << "a:b?.fxe" << qint64(10) << none << 0 << QStringList{"GPMM", "GPMM/a_b_.fxe"}
        << "GPMM/a_b_.fxe" << 1 << QByteArray("gp:\\GPMM\\a_b_.fxe") << QByteArray("a:b?")
        << QByteArray("\"a:b?.fxe\" holds characters that a FAT card or a menu file cannot hold. "
                      "Its name on the card is a_b_.fxe.\nCopied a:b?.fxe (10 bytes) to "
                      "gp:\\GPMM\\a_b_.fxe");
    QTest::newRow("a path over 32 characters")
        << none << "A very long game name indeed.fxe" << qint64(10) << none << 0
        << QStringList{"GPMM", "GPMM/A very long game na.fxe"} << "GPMM/A very long game na.fxe"
        << 1 << QByteArray("gp:\\GPMM\\A very long game na.fxe") << QByteArray("A very l")
        << QByteArray("longer than the 32 characters that a slot holds. Its name on the card is "
                      "A very long game na.fxe.\n");
    QTest::newRow("a folder named x.fxe")
        << none << "x.fxe" << qint64(-1) << none << 1 << QStringList() << "" << 0 << QByteArray()
        << QByteArray() << QByteArray("Is a directory");
    QTest::newRow("a game that does not exist")
        << none << "gone.fxe" << qint64(-2) << none << 1 << QStringList() << "" << 0 << QByteArray()
        << QByteArray() << QByteArray("No such file or directory");
    QTest::newRow("not a file that a slot boots")
        << none << "notes.txt" << qint64(10) << none << 1 << QStringList() << "" << 0
        << QByteArray() << QByteArray() << QByteArray("is not a file that a slot boots");
    QTest::newRow("--to a folder the card lacks")
        << none << "Tetris.fxe" << qint64(10) << QStringList{"--to", "gp:\\NOPE"} << 1
        << QStringList() << "" << 0 << QByteArray() << QByteArray()
        << QByteArray("gp:\\NOPE\\ is not a folder on the card");
    QTest::newRow("--to off the card")
        << QStringList{"GAMES/"} << "Tetris.fxe" << qint64(10) << QStringList{"--to", "GAMES"} << 2
        << QStringList{"GAMES"} << "" << 0 << QByteArray() << QByteArray()
        << QByteArray("--to \"GAMES\" is no folder of the card");
}

void TestRbmToolAdd::addsAGame()
{
    QFETCH(QStringList, card);
    QFETCH(QString, source);
    QFETCH(qint64, size);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QStringList, files);
    QFETCH(QString, copy);
    QFETCH(int, kind);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, said);

    const QByteArray game = GameBytes(qMax(size, qint64(0)));
    QVERIFY(Prepare(card, game));
    const QString file =
        source.startsWith(QStringLiteral("card:")) ? OnCard(source.mid(5)) : Src(source);
    if (size == -1)
        QVERIFY(QDir().mkpath(file));
    else if (size >= 0 && !source.startsWith(QStringLiteral("card:")))
        QVERIFY(WriteFile(file, game));

    const TRun run =
        RunTool(QStringList{"add", Menu, "3", file, "--card", Card->MountPoint()} + options);

    QCOMPARE(run.Code, code);
    if (code == 0) {
        QVERIFY2(run.Out.contains(said), run.Out.constData());
        QCOMPARE(run.Err, QByteArray());
    } else {
        QCOMPARE(run.Out, QByteArray());
        QByteArray why;
        QVERIFY2(IsOneErrorLine(run, said, why), why.constData());
    }
    QCOMPARE(CardFiles(Card->MountPoint()), files);
    if (!copy.isEmpty() && !source.startsWith(QStringLiteral("card:")))
        QCOMPARE(ReadFile(OnCard(copy)), game);
    // What the card held before is untouched, unless it was replaced.
    for (const QString &entry : card) {
        const QString before = entry.section(u'=', 0, 0);
        if (!entry.contains(u'=') || (before == copy && options.contains("--replace")))
            continue;
        const QString text = entry.section(u'=', 1);
        QCOMPARE(ReadFile(OnCard(before)), text == "@game" ? game : text.toUtf8());
        QCOMPARE(QFileInfo(OnCard(before)).lastModified().toUTC(), Untouched);
    }
    QByteArray menu = MenuBytes;
    if (!path.isEmpty()) {
        menu[KindOffset] = char(kind);
        menu.replace(PathOffset, 32, path.leftJustified(32, '\0'));
        menu.replace(NameOffset, 8, name.leftJustified(8, '\0'));
    }
    QCOMPARE(ReadFile(Menu), menu);
}

// A log or a pipe gets no progress line, not even for a copy of several pieces.
void TestRbmToolAdd::showsNoProgressWithoutATerminal()
{
    const QByteArray game = GameBytes(3 * 1024 * 1024 / 2);
    QVERIFY(WriteFile(Src("Big.bin"), game));

    const TRun run = RunTool({"add", Menu, "3", Src("Big.bin"), "--card", Card->MountPoint()});

    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QByteArray());
    QVERIFY(!run.Out.contains('\r'));
    QCOMPARE(ReadFile(OnCard("GPMM/Big.bin")), game);
}

// On a terminal the same copy tells how far it has come, on one line that rewrites itself and
// ends once the copy is complete.
void TestRbmToolAdd::showsProgressOnATerminal()
{
    const QByteArray game = GameBytes(3 * 1024 * 1024 / 2);
    QVERIFY(WriteFile(Src("Big.bin"), game));

    int code = -1;
    const QByteArray shown =
        RunOnTerminal({"add", Menu, "3", Src("Big.bin"), "--card", Card->MountPoint()}, code);

    QCOMPARE(code, 0);
    QVERIFY2(shown.startsWith("\r1.0 MiB of 1.5 MiB"), shown.constData());
    QVERIFY2(shown.contains("\r1.5 MiB of 1.5 MiB"), shown.constData());
    QVERIFY2(shown.endsWith("\r\n"), shown.constData());
    QCOMPARE(ReadFile(OnCard("GPMM/Big.bin")), game);
}

QTEST_GUILESS_MAIN(TestRbmToolAdd)
#include "tst_rbmtool_add.moc"
