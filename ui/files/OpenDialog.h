#pragma once

#include <QFileDialog>
#include <functional>

// The dialog that picks a menu file to open: the same two file types as the save dialog, an
// existing file only. The window makes it at the first use and keeps it for the next.
class TOpenDialog : public QFileDialog
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;

    explicit TOpenDialog(QWidget *parent);

    // The chosen file, or an empty name when the user cancelled. The dialog proposes the given
    // file, in its folder, when there is one; else it starts in initialDir, when one is given.
    QString Execute(const TRunner &run, const QString &proposed, const QString &initialDir = {});
};
