// "Save as" through the real save dialog: cancel, the default extension, replacing a file, the
// name and file type proposed again, and a failed save reported in the stop box.
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1) (32 bytes),
// name at 300 + 8 (n - 1) (8 bytes); the three option bytes are 0, 1 and 2.

#include "FixtureFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

using namespace WindowTest;

namespace {

const QString RbmFilter = QStringLiteral("RBM file (*.rbm)");
const QString AllFilter = QStringLiteral("All files (*.*)");

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The name box of the widget-based dialog, where the user types.
QLineEdit *NameBox(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// A user in the dialog: goes to the folder, picks the file type, types the name, presses Save.
bool TypeNameAndSave(QFileDialog *dialog, const QString &folder, const QString &filter,
                     const QString &name)
{
    dialog->setDirectory(folder);
    dialog->selectNameFilter(filter);
    QLineEdit *box = NameBox(dialog);
    if (!box)
        return false;
    box->clear();
    QTest::keyClicks(box, name);
    return PressSave(dialog);
}

} // namespace

class TestSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelWritesNothingAndKeepsTheProposal();
    void cancelledNameIsNotProposed();
    void nameWithoutExtensionGetsRbm_data();
    void nameWithoutExtensionGetsRbm();
    void existingFileIsReplacedWithoutQuestion_data();
    void existingFileIsReplacedWithoutQuestion();
    void nextSaveProposesLastPathAndFileType_data();
    void nextSaveProposesLastPathAndFileType();
    void failedSaveIsReportedAndProgramGoesOn_data();
    void failedSaveIsReportedAndProgramGoesOn();

private:
    void StoreFxeInSlotOne();

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QTemporaryDir WorkingFolder;
};

// The dialog looks at a typed name also relative to the process's working folder (a folder of
// that name there stops it from adding the extension), so run in an empty one.
void TestSave::initTestCase()
{
    QVERIFY(WorkingFolder.isValid());
    QVERIFY(QDir::setCurrent(WorkingFolder.path()));
}

void TestSave::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Form = ShowForm();
    QVERIFY(Form->isActiveWindow());
}

void TestSave::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// Slot 1: FXE from "gp:\a.fxe", named "A".
void TestSave::StoreFxeInSlotOne()
{
    Click(Form->Image15);
    TypeInto(Form->Edit1, QStringLiteral("gp:\\a.fxe"));
    TypeInto(Form->Edit4, QStringLiteral("A"));
    Click(Form->Button1);
}

void TestSave::cancelWritesNothingAndKeepsTheProposal()
{
    StoreFxeInSlotOne();
    const TBootMenu before = Form->Menu();
    QList<QStringList> proposed;
    const auto cancel = [&](QFileDialog *d) {
        proposed.append(d->selectedFiles());
        return false;
    };

    Form->Files->ExecuteSaveDialog = cancel;
    Click(Form->Button2);
    Click(Form->Button2);
    QCOMPARE(proposed.size(), 2);
    QCOMPARE(proposed.at(1), proposed.at(0));
    QVERIFY(Entries(Dir->path()).isEmpty());
    QVERIFY(Form->Menu() == before);

    const QString first = Dir->filePath(QStringLiteral("first.rbm"));
    QCOMPARE(SaveAs(*Form, first).size(), 372);
    // Content that no save writes, so that a write after the cancel would show.
    QVERIFY(WriteFile(first, "untouched"));

    Form->Files->ExecuteSaveDialog = cancel;
    Click(Form->Button2);
    Click(Form->Button2);
    QCOMPARE(proposed.size(), 4);
    QCOMPARE(proposed.at(2), QStringList{first});
    QCOMPARE(proposed.at(3), QStringList{first});
    QCOMPARE(ReadFile(first), QByteArray("untouched"));
    QCOMPARE(Entries(Dir->path()), QStringList{QStringLiteral("first.rbm")});
}

