// A save onto a full card says that the card is full and how much is free, and keeps the menu
// that was there: on a real FAT file system (an mkfs.vfat image mounted through fusefat), filled
// until it takes no more. The room is looked at before anything is written; where that look
// cannot tell (its statvfs made to fail here), the failing write itself is told as a full card.
// Errors that have other causes than a full card keep the system's words.

#include "FatCard.h"
#include "FreeSpace.h"
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"
#include "SyscallFaults.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/statvfs.h>

using namespace SyscallFaults;

namespace {

// Where the menu is saved and what is done there first.
enum TPlace
{
    CardWithRoom,
    FullCard,
    FullRootFolder, // FAT's fixed root folder has no entry left, the card has room
    LocalDisk,      // the test's own folder, on no card
};

// The menu there before: slot 1 an FXE, byte for byte.
QByteArray OldBytes()
{
    QByteArray bytes(372, '\0');
    bytes[3] = 1;
    bytes.replace(12, 14, "gp:\\gpmm\\a.fxe");
    bytes.replace(300, 4, "Game");
    return bytes;
}

TBootMenu OldMenu()
{
    TBootMenu menu;
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\a.fxe", "Game");
    return menu;
}

// The menu that the failing save was to write: slot 9 leads back to the card's main menu.
TBootMenu NewMenu()
{
    TBootMenu menu;
    menu.Slots[9] = {skMenu, "gp:\\menu.rbm", "Back"};
    return menu;
}

// What statvfs says is free in the folder for this user.
quint64 FreeBytes(const QString &folder)
{
    struct statvfs info
    {
    };
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return ~quint64(0);
    return quint64(info.f_bavail) * quint64(info.f_frsize);
}

// Fills FAT's root folder with empty files until it takes no more.
bool FillRootFolder(const QString &folder)
{
    for (int n = 0; n < 10000; ++n) {
        QFile file(folder + QStringLiteral("/entry%1.txt").arg(n));
        if (!file.open(QIODevice::WriteOnly))
            return n > 0;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(QList<TRule>)

class TestMenuSaveFull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullCardSaysSoAndKeepsTheMenu_data();
    void fullCardSaysSoAndKeepsTheMenu();

private:
    // Lays out the place with the old menu in it; the folder to save in, or empty.
    QString Prepare(TPlace place, TFatCard &card, const QTemporaryDir &dir);
};

// Sizes in messages are written in the locale's way; the tests read the C locale's.
void TestMenuSaveFull::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

QString TestMenuSaveFull::Prepare(TPlace place, TFatCard &card, const QTemporaryDir &dir)
{
    if (place == LocalDisk) {
        WriteBootMenu(OldMenu(), dir.filePath(QStringLiteral("menu.rbm")));
        return dir.path();
    }
    const QStringList options = place == FullRootFolder
                                    ? QStringList{QStringLiteral("-r"), QStringLiteral("16")}
                                    : QStringList();
    if (!card.Make(1024, options) || !card.Mount())
        return {};
    WriteBootMenu(OldMenu(), card.MountPoint() + QStringLiteral("/menu.rbm"));
    if (place == FullCard && !card.Fill())
        return {};
    if (place == FullRootFolder && !FillRootFolder(card.MountPoint()))
        return {};
    return card.MountPoint();
}

void TestMenuSaveFull::fullCardSaysSoAndKeepsTheMenu_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<TRule>>("rules");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<QString>("full"); // what the message says is full, or empty

    const QList<TRule> unseen = {{Statvfs, 1, EIO}};
    QTest::newRow("full card, seen before writing")
        << int(FullCard) << QList<TRule>() << ENOSPC << "card";
    QTest::newRow("full card, unseen before: the write fails as fusefat fails it")
        << int(FullCard) << unseen << EPERM << "card";
    QTest::newRow("full card, unseen before: the write fails with EFBIG")
        << int(FullCard) << (unseen + QList<TRule>{{Write, 1, EFBIG}}) << EFBIG << "card";
    QTest::newRow("room on the card: the write fails with ENOSPC")
        << int(CardWithRoom) << QList<TRule>{{Write, 1, ENOSPC}} << ENOSPC << "card";
    QTest::newRow("room on the card: the sync fails with ENOSPC")
        << int(CardWithRoom) << QList<TRule>{{Fsync, 1, ENOSPC}} << ENOSPC << "card";
    QTest::newRow("room on the card: EPERM is no full card")
        << int(CardWithRoom) << QList<TRule>{{Write, 1, EPERM}} << EPERM << "";
    QTest::newRow("room on the card: EFBIG is no full card")
        << int(CardWithRoom) << QList<TRule>{{Write, 1, EFBIG}} << EFBIG << "";
    QTest::newRow("full root folder, room on the card")
        << int(FullRootFolder) << QList<TRule>() << EPERM << "";
    QTest::newRow("local disk: the write fails with ENOSPC")
        << int(LocalDisk) << QList<TRule>{{Write, 1, ENOSPC}} << ENOSPC << "disk";
}

void TestMenuSaveFull::fullCardSaysSoAndKeepsTheMenu()
{
    QFETCH(int, place);
    QFETCH(QList<TRule>, rules);
    QFETCH(int, expectedError);
    QFETCH(QString, full);
    if (place != LocalDisk && !TFatCard::Unavailable().isEmpty())
        QSKIP(qPrintable(TFatCard::Unavailable()));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFatCard card(dir.path());
    const QString folder = Prepare(TPlace(place), card, dir);
    QVERIFY2(!folder.isEmpty(), qPrintable(card.Error()));
    const QString fileName = folder + QStringLiteral("/menu.rbm");
    const QStringList before = EntriesOf(folder);
    QCOMPARE(ReadFile(fileName), OldBytes());

    Arm(rules);
    const std::optional<EInOutError> error = SaveFailure(NewMenu(), fileName);
    Disarm();

    QVERIFY(error.has_value());
    QCOMPARE(error->ErrorCode(), expectedError);
    QVERIFY2(NamesFileAndCause(*error, fileName), error->what());
    const QString message = QString::fromUtf8(error->what());
    for (const QString &what : {QStringLiteral("card"), QStringLiteral("disk")}) {
        const QString says = QStringLiteral("the %1 is full; ").arg(what);
        QVERIFY2(message.contains(says) == (what == full), error->what());
    }
    // The card is the test's own, so its room is as the save found it; a disk's changes meanwhile.
    if (!full.isEmpty() && place != LocalDisk)
        QVERIFY2(message.contains(ReadableSize(FreeBytes(folder)) + QStringLiteral(" free")),
                 error->what());
    if (!full.isEmpty())
        QVERIFY2(
            message.contains(QRegularExpression(QStringLiteral("is full; [0-9.]+ [A-Za-z]+ free"))),
            error->what());
    if (place == FullCard)
        QVERIFY2(message.contains(QStringLiteral("; 0 bytes free")), error->what());
    QCOMPARE(ReadFile(fileName), OldBytes());
    QCOMPARE(EntriesOf(folder), before);
    if (card.IsMounted()) {
        QVERIFY2(card.Unmount(), qPrintable(card.Error()));
        QVERIFY2(card.Mount(), qPrintable(card.Error()));
        QCOMPARE(ReadFile(fileName), OldBytes());
        QCOMPARE(EntriesOf(folder), before);
    }
}

QTEST_GUILESS_MAIN(TestMenuSaveFull)
#include "tst_menusavefull.moc"
