#include "SaveDialog.h"

#include <QFileInfo>
#include <QLineEdit>

TSaveDialog::TSaveDialog(QWidget *parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("SaveDialog1"));
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(MenuFileTypes());
    setDefaultSuffix(QStringLiteral("rbm"));
    setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, the same on every desktop, rather than whatever the platform offers.
    setOption(QFileDialog::DontUseNativeDialog);
    NameFilter = selectedNameFilter();
}

bool TSaveDialog::Execute(const TRunner &run)
{
    Propose();
    if (!run(this))
        return false;
    // Qt decides whether a typed name is a folder relative to the process's working folder, not
    // the dialog's, and then adds no extension; so the extension is made sure of here.
    FileName = WithDefaultSuffix(selectedFiles().value(0), defaultSuffix());
    NameFilter = selectedNameFilter();
    return true;
}

// The one dialog is reused, so whatever a cancelled run left in it is put back first.
void TSaveDialog::Propose()
{
    selectNameFilter(NameFilter);
    if (!FileName.isEmpty()) {
        selectFile(FileName);
        return;
    }
    // The dialog ignores an empty name, so clear its name box directly.
    if (auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        nameBox->clear();
}

QStringList MenuFileTypes()
{
    return {QStringLiteral("RBM file (*.rbm)"), QStringLiteral("All files (*.*)")};
}

QString WithDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty() || suffix.isEmpty() || QFileInfo(fileName).fileName().contains(u'.'))
        return fileName;
    return fileName + u'.' + suffix;
}
