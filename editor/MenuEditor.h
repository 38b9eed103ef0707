#pragma once

#include "BootMenu.h"
#include "FileSystemId.h"
#include "TileDropPlan.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QUndoStack;

// The document being edited: the one boot menu, its undo history, the file it belongs to and
// whether it holds changes that are not in that file. The window turns its controls into calls
// here and redraws what the signals say has changed; it keeps no copy of the menu itself.
//
// "Modified" compares what a save would write with what was last opened or saved (the empty
// menu at start), so undoing back to that state makes the document clean again.
//
// The history holds changes to the menu's content only. Which file is current is not part of
// it: opening a file or starting a new menu begins a new history, so no undo or redo can bring
// back a menu of another file under the current file's name.
//
// The history keeps the newest HistoryDepth steps: in a long session the oldest drop off as new
// ones come, so that the memory a session holds stays bounded however long it runs.
class TMenuEditor : public QObject
{
    Q_OBJECT

public:
    static constexpr int HistoryDepth = 1000;

    explicit TMenuEditor(QObject *parent = nullptr);

    const TBootMenu &Menu() const { return Document; }
    QUndoStack *UndoStack() { return Steps; }

    // The selection is the user's place in the window, not part of the file: no undo step.
    void SelectSlot(int n);

    // Each of these is one undoable step, named for the Undo and Redo commands. A call that
    // would leave what a save writes as it was takes no step and returns false.
    bool ChangeSlot(TSlotKind kind, const QByteArray &path = {}, const QByteArray &name = {});
    bool SetOptions(bool initSmcOnBoot, bool loadFxeIcons, bool loadBootGif);
    bool SwapSlots(int from, int to);
    bool CopySlot(int from, int to);
    bool PasteSlot(int n, const TMenuSlot &slot);
    bool ClearSlot(int n);
    // Files dropped on slot n: all the slots they fill change in one step, so that one undo
    // takes the whole drop back.
    // copied: whether files were copied onto the card for the drop; undoing it leaves them there,
    // which the undo text says.
    bool DropFiles(int n, const QList<TSlotFill> &fills, bool copied = false);

    // The empty menu of the start, with no file and a new history; the selection stays.
    void New();

    // Replaces the slots and options with the file's and starts a new history; the file becomes
    // the current one and the document is clean. A file that cannot be read or is not a menu
    // raises an error and changes nothing.
    void Open(const QString &fileName);

    // Write the menu to the current file, or to fileName which then becomes the current one; the
    // document is clean afterwards. A failed write raises an error and changes neither.
    // Both hold the file's lock while they write, so that an rbmtool edit running meanwhile
    // reads the new file afterwards instead of writing its change over it.
    void Save();
    void SaveAs(const QString &fileName);
    // Saves to the current file only when ChangedOnDisk() is false, under one hold of the lock
    // from that look to the write, so that no edit by another program slips in between; false
    // when nothing was written for that reason.
    bool SaveUnlessChangedOnDisk();

    // Whether the current file now holds other bytes than this editor last read from it or
    // wrote to it: another program has changed it. A file that is gone or cannot be read counts
    // as unchanged, as a save then loses nothing that is in it.
    bool ChangedOnDisk() const;

    // Whether the current file's folder still lies on the file system that held it when the menu
    // was opened or last saved. A card that was pulled out leaves its mount point behind as a bare
    // folder of the local disk, where a save would seem to succeed and never reach the card. True
    // while there is no current file, or when nothing could be learnt about its folder then.
    bool FolderOnItsFileSystem() const;
    // What held the current file's folder then; nothing before the first file.
    const std::optional<TFileSystemId> &FolderFileSystem() const { return FileSystemOfFolder; }

    // Finds the file system that holds a folder; tests replace it with a mount table of their own.
    std::function<std::optional<TFileSystemId>(const QString &folder)> FileSystemOf;

    // The absolute name of the file last opened or saved; empty before the first.
    QString CurrentFile() const { return FileName; }
    bool IsModified() const { return Modified; }

signals:
    void SlotChanged(int n);
    void OptionsChanged();
    void ModifiedChanged(bool modified);
    void CurrentFileChanged(const QString &fileName);
    // A step was taken, undone or redone, or a new history began.
    void Stepped();

private:
    // The write of every save; the callers hold the lock.
    void Write(const QString &fileName);

    friend class TMenuStep;

    // One undoable step named text: change is applied to a copy of the menu, and when what a
    // save would write differs afterwards, the step is taken (redo applies it, undo restores the
    // menu as it was before). Otherwise nothing changes and false is returned.
    bool Edit(const QString &text, const std::function<void(TBootMenu &)> &change);

    // Puts content in place (the selection stays) and tells what differs from before.
    void Show(const TBootMenu &content);
    void Restart(const TBootMenu &content, const QString &fileName, const QByteArray &onDisk);
    void MarkClean(const QString &fileName, const QByteArray &onDisk);
    void UpdateModified();

    TBootMenu Document;
    QUndoStack *Steps;
    QString FileName;
    QByteArray CleanImage;
    QByteArray DiskImage; // the current file's bytes as last read or written
    std::optional<TFileSystemId> FileSystemOfFolder;
    bool Modified = false;
};
