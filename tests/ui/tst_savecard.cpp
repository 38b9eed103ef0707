// A menu opened from a card whose card is then pulled out: a save must not land in the bare folder
// that the card leaves behind. On a real FAT card (an mkfs.vfat image mounted through fusefat),
// unmounted and mounted again at the same folder as a card is pulled and put back; and, for the
// cards that a container cannot mount (a real device with a label), with mount tables written out
// here.

#include "FatCard.h"
#include "MenuEditor.h"
#include "MenuFilesTestSupport.h"

#include <QScopeGuard>

using namespace MenuFilesTest;

namespace {

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestSaveCard : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup();

    void saveRefusesWhileTheCardIsOut_data();
    void saveRefusesWhileTheCardIsOut();
    void saveAsFromTheRefusalSavesElsewhere();
    void refusalNamesTheCard_data();
    void refusalNamesTheCard();

private:
    QString OnCard() const { return Card->MountPoint() + QStringLiteral("/menu.rbm"); }
    void OpenOnCard();
    QList<TSeenBox> PressSave(const QStringList &answers);

    std::unique_ptr<TFatCard> Card;
};

// The window with menu.rbm opened from a card, the menu changed (slot 5 Yafl) and not saved.
void TestSaveCard::OpenOnCard()
{
    if (!TFatCard::Unavailable().isEmpty())
        QSKIP(qPrintable(TFatCard::Unavailable()));
    Card = std::make_unique<TFatCard>(Dir->path());
    QVERIFY2(Card->Make(1024) && Card->Mount(), qPrintable(Card->Error()));
    QVERIFY(WriteFile(OnCard(), CurrentBytes()));
    QVERIFY(Form->Files->Open(OnCard()));
    ChangeSlot5ToYafl();
}

// The card is unmounted before its folder goes, also after a failure.
void TestSaveCard::cleanup()
{
    if (Form && Form->isVisible())
        CloseForm(Form);
    Card.reset();
    CloseFixture();
}

QList<TSeenBox> TestSaveCard::PressSave(const QStringList &answers)
{
    return WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }, answers);
}

void TestSaveCard::saveRefusesWhileTheCardIsOut_data()
{
    QTest::addColumn<bool>("closing"); // the Save of the question on closing, else Ctrl+S
    QTest::newRow("Ctrl+S") << false;
    QTest::newRow("closing, Save") << true;
}

// The refusal names the card's folder (fusefat gives no label) and the file and says that nothing
// was saved; the menu keeps its changes, the bare folder stays empty and the window stays open.
// Once the card is back at its folder, Ctrl+S saves onto it.
void TestSaveCard::saveRefusesWhileTheCardIsOut()
{
    QFETCH(bool, closing);
    OpenOnCard();
    QVERIFY2(Card->Unmount(), qPrintable(Card->Error()));
    QCOMPARE(Entries(Card->MountPoint()), QStringList());

    const QList<TSeenBox> boxes = WatchMessageBoxes(
        [&] {
            if (closing)
                Form->close();
            else
                Press(Qt::Key_S, Qt::ControlModifier);
        },
        closing ? QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}
                : QStringList{QStringLiteral("Cancel")});
    QCOMPARE(boxes.size(), closing ? 2 : 1);
    const TSeenBox &refusal = boxes.last();
    QCOMPARE(refusal.Title, QStringLiteral("ZIR eruvu"));
    QCOMPARE(refusal.Icon, QMessageBox::Warning);
    QCOMPARE(refusal.Parent, static_cast<QWidget *>(Form.get()));
    QVERIFY2(refusal.Shown.startsWith(QStringLiteral("Nothing was saved")),
             qPrintable(refusal.Shown));
    QVERIFY2(
        refusal.Shown.contains(QStringLiteral("menu.rbm is on the card at ") + Card->MountPoint()),
        qPrintable(refusal.Shown));
    QStringList buttons = refusal.ButtonTexts;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save as…")}));

    QVERIFY(Form->isVisible());
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("menu.rbm*"));
    QCOMPARE(Form->Editor->CurrentFile(), OnCard());
    QCOMPARE(Entries(Card->MountPoint()), QStringList());

    // Put back at the same folder, with a new device number: the same card.
    QVERIFY2(Card->Mount(), qPrintable(Card->Error()));
    QCOMPARE(ReadBytes(OnCard()), CurrentBytes());
    QCOMPARE(PressSave({}).size(), 0);
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("menu.rbm"));
    QVERIFY2(Card->Unmount() && Card->Mount(), qPrintable(Card->Error()));
    QCOMPARE(ReadBytes(OnCard()), ChangedBytes());
    QCOMPARE(Entries(Card->MountPoint()), QStringList{QStringLiteral("menu.rbm")});
}

