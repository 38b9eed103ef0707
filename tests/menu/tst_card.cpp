#include "Card.h"
#include "FileName.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TTargetState)

// A card folder made by the test, next to a file that lies outside it:
//   <temp>/outside.fxe
//   <temp>/card/GPMM/Game.FXE, Café/Ünï.fxe, gpetc/boot.gif, games/ (empty folder),
//   EXACT.BIN and Exact.bin (a FAT card cannot hold both; a folder given as card can),
//   link.fxe -> ../outside.fxe, inner.fxe -> GPMM/Game.FXE
class TestCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resolvesAsFatDoes_data();
    void resolvesAsFatDoes();
    void namesTheCardRootWithoutTrailingSeparator();
    void choosesTheCardPathOfALocalFile_data();
    void choosesTheCardPathOfALocalFile();
    void refusesLocalFilesTheCardCannotName_data();
    void refusesLocalFilesTheCardCannotName();
    void acceptsACardGivenThroughALink();
    void knowsNoCardByDefault();
    void takesTheCardFolderByItsBytes();
    void neverReadsBeyondTheCard();
    void readsAFolderAgainOnlyWhenItChanged();

private:
    // Canonical, as the card gives its files.
    QString Card() const { return Base + QStringLiteral("/card"); }

    // Removes the folder and what is in it when the test object is destroyed.
    QTemporaryDir Temp;
    // The canonical form of Temp's path; the two differ if the system's temporary folder is
    // reached through a link, and comparing file names from the card needs this one.
    QString Base;
};

void TestCard::initTestCase()
{
    QVERIFY(Temp.isValid());
    Base = QDir(Temp.path()).canonicalPath();
    QVERIFY(MakeTree(Temp.path(),
                     {QStringLiteral("outside.fxe"), QStringLiteral("card/GPMM/Game.FXE"),
                      QStringLiteral("card/Café/Ünï.fxe"), QStringLiteral("card/gpetc/boot.gif"),
                      QStringLiteral("card/games/"), QStringLiteral("card/EXACT.BIN"),
                      QStringLiteral("card/Exact.bin"), QStringLiteral("card/€uro.fxe"),
                      QStringLiteral("card/Ωmega.fxe"), QStringLiteral("card/back\\slash.fxe"),
                      QStringLiteral("card/GPMM/abcdefghijklmnopqrs.fxe"),
                      QStringLiteral("card/GPMM/abcdefghijklmnopqrst.fxe")}));
    // A relative target counts from the folder of the link, so this one leads from card/ up to
    // outside.fxe beside it. The links come after the tree because they are placed in its card
    // folder.
    QVERIFY(QFile::link(QStringLiteral("../outside.fxe"), Card() + QStringLiteral("/link.fxe")));
    QVERIFY(QFile::link(QStringLiteral("GPMM/Game.FXE"), Card() + QStringLiteral("/inner.fxe")));
}

