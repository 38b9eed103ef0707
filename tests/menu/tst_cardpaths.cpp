// The gp:\ paths of many files of one folder, as a drop of thousands of games asks for them: one
// lookup reads the folder at most once, however many files it names, on the local disk and on a
// FAT card (mounted with fusefat), where the card's spelling of each name comes from the listing.
// The folder is watched with inotify, which sees every opening of it for reading.

#include "Card.h"
#include "CardLookup.h"
#include "FatCard.h"
#include "FixtureFiles.h"
#include "FolderOpenings.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int Games = 40;

QString GameName(int i)
{
    return QStringLiteral("Game%1.Fxe").arg(i, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestCardPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void manyFilesReadTheirFolderOnce_data();
    void manyFilesReadTheirFolderOnce();

private:
    QTemporaryDir Scratch;
    std::unique_ptr<TFatCard> Fat;
    QString FatUnavailable;
};

void TestCardPaths::initTestCase()
{
    QVERIFY(Scratch.isValid());
    FatUnavailable = TFatCard::Unavailable();
    if (!FatUnavailable.isEmpty())
        return;
    QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("fat")));
    Fat = std::make_unique<TFatCard>(Scratch.filePath(QStringLiteral("fat")));
    QVERIFY2(Fat->Make(4 * 1024), qPrintable(Fat->Error()));
    QVERIFY2(Fat->Mount(), qPrintable(Fat->Error()));
    for (int i = 0; i < Games; ++i)
        QVERIFY(
            WriteFileAndFolders(Fat->MountPoint() + QStringLiteral("/GPMM/") + GameName(i), "x"));
}

void TestCardPaths::cleanupTestCase()
{
    Fat.reset();
}

void TestCardPaths::manyFilesReadTheirFolderOnce_data()
{
    QTest::addColumn<bool>("fat");
    QTest::addColumn<bool>("otherCase"); // the files given in lower case, as a user may type them

    QTest::newRow("local disk") << false << false;
    QTest::newRow("FAT card") << true << false;
    QTest::newRow("FAT card, names in other case") << true << true;
}

void TestCardPaths::manyFilesReadTheirFolderOnce()
{
    QFETCH(bool, fat);
    QFETCH(bool, otherCase);

    if (fat && Fat == nullptr)
        QSKIP(qPrintable(FatUnavailable));
    QTemporaryDir local;
    QVERIFY(local.isValid());
    if (!fat) {
        for (int i = 0; i < Games; ++i)
            QVERIFY(
                WriteFileAndFolders(local.filePath(QStringLiteral("GPMM/") + GameName(i)), "x"));
    }
    const QString root = fat ? Fat->MountPoint() : local.path();
    const QString folder = root + QStringLiteral("/GPMM");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN) >= 0);

    TCardLookup lookup{TCard(root)};
    for (int i = 0; i < Games; ++i) {
        const QString name = otherCase ? GameName(i).toLower() : GameName(i);
        const TCardPath path = lookup.PathOf(folder + u'/' + name);
        QVERIFY2(path.IsAccepted(), qPrintable(path.Refusal));
        QCOMPARE(path.Path, QStringLiteral("gp:\\GPMM\\%1").arg(GameName(i)).toLatin1());
    }
    QVERIFY(FolderOpenings(watch) <= 1);

    // The watch does see a listing of the folder.
    QVERIFY(!QDir(folder).entryList(QDir::Files).isEmpty());
    QCOMPARE(FolderOpenings(watch), 1);
}

QTEST_GUILESS_MAIN(TestCardPaths)
#include "tst_cardpaths.moc"
