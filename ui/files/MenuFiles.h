#pragma once

#include "RecentFiles.h"

#include <QObject>
#include <QString>
#include <functional>

class QFileDialog;
class QMenu;
class QWidget;
class TMenuEditor;
class TOpenDialog;
class TSaveDialog;

// The life cycle of the menu file, in one place: New, Open (the dialog, a drop, the command
// line, a recent file, a sub-menu), Save, Save as and closing.
//
// The one rule for replacing the menu: every route that would replace a menu with unsaved
// changes first asks "Save changes to NAME before WHAT?" with Save, Discard and Cancel; only
// Discard, or a save that succeeded, lets it go on. Opening and New start a new undo history.
//
// Save writes to the current file, but not over changes made to it by another program since
// this window last read or wrote it: it asks first, offering to overwrite, to save under another
// name, or to reload the file. Nor does it write once the file's folder has left the file system
// that held it (a card pulled out leaves a bare folder behind): it says so and offers Save as.
// Nor does anything here wait on a disk or server that has stopped answering: Open, Save, Save as
// and the dialogs look at the file's folder first, and tell the user instead of freezing.
class TMenuFiles : public QObject
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;

    TMenuFiles(QWidget *window, TMenuEditor *editor, TSaveDialog *saveDialog);

    // Run the save and open dialogs and tell whether the user accepted them. Tests replace them
    // so that they never wait on a modal dialog.
    TRunner ExecuteSaveDialog;
    TRunner ExecuteOpenDialog;

    // Each tells whether it was done: false when the user cancelled on the way. A file that
    // cannot be read or written raises an error, and the menu stays as it was.
    bool New();
    bool Open(const QString &fileName);
    bool OpenWithDialog();
    bool Save();
    bool SaveAs();

    // Whether the menu may be left: true when it holds no unsaved changes, or the user discarded
    // or saved them. The question is one whole sentence that names the menu, as in
    // "Save changes to menu.rbm before closing?" (CurrentName() gives the name).
    bool MayReplace(const QString &question);
    QString CurrentName() const;

    TRecentFiles &Recent() { return RecentList; }

    // Where Open and Save as start while no menu file is current (the card's root, say); empty
    // for where they were last.
    void SetInitialDir(const QString &folder);

    // Fills a menu with the recent files: a file that is there opens, a file that has gone is
    // marked as gone and is taken off the list when chosen.
    void FillRecentMenu(QMenu *menu);

private:
    void Load(const QString &fileName);
    bool SaveOverChanged();
    bool RefuseSaveOffCard();
    bool RefuseSave(const QString &why);
    bool Answers(const QString &fileName);
    void Remember(const QString &fileName);

    QWidget *Window;
    TMenuEditor *Editor;
    TSaveDialog *SaveDialog;
    TOpenDialog *OpenDialog = nullptr; // made at its first use
    TRecentFiles RecentList;
    QString InitialDir;
};

// The name the window gives the menu: the current file's name, or "Untitled" without one.
QString MenuName(const QString &currentFile);
