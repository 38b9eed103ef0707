#include "OpenDialog.h"

#include "SaveDialog.h"

#include <QLineEdit>

TOpenDialog::TOpenDialog(QWidget *parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("OpenDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(MenuFileTypes());
    ListDotlessFiles(this);
}

QString TOpenDialog::Execute(const TRunner &run, const QString &proposed, const QString &initialDir)
{
    // The one dialog is reused, so whatever a cancelled run left in its name box goes first.
    if (!proposed.isEmpty()) {
        selectFile(proposed);
    } else {
        if (!initialDir.isEmpty())
            setDirectory(initialDir);
        if (auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            nameBox->clear();
    }
    if (!run(this))
        return {};
    return selectedFiles().value(0);
}