// The paths are Windows-1252 bytes, as a menu stores them, while the expected names have the
// spelling on disk.
void TestCard::resolvesAsFatDoes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<TTargetState>("state");
    QTest::addColumn<QString>("file"); // relative to the card, as spelt there

    const auto present = TTargetState::Present;
    const auto missing = TTargetState::Missing;
    const auto folder = TTargetState::Folder;
    const auto notOnCard = TTargetState::NotOnCard;
    QTest::newRow("exact case") << QByteArray("gp:\\GPMM\\Game.FXE") << present << "GPMM/Game.FXE";
    QTest::newRow("lower case") << QByteArray("gp:\\gpmm\\game.fxe") << present << "GPMM/Game.FXE";
    QTest::newRow("upper-case prefix")
        << QByteArray("GP:\\GPMM\\GAME.FXE") << present << "GPMM/Game.FXE";
    // The bytes C9, DC and CF are É, Ü and Ï, so ignoring case has to work beyond ASCII to find é
    // and ï.
    QTest::newRow("accented letters in other case")
        << QByteArray("gp:\\CAF\xC9\\\xDCN\xCF.FXE") << present << "Café/Ünï.fxe";
    // EXACT.BIN matches too when case is ignored; the name spelt exactly as asked must be
    // preferred, whatever order the folder is listed in.
    QTest::newRow("exact spelling wins") << QByteArray("gp:\\Exact.bin") << present << "Exact.bin";
    // The result names the link itself, not the file GPMM/Game.FXE that it leads to.
    QTest::newRow("link within the card") << QByteArray("gp:\\inner.fxe") << present << "inner.fxe";
    QTest::newRow("no such file") << QByteArray("gp:\\gpmm\\other.fxe") << missing << "";
    QTest::newRow("no such folder") << QByteArray("gp:\\gpxx\\game.fxe") << missing << "";
    QTest::newRow("through a file") << QByteArray("gp:\\gpmm\\game.fxe\\x") << missing << "";
    // A separator at the end asks for a folder, so a regular file does not match; "gp:\GAMES\"
    // below does.
    QTest::newRow("file with a separator after it")
        << QByteArray("gp:\\gpmm\\game.fxe\\") << missing << "";
    // "gpmm/game.fxe" counts as a single name, and no entry is called that. Handed on to the
    // system unchanged, it would open the file.
    QTest::newRow("slash is no separator") << QByteArray("gp:\\gpmm/game.fxe") << missing << "";
    // Linux skips empty parts of a path, so this too would find the file if it were passed on
    // unchecked.
    QTest::newRow("empty name between separators")
        << QByteArray("gp:\\gpmm\\\\game.fxe") << missing << "";
    // Refused although the path never leaves the card: dot-dot is not followed at all.
    QTest::newRow("dot-dot inside") << QByteArray("gp:\\gpmm\\..\\gpmm\\game.fxe") << missing << "";
    QTest::newRow("dot-dot out of the card") << QByteArray("gp:\\..\\outside.fxe") << missing << "";
    // The target exists, but it lies outside the card, so the link counts as missing.
    QTest::newRow("link out of the card") << QByteArray("gp:\\link.fxe") << missing << "";
    QTest::newRow("folder") << QByteArray("gp:\\games") << folder << "games";
    QTest::newRow("folder with separator") << QByteArray("gp:\\GAMES\\") << folder << "games";
    QTest::newRow("the default path box text") << QByteArray("gp:\\gpmm\\") << folder << "GPMM";
    // NotOnCard means that the path does not begin with the prefix "gp:\", whose letters may be in
    // either case; Missing is for paths that do begin with it but lead to nothing.
    QTest::newRow("other drive") << QByteArray("c:\\gpmm\\game.fxe") << notOnCard << "";
    QTest::newRow("forward slashes") << QByteArray("gp:/gpmm/game.fxe") << notOnCard << "";
    QTest::newRow("no prefix") << QByteArray("gpmm\\game.fxe") << notOnCard << "";
    QTest::newRow("empty") << QByteArray() << notOnCard << "";
}

void TestCard::resolvesAsFatDoes()
{
    QFETCH(QByteArray, path);
    QFETCH(TTargetState, state);
    QFETCH(QString, file);

    const TCardTarget target = TCard(Card()).Resolve(path);
    QCOMPARE(target.State, state);
    // What was found comes back as an absolute path in the card's own spelling; for Missing and
    // NotOnCard the name is empty.
    QCOMPARE(target.FileName, file.isEmpty() ? QString() : Card() + QLatin1Char('/') + file);
}

void TestCard::namesTheCardRootWithoutTrailingSeparator()
{
    // The prefix with nothing after it stands for the card folder itself, and the slash given at
    // the end of the root must not reappear in the result.
    const TCardTarget target = TCard(Card() + QStringLiteral("/")).Resolve("gp:\\");
    QCOMPARE(target.State, TTargetState::Folder);
    QCOMPARE(target.FileName, Card());
}

