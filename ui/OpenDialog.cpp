/*
 * Sets up Qt's own dialog for one existing menu file; the caller's runner shows it and tells
 * whether the user accepted.
 */
#include "OpenDialog.h"

#include "SaveDialog.h"

TOpenDialog::TOpenDialog(QWidget *parent, const QString &proposed) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("OpenDialog"));
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(MenuFileTypes());
    setOption(QFileDialog::DontUseNativeDialog);
    if (!proposed.isEmpty())
        selectFile(proposed);
}

QString TOpenDialog::Execute(const TRunner &run)
{
    if (!run(this))
        return {};
    // value(0) gives an empty name should the list be empty.
    return selectedFiles().value(0);
}