// Save as from the refusal writes where the user chooses, and that place is then the one that
// Ctrl+S writes to, card or no card.
void TestSaveCard::saveAsFromTheRefusalSavesElsewhere()
{
    OpenOnCard();
    QVERIFY2(Card->Unmount(), qPrintable(Card->Error()));
    const QString elsewhere = Dir->filePath(QStringLiteral("elsewhere.rbm"));
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) { return AcceptDialogWith(d, elsewhere); };

    const QList<TSeenBox> boxes = PressSave({QStringLiteral("Save as…")});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Shown.startsWith(QStringLiteral("Nothing was saved")));
    QCOMPARE(ReadBytes(elsewhere), ChangedBytes());
    QCOMPARE(Form->Editor->CurrentFile(), elsewhere);
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Entries(Card->MountPoint()), QStringList());

    Click(Form->Image5);
    Click(Form->Image11);
    Click(Form->Button1);
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(PressSave({}).size(), 0);
    QCOMPARE(ReadBytes(elsewhere).at(7), '\x05');
    QCOMPARE(Entries(Card->MountPoint()), QStringList());
}

void TestSaveCard::refusalNamesTheCard_data()
{
    QTest::addColumn<QByteArray>("mount"); // what held the card's folder: type and source
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("says"); // FOLDER stands for the card's folder

    QTest::newRow("a card with a label")
        << QByteArray("vfat /dev/sdb1") << QByteArray("GPCARD")
        << "menu.rbm is on the card \"GPCARD\", which is no longer mounted at FOLDER.";
    QTest::newRow("a label that looks like markup")
        << QByteArray("vfat /dev/sdb1") << QByteArray("<b>GP</b>")
        << "menu.rbm is on the card \"<b>GP</b>\", which is no longer mounted at FOLDER.";
    QTest::newRow("a card without a label") << QByteArray("vfat /dev/sdb1") << QByteArray()
                                            << "menu.rbm is on the card at FOLDER, which is no "
                                               "longer mounted there.";
    QTest::newRow("a disk that is no card")
        << QByteArray("ext4 /dev/sdc1") << QByteArray("DISK")
        << "the folder of menu.rbm is no longer on the file system at FOLDER that held it";
}

// The card of a real device, mounted at a folder of the test's own as the written tables say, then
// gone from there. The label is shown as it is, never as markup.
void TestSaveCard::refusalNamesTheCard()
{
    QFETCH(QByteArray, mount);
    QFETCH(QByteArray, label);
    QFETCH(QString, says);
    const QString folder = Dir->filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(folder));
    const QString canonical = QDir(folder).canonicalPath();
    const QString file = canonical + QStringLiteral("/menu.rbm");
    QVERIFY(WriteFile(file, CurrentBytes()));
    const QByteArray disk = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    QByteArray table =
        disk + "60 1 8:17 / " + QFile::encodeName(canonical) + " rw - " + mount + " rw\n";
    Form->Editor->FileSystemOf = [&](const QString &f) {
        return TFileSystemId::OfFolder(
            f, table, {}, [&](const QByteArray &, const QByteArray &) { return label; });
    };
    // The window outlives this function's tables: it goes back to the real one.
    const auto restore = qScopeGuard([this] {
        Form->Editor->FileSystemOf = [](const QString &f) { return TFileSystemId::OfFolder(f); };
    });
    QVERIFY(Form->Files->Open(file));
    ChangeSlot5ToYafl();
    table = disk;

    const QList<TSeenBox> boxes = PressSave({QStringLiteral("Cancel")});
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].Shown.startsWith(QStringLiteral("Nothing was saved: ")),
             qPrintable(boxes[0].Shown));
    QVERIFY2(boxes[0].Shown.contains(QString(says).replace(QStringLiteral("FOLDER"), canonical)),
             qPrintable(boxes[0].Shown));
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(ReadBytes(file), CurrentBytes());
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestSaveCard>(argc, argv);
}

#include "tst_savecard.moc"
