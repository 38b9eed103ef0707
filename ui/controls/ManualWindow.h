#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

// The user manual, docs/manual.md, shown in a window of its own beside the main window. It is
// read from the disk where an installation put it, so that the help is there offline and is the
// same text that the installed documentation holds.
class TManualWindow : public QWidget
{
    Q_OBJECT

public:
    // FOLDERS are looked in, in order, for manual.md and the pictures it shows.
    explicit TManualWindow(const QStringList &folders, QWidget *parent = nullptr);

    // Shows the manual beside WINDOW: the window that is open already is brought forward rather
    // than a second one opened.
    static TManualWindow *ShowFor(QWidget *window);

    // Where the manual lies: share/doc/zir-eruvu beside an installed program's bin folder, and,
    // for a program run from its build folder, the sources' docs folder.
    static QStringList DefaultFolders();

    // The manual's file that was shown; empty when none was found.
    QString ShownFile() const { return Shown; }

private:
    void ShowManual(const QString &fileName);
    void ShowMissing(const QStringList &folders);

    QTextBrowser *Text = nullptr;
    QString Shown;
};
