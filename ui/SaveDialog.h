#pragma once

#include <QFileDialog>
#include <functional>

// The window's file-save dialog: two file types, the extension rbm added to a name typed without
// one, and no question before an existing file is replaced. FileName is the path chosen last; it
// is proposed again, with the file type chosen then, at the next Execute. A cancelled dialog
// leaves both as they were.
class TSaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;

    explicit TSaveDialog(QWidget *parent);

    QString FileName;

    // Shows the dialog through the runner, which tells whether the user accepted it.
    bool Execute(const TRunner &run);

private:
    void Propose();

    QString NameFilter;
};

// The file types that the window offers wherever a menu file is chosen.
QStringList MenuFileTypes();

// The name with ".<suffix>" added when its file name has no extension of its own.
QString WithDefaultSuffix(const QString &fileName, const QString &suffix);
