#include "ModalDialog.h"

#include <QApplication>
#include <QFileDialog>

bool RunModal(QFileDialog *dialog)
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The file name completer may stay open after Enter and swallow the next click.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return accepted;
}
