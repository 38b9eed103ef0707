// The file types of the open and save dialogs: "All files (*.*)" lists names without a dot too,
// "RBM file (*.rbm)" only the menu files.

#include "MenuFilesTestSupport.h"

#include <QComboBox>
#include <QFileSystemModel>

using namespace MenuFilesTest;

class TestFileTypes : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void allFilesListsNamesWithoutADot();

private:
    QStringList ListedNames(QFileDialog *dialog, const QString &filter,
                            const QStringList &expected);
};

// The names the dialog lists in the test's folder once they are what is expected, or as they are
// when that does not happen in the time QTest allows: the filter is applied in the background.
QStringList TestFileTypes::ListedNames(QFileDialog *dialog, const QString &filter,
                                       const QStringList &expected)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return {QStringLiteral("no file type box")};
    // As a user's choice in the box arrives.
    const int index = types->findText(filter);
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(filter);
    auto *model = dialog->findChild<QFileSystemModel *>();
    const QModelIndex folder = model->index(Dir->path());
    QStringList names;
    const bool listed = QTest::qWaitFor([&] {
        names.clear();
        for (int row = 0; row < model->rowCount(folder); ++row)
            names << model->index(row, 0, folder).data().toString();
        names.sort();
        return names == expected;
    });
    Q_UNUSED(listed); // the caller compares the names
    return names;
}

// A file named without a dot is listed under "All files (*.*)" in both dialogs.
void TestFileTypes::allFilesListsNamesWithoutADot()
{
    QVERIFY(WriteFile(Dir->filePath(QStringLiteral("menu")), OtherBytes()));
    QVERIFY(WriteFile(Dir->filePath(QStringLiteral("notes.txt")), "notes"));
    const QStringList all = {"current.rbm", "menu", "notes.txt", "other.rbm"};
    const QStringList rbm = {"current.rbm", "other.rbm"};
    QStringList openAll, openRbm, saveAll, saveRbm;
    Form->Files->ExecuteOpenDialog = [&](QFileDialog *dialog) {
        dialog->setDirectory(Dir->path());
        openAll = ListedNames(dialog, QStringLiteral("All files (*.*)"), all);
        openRbm = ListedNames(dialog, QStringLiteral("RBM file (*.rbm)"), rbm);
        return false;
    };
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
        dialog->setDirectory(Dir->path());
        saveAll = ListedNames(dialog, QStringLiteral("All files (*.*)"), all);
        saveRbm = ListedNames(dialog, QStringLiteral("RBM file (*.rbm)"), rbm);
        return false;
    };
    Press(Qt::Key_O, Qt::ControlModifier);
    Click(Form->Button2);
    QCOMPARE(openAll, all);
    QCOMPARE(openRbm, rbm);
    QCOMPARE(saveAll, all);
    QCOMPARE(saveRbm, rbm);
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestFileTypes>(argc, argv);
}

#include "tst_filetypes.moc"