// A name typed in the dialog and then cancelled is forgotten: the next dialog proposes the path
// of the last save again.
void TestSave::cancelledNameIsNotProposed()
{
    const QString first = Dir->filePath(QStringLiteral("first.rbm"));
    QCOMPARE(SaveAs(*Form, first).size(), 372);

    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        QLineEdit *box = NameBox(d);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("typed.rbm"));
        d->reject();
        return false;
    };
    Click(Form->Button2);

    QStringList proposed;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        proposed = d->selectedFiles();
        return false;
    };
    Click(Form->Button2);
    QCOMPARE(Entries(Dir->path()), QStringList{QStringLiteral("first.rbm")});
    QCOMPARE(proposed, QStringList{first});
}

void TestSave::nameWithoutExtensionGetsRbm_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("folderInWorkingFolder"); // a folder named as typed, where we run

    QTest::newRow("no extension") << RbmFilter << "menu"
                                  << "menu.rbm" << false;
    QTest::newRow("no extension, all files") << AllFilter << "menu"
                                             << "menu.rbm" << false;
    QTest::newRow("rbm typed") << RbmFilter << "menu.rbm"
                               << "menu.rbm" << false;
    QTest::newRow("other extension kept") << AllFilter << "menu.txt"
                                          << "menu.txt" << false;
    QTest::newRow("same name as a folder where the program runs") << RbmFilter << "menu"
                                                                  << "menu.rbm" << true;
}

void TestSave::nameWithoutExtensionGetsRbm()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, folderInWorkingFolder);

    if (folderInWorkingFolder)
        QVERIFY(QDir(WorkingFolder.path()).mkdir(typed));
    const auto removeFolder = qScopeGuard([&] { QDir(WorkingFolder.path()).rmdir(typed); });
    StoreFxeInSlotOne();
    bool accepted = false;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        accepted = TypeNameAndSave(d, Dir->path(), filter, typed);
        return accepted;
    };
    Click(Form->Button2);
    QVERIFY(accepted);

    // QFileDialog decides whether the typed name is a folder by looking it up relative to the
    // process's working folder instead of the dialog's folder, and then adds no extension.
    QCOMPARE(Entries(Dir->path()), QStringList{written});
    const QByteArray file = ReadFile(Dir->filePath(written));
    QCOMPARE(file.size(), 372);
    QCOMPARE(quint8(file.at(3)), quint8(1));
    QCOMPARE(file.mid(12, 10), QByteArray("gp:\\a.fxe\0", 10));
    QCOMPARE(file.mid(300, 2), QByteArray("A\0", 2));
}

void TestSave::existingFileIsReplacedWithoutQuestion_data()
{
    QTest::addColumn<int>("oldSize");

    QTest::newRow("longer file") << 1000;
    QTest::newRow("shorter file") << 10;
}

void TestSave::existingFileIsReplacedWithoutQuestion()
{
    QFETCH(int, oldSize);

    const QString path = Dir->filePath(QStringLiteral("old.rbm"));
    QVERIFY(WriteFile(path, QByteArray(oldSize, char(0xAA))));
    Click(Form->Image13); // Euro Fw
    Click(Form->Button1);

    QByteArray file;
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { file = SaveAs(*Form, path); });
    QCOMPARE(boxes.size(), 0);
    QCOMPARE(file.size(), 372);
    QCOMPARE(quint8(file.at(0)), quint8(0));
    QCOMPARE(quint8(file.at(3)), quint8(4));
    QCOMPARE(quint8(file.at(4)), quint8(0));
    QCOMPARE(quint8(file.at(12)), quint8(0));
    QCOMPARE(quint8(file.at(299)), quint8(0));
    QCOMPARE(quint8(file.at(371)), quint8(0));
    QCOMPARE(Entries(Dir->path()), QStringList{QStringLiteral("old.rbm")});
}

void TestSave::nextSaveProposesLastPathAndFileType_data()
{
    QTest::addColumn<QString>("filter");

    QTest::newRow("RBM files") << RbmFilter;
    QTest::newRow("all files") << AllFilter;
}

