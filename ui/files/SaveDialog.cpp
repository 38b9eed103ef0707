#include "SaveDialog.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

TSaveDialog::TSaveDialog(QWidget *parent)
    : QWidget(parent, Qt::Dialog), Filter(MenuFileTypes()), DefaultExt(QStringLiteral("rbm")),
      // Qt's own dialog, the same on every desktop, rather than whatever the platform offers.
      Options(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog),
      NameFilter(Filter.value(0))
{
    setObjectName(QStringLiteral("SaveDialog1"));
}

bool TSaveDialog::Execute(const TRunner &run)
{
    if (!FileDialog)
        CreateDialog();
    Propose();
    if (!run(FileDialog))
        return false;
    // Qt decides whether a typed name is a folder relative to the process's working folder, not
    // the dialog's, and then adds no extension; so the extension is made sure of here.
    FileName = WithDefaultSuffix(FileDialog->selectedFiles().value(0), FileDialog->defaultSuffix());
    NameFilter = FileDialog->selectedNameFilter();
    return true;
}

void TSaveDialog::CreateDialog()
{
    FileDialog = new QFileDialog(parentWidget());
    FileDialog->setObjectName(QStringLiteral("SaveFileDialog"));
    FileDialog->setOptions(Options);
    FileDialog->setAcceptMode(QFileDialog::AcceptSave);
    FileDialog->setNameFilters(Filter);
    FileDialog->setDefaultSuffix(DefaultExt);
    ListDotlessFiles(FileDialog);
}

// The one dialog is reused, so whatever a cancelled run left in it is put back first.
void TSaveDialog::Propose()
{
    FileDialog->selectNameFilter(NameFilter);
    ApplyAllFiles(FileDialog);
    if (!FileName.isEmpty()) {
        FileDialog->selectFile(FileName);
        return;
    }
    if (!InitialDir.isEmpty())
        FileDialog->setDirectory(InitialDir);
    // The dialog ignores an empty name, so clear its name box directly.
    if (auto *nameBox = FileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        nameBox->clear();
}

QStringList MenuFileTypes()
{
    return {TSaveDialog::tr("RBM file (*.rbm)"), TSaveDialog::tr("All files (*.*)")};
}

QString WithDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty() || suffix.isEmpty() || QFileInfo(fileName).fileName().contains(u'.'))
        return fileName;
    return fileName + u'.' + suffix;
}

// The dialog takes the patterns from the caption, and "*.*" wants a dot; every name matches "*".
void ApplyAllFiles(QFileDialog *dialog)
{
    if (dialog->selectedNameFilter() != MenuFileTypes().value(1))
        return;
    if (auto *model = dialog->findChild<QFileSystemModel *>())
        model->setNameFilters({QStringLiteral("*")});
}

void ListDotlessFiles(QFileDialog *dialog)
{
    // Emitted after the dialog has set the chosen type's own patterns.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog] { ApplyAllFiles(dialog); });
    ApplyAllFiles(dialog);
}