void TestCard::choosesTheCardPathOfALocalFile_data()
{
    QTest::addColumn<QString>("file"); // relative to the temporary folder
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("mixed case") << "card/GPMM/Game.FXE" << QByteArray("gp:\\GPMM\\Game.FXE");
    QTest::newRow("in the root") << "card/EXACT.BIN" << QByteArray("gp:\\EXACT.BIN");
    QTest::newRow("Latin-1 letters")
        << QString::fromUtf8("card/Café/Ünï.fxe") << QByteArray("gp:\\Caf\xE9\\\xDCn\xEF.fxe");
    // U+20AC becomes the single byte 0x80, which is not a valid UTF-8 text by itself: the chosen
    // path is in the menu's encoding, not in that of the file system.
    QTest::newRow("euro sign") << QString::fromUtf8("card/€uro.fxe")
                               << QByteArray("gp:\\\x80uro.fxe");
    // "gp:\GPMM\" has 9 characters, the letters a to s make 19 and ".fxe" 4: 32 in all, just
    // within the limit.
    QTest::newRow("exactly 32 characters")
        << "card/GPMM/abcdefghijklmnopqrs.fxe" << QByteArray("gp:\\GPMM\\abcdefghijklmnopqrs.fxe");
    // Dot-dot is resolved in a local path, unlike in a card path, where Resolve reports it as
    // missing.
    QTest::newRow("a path with dot-dot")
        << "card/games/../GPMM/Game.FXE" << QByteArray("gp:\\GPMM\\Game.FXE");
}

void TestCard::choosesTheCardPathOfALocalFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, path);

    const TCardPath chosen = TCard(Card()).PathOf(Temp.filePath(file));
    // Compared first because a failure then prints the reason for the refusal, where IsAccepted
    // would just say false.
    QCOMPARE(chosen.Refusal, QString());
    QVERIFY(chosen.IsAccepted());
    QCOMPARE(chosen.Path, path);
}

void TestCard::refusesLocalFilesTheCardCannotName_data()
{
    QTest::addColumn<QString>("file"); // relative to the temporary folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("outside the card") << "outside.fxe"
                                      << "is not on the card in";
    // The link's own path lies inside the card, so the decision has to rest on where it leads.
    QTest::newRow("link out of the card") << "card/link.fxe"
                                          << "is not on the card in";
    QTest::newRow("a sibling folder's name as prefix") << "card-other.fxe"
                                                       << "does not exist";
    QTest::newRow("missing") << "card/GPMM/none.fxe"
                             << "does not exist";
    QTest::newRow("a folder") << "card/games"
                              << "is a folder";
    QTest::newRow("the card itself") << "card"
                                     << "is a folder";
    // One letter more than the longest accepted name: 9 + 20 + 4 = 33.
    QTest::newRow("33 characters") << "card/GPMM/abcdefghijklmnopqrst.fxe"
                                   << "has 33 characters; a slot holds at most 32";
    QTest::newRow("beyond Windows-1252") << QString::fromUtf8("card/Ωmega.fxe") << "U+03A9";
    // Linux allows a backslash in a file name, but in a card path it separates folders:
    // back\slash.fxe would be read as slash.fxe in a folder named back.
    QTest::newRow("a backslash in a name") << "card/back\\slash.fxe"
                                           << "holds a backslash";
}

void TestCard::refusesLocalFilesTheCardCannotName()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    const TCardPath chosen = TCard(Card()).PathOf(Temp.filePath(file));
    QVERIFY(!chosen.IsAccepted());
    QVERIFY2(chosen.Refusal.contains(reason), qPrintable(chosen.Refusal));
    // A refused file leaves no partial path behind that a caller might store.
    QCOMPARE(chosen.Path, QByteArray());
}