// The first dialog of the run offers the two file types with the RBM one chosen; the next one
// proposes the path and the file type chosen in the first.
void TestSave::nextSaveProposesLastPathAndFileType()
{
    QFETCH(QString, filter);

    const QString first = Dir->filePath(QStringLiteral("first.rbm"));
    const QString second = Dir->filePath(QStringLiteral("second.rbm"));
    QStringList firstFilters;
    QString firstFilter;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        firstFilters = d->nameFilters();
        firstFilter = d->selectedNameFilter();
        d->selectNameFilter(filter);
        return AcceptDialogWith(d, first);
    };
    Click(Form->Button2);
    QCOMPARE(firstFilters, (QStringList{RbmFilter, AllFilter}));
    QCOMPARE(firstFilter, RbmFilter);
    QCOMPARE(ReadFile(first).size(), 372);

    QStringList proposedFiles;
    QString proposedFilter;
    QString proposedName;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        proposedFiles = d->selectedFiles();
        proposedFilter = d->selectedNameFilter();
        proposedName = NameBox(d) ? NameBox(d)->text() : QString();
        return AcceptDialogWith(d, second);
    };
    Click(Form->Button2);
    QCOMPARE(proposedFiles, QStringList{first});
    QCOMPARE(proposedName, QStringLiteral("first.rbm"));
    QCOMPARE(proposedFilter, filter);
    QCOMPARE(ReadFile(second).size(), 372);
}

void TestSave::failedSaveIsReportedAndProgramGoesOn_data()
{
    QTest::addColumn<QString>("badName"); // inside the test folder
    QTest::addColumn<int>("error");

    QTest::newRow("folder that does not exist") << "missing/menu.rbm" << ENOENT;
    QTest::newRow("folder that is a file") << "file.rbm/menu.rbm" << ENOTDIR;
}

// The failure shows the stop box over the window with the system's reason; after OK the
// document and the controls are as before, and a save to a good path works.
void TestSave::failedSaveIsReportedAndProgramGoesOn()
{
    QFETCH(QString, badName);
    QFETCH(int, error);

    QVERIFY(WriteFile(Dir->filePath(QStringLiteral("file.rbm")), "plain"));
    StoreFxeInSlotOne();
    ClickIndicator(Form->CheckBox2);
    // Each save copies the option ticks into the document; after one good save the whole
    // document must come through the failed one as it was.
    QCOMPARE(SaveAs(*Form, Dir->filePath(QStringLiteral("earlier.rbm"))).size(), 372);
    const TBootMenu before = Form->Menu();
    const TControlState controls = ControlState(*Form);
    const QStringList entries = Entries(Dir->path());
    const QString bad = Dir->filePath(badName);

    QStringList chosen;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        const bool accepted = AcceptDialogWith(d, bad);
        chosen = d->selectedFiles();
        return accepted;
    };
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { Click(Form->Button2); });
    QCOMPARE(chosen, QStringList{bad});

    QCOMPARE(boxes.size(), 1);
    const TSeenBox &box = boxes.first();
    QCOMPARE(box.Title, QStringLiteral("ZIR eruvu"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.ButtonCount, 1);
    QVERIFY(box.Modal);
    QCOMPARE(box.Parent, static_cast<QWidget *>(Form.get()));
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    QVERIFY2(box.Text.contains(reason), qPrintable(box.Text));

    QVERIFY(Form->isVisible());
    QVERIFY(Form->Menu() == before);
    QVERIFY(ControlState(*Form) == controls);
    QCOMPARE(Entries(Dir->path()), entries);
    QCOMPARE(ReadFile(Dir->filePath(QStringLiteral("file.rbm"))), QByteArray("plain"));

    const QByteArray file = SaveAs(*Form, Dir->filePath(QStringLiteral("good.rbm")));
    QCOMPARE(file.size(), 372);
    QCOMPARE(quint8(file.at(0)), quint8(1));
    QCOMPARE(quint8(file.at(3)), quint8(1));
    QCOMPARE(file.mid(12, 10), QByteArray("gp:\\a.fxe\0", 10));
    QCOMPARE(file.mid(300, 2), QByteArray("A\0", 2));
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save.moc"
