#pragma once

#include "BootMenu.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QUndoStack;

// The document being edited: the one boot menu, its undo history, the file it belongs to and
// whether it holds changes that are not in that file. The window turns its controls into calls
// here and redraws what the signals say has changed; it keeps no copy of the menu itself.
//
// "Modified" compares what a save would write with what was last opened or saved (the empty
// menu at start), so undoing back to that state makes the document clean again.
class TMenuEditor : public QObject
{
    Q_OBJECT

public:
    explicit TMenuEditor(QObject *parent = nullptr);

    const TBootMenu &Menu() const { return Document; }
    QUndoStack *UndoStack() { return Steps; }

    // The selection is the user's place in the window, not part of the file: no undo step.
    void SelectSlot(int n);

    // One undoable step named text: change is applied to a copy of the menu, and when what a
    // save would write differs afterwards, the step is taken (redo applies it, undo restores the
    // menu as it was before). Otherwise nothing changes and false is returned.
    bool Edit(const QString &text, const std::function<void(TBootMenu &)> &change);

    // Stores the kind in the selected slot, as one step.
    bool ChangeSlot(TSlotKind kind, const QByteArray &path = {}, const QByteArray &name = {});

    // The three boot options, as one step.
    bool SetOptions(bool initSmcOnBoot, bool loadFxeIcons, bool loadBootGif);

    // Replaces the slots and options with the file's, as one step; the file becomes the current
    // one and the document is clean. A file that cannot be read or is not a menu raises an error
    // and changes nothing.
    void Open(const QString &fileName);

    // Write the menu to the current file, or to fileName which then becomes the current one; the
    // document is clean afterwards. A failed write raises an error and changes neither.
    void Save();
    void SaveAs(const QString &fileName);

    // The absolute name of the file last opened or saved; empty before the first.
    QString CurrentFile() const { return FileName; }
    bool IsModified() const { return Modified; }

signals:
    void SlotChanged(int n);
    void OptionsChanged();
    void ModifiedChanged(bool modified);
    void CurrentFileChanged(const QString &fileName);

private:
    friend class TMenuStep;

    // Puts content in place (the selection stays) and tells what differs from before.
    void Show(const TBootMenu &content);
    void MarkClean(const QString &fileName);
    void UpdateModified();

    TBootMenu Document;
    QUndoStack *Steps;
    QString FileName;
    QByteArray CleanImage;
    bool Modified = false;
};