void TestCard::acceptsACardGivenThroughALink()
{
    const QString link = Temp.filePath(QStringLiteral("card-link"));
    QVERIFY(QFile::link(Card(), link));
    const TCard card(link);
    // The root is given in its canonical form, with the link resolved; the two checks that follow
    // show that files are accepted under either spelling of the folder.
    QCOMPARE(card.RootFolder(), Card());
    QCOMPARE(card.PathOf(link + QStringLiteral("/gpetc/boot.gif")).Path,
             QByteArray("gp:\\gpetc\\boot.gif"));
    QCOMPARE(card.PathOf(Card() + QStringLiteral("/gpetc/boot.gif")).Path,
             QByteArray("gp:\\gpetc\\boot.gif"));
    QCOMPARE(card.Resolve("gp:\\GPETC\\BOOT.GIF").State, TTargetState::Present);
}

void TestCard::knowsNoCardByDefault()
{
    const TCard none;
    QVERIFY(!none.IsKnown());
    QVERIFY(!none.PathOf(Card() + QStringLiteral("/EXACT.BIN")).IsAccepted());
    // Not even the working folder stands in for it.
    const QString before = QDir::currentPath();
    // With the card as working folder, an unknown card that treated its empty root as a relative
    // path would find EXACT.BIN.
    QVERIFY(QDir::setCurrent(Card()));
    // Both states are collected before being compared, because a failing QCOMPARE returns at once
    // and would leave the whole process in the changed folder.
    const TTargetState root = none.Resolve("gp:\\").State;
    const TTargetState file = none.Resolve("gp:\\EXACT.BIN").State;
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(root, TTargetState::Missing);
    QCOMPARE(file, TTargetState::Missing);
    // The same path on a known card is present, so Missing above came from the unknown card and
    // not from a missing file.
    QCOMPARE(TCard(Card()).Resolve("gp:\\EXACT.BIN").State, TTargetState::Present);
    QVERIFY(TCard(Card()).IsKnown());
}

// k\xff holds a menu; k\uFFFD beside it, the name Qt's conversion would make of k\xff, holds a
// game. Each is found only on its own card.
void TestCard::takesTheCardFolderByItsBytes()
{
    const QByteArray base = QFile::encodeName(Base);
    // The byte FF occurs in no valid UTF-8, so an ordinary conversion to QString and back would
    // lose this name; that is why the folder and its file are made by system calls on bytes.
    const QByteArray bytes = base + "/k\xff";
    QVERIFY(::mkdir(bytes.constData(), 0755) == 0);
    const int fd = ::open((bytes + "/MENU.RBM").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    // Runs however the function ends from here on, a failed check included. The file goes first,
    // since rmdir removes nothing but empty folders.
    const auto removeCard = qScopeGuard([&bytes] {
        ::unlink((bytes + "/MENU.RBM").constData());
        ::rmdir(bytes.constData());
    });
    QVERIFY(MakeTree(Base, {QString::fromUtf8("k\uFFFD/gpmm/game.fxe")}));

    QVERIFY(IsFolder(FileNameFromNative(bytes)));
    // No folder has this name. A lossy conversion would turn FE into U+FFFD just like FF, and
    // would then find the folder made just above.
    QVERIFY(!IsFolder(FileNameFromNative(base + "/k\xfe")));
    const TCard card(FileNameFromNative(bytes));
    QCOMPARE(card.NativeRootFolder(), bytes);
    QCOMPARE(card.Resolve("gp:\\gpmm\\game.fxe").State, TTargetState::Missing);
    const TCardTarget menu = card.Resolve("gp:\\menu.rbm");
    QCOMPARE(menu.State, TTargetState::Present);
    // Compared as bytes, which shows that the name of a file found on the card can be turned back
    // into the one on disk, FF included.
    QCOMPARE(NativeFileName(menu.FileName), std::optional<QByteArray>(bytes + "/MENU.RBM"));
    const TCard other(Base + QString::fromUtf8("/k\uFFFD"));
    QCOMPARE(other.Resolve("gp:\\GPMM\\GAME.FXE").State, TTargetState::Present);
    QCOMPARE(other.Resolve("gp:\\menu.rbm").State, TTargetState::Missing);
}

// Links on the card lead to a folder beside it, by a relative and by an absolute target. The
// folder is watched: a lookup through such a link must not open it, not even to list it.
void TestCard::neverReadsBeyondTheCard()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString outside = temp.filePath(QStringLiteral("outside"));
    const QString card = temp.filePath(QStringLiteral("card"));
    QVERIFY(MakeTree(temp.path(), {QStringLiteral("outside/passwd"), QStringLiteral("card/x")}));
    QVERIFY(QFile::link(QStringLiteral("../outside"), card + QStringLiteral("/out")));
    QVERIFY(QFile::link(outside, card + QStringLiteral("/abs")));
    // Non-blocking, so that reading an empty queue returns at once instead of waiting for an
    // event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    // The watch is added after the tree and the links are made, so making them leaves no events in
    // the queue. A mere stat of the folder raises none either; what shows is opening, reading or a
    // change of attributes.
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(outside).constData(),
                              IN_OPEN | IN_ACCESS | IN_ATTRIB) >= 0);

    const TCard memoryCard(card);
    // Both links are tried in their exact spelling or in another case, with a file behind them,
    // with just a separator, and alone.
    for (const QByteArray &path : {QByteArray("gp:\\out\\passwd"), QByteArray("gp:\\OUT\\PASSWD"),
                                   QByteArray("gp:\\abs\\passwd"), QByteArray("gp:\\Abs\\Passwd"),
                                   QByteArray("gp:\\out\\"), QByteArray("gp:\\ABS")}) {
        QCOMPARE(memoryCard.Resolve(path).State, TTargetState::Missing);
    }

    char events[4096];
    // The result -1 together with EAGAIN means that the queue is empty, as opposed to a watch that
    // has failed.
    QCOMPARE(::read(watch, events, sizeof events), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);
    // The watch does see a listing of the folder.
    QVERIFY(!QDir(outside).entryList(QDir::Files).isEmpty());
    QVERIFY(::read(watch, events, sizeof events) > 0);
}

