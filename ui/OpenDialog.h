#pragma once

#include <QFileDialog>
#include <functional>

// The dialog that picks a menu file to open: the same two file types as the save dialog, an
// existing file only. It is made for one run and starts in the folder of the proposed file.
class TOpenDialog : public QFileDialog
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;

    TOpenDialog(QWidget *parent, const QString &proposed);

    // The chosen file, or an empty name when the user cancelled.
    QString Execute(const TRunner &run);
};
