#pragma once

#include <QFileDialog>
#include <QWidget>
#include <functional>

// The window's file-save dialog: two file types, the extension rbm added to a name typed without
// one, and no question before an existing file is replaced. FileName is the path chosen last; it
// is proposed again, with the file type chosen then, at the next Execute. A cancelled dialog
// leaves both as they were.
//
// The component holds these settings from the window's start, but the Qt dialog that shows them
// is made only at the first Execute and then kept: made early, it costs start-up time and memory
// and reads the working folder before the window is first painted. The component itself is a
// window of its own that is never shown; the Qt dialog stands over the component's parent.
class TSaveDialog : public QWidget
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;

    explicit TSaveDialog(QWidget *parent);

    QStringList Filter;
    QString DefaultExt;
    QFileDialog::Options Options;
    QString FileName;
    // Where the dialog starts while no file is proposed; empty for where it was last.
    QString InitialDir;

    // Shows the dialog through the runner, which tells whether the user accepted it.
    bool Execute(const TRunner &run);

    // The Qt dialog, once the first Execute has made it; null before.
    QFileDialog *Dialog() const { return FileDialog; }

private:
    void CreateDialog();
    void Propose();

    QFileDialog *FileDialog = nullptr;
    QString NameFilter;
};

// The file types that the window offers wherever a menu file is chosen.
QStringList MenuFileTypes();

// "All files (*.*)" lists every file, names without a dot too, whenever the user chooses it;
// the caption stays as users know it. ApplyAllFiles does it once, after the type was set in code.
void ListDotlessFiles(QFileDialog *dialog);
void ApplyAllFiles(QFileDialog *dialog);

// The name with ".<suffix>" added when its file name has no extension of its own.
QString WithDefaultSuffix(const QString &fileName, const QString &suffix);