// A folder untouched for an hour is read once and then kept; a file added to it is seen by the
// next lookup. The folder is watched: reading it opens it, keeping it does not.
void TestCard::readsAFolderAgainOnlyWhenItChanged()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(MakeTree(temp.path(), {QStringLiteral("gpmm/Game.fxe")}));
    const QByteArray gpmm = QFile::encodeName(temp.filePath(QStringLiteral("gpmm")));
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    // The first entry is the access time, the second the modification time. Both are set back
    // because MakeTree has only just written to the folder.
    const timespec times[2] = {anHourAgo, anHourAgo};
    QVERIFY(utimensat(AT_FDCWD, gpmm.constData(), times, 0) == 0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, gpmm.constData(), IN_OPEN) >= 0);
    // Reading takes the events out of the queue, so each call answers for the time since the one
    // before.
    const auto opened = [watch] {
        char events[4096];
        return ::read(watch, events, sizeof events) > 0;
    };
    // The lookups below all go through this one object, so what it has kept from the first is
    // there for the next.
    const TCard card(temp.path());

    QCOMPARE(card.Resolve("gp:\\gpmm\\GAME.FXE").State, TTargetState::Present);
    QVERIFY(opened());
    QCOMPARE(card.Resolve("gp:\\gpmm\\game.FXE").State, TTargetState::Present);
    // A name that is not there is answered from the kept listing too: neither this lookup nor the
    // one before it may open the folder.
    QCOMPARE(card.Resolve("gp:\\gpmm\\NEW.FXE").State, TTargetState::Missing);
    QVERIFY(!opened());

    QVERIFY(MakeTree(temp.path(), {QStringLiteral("gpmm/New.fxe")}));
    // The same path was missing a moment ago, so an answer from the old listing would be wrong
    // here.
    QCOMPARE(card.Resolve("gp:\\gpmm\\NEW.FXE").State, TTargetState::Present);
    QVERIFY(opened());
}

QTEST_GUILESS_MAIN(TestCard)
#include "tst_card.moc"
