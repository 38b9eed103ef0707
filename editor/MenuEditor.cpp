#include "MenuEditor.h"

#include "MenuFile.h"
#include "MenuReader.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

// One step of the history: the menu's content before and after it. Whole menus are kept, as
// they are small, so that undo gives back exactly what was there.
class TMenuStep : public QUndoCommand
{
public:
    TMenuStep(TMenuEditor *editor, const QString &text, const TBootMenu &before,
              const TBootMenu &after)
        : QUndoCommand(text), Editor(editor), Before(before), After(after)
    {
    }

    void undo() override { Editor->Show(Before); }
    void redo() override { Editor->Show(After); }

private:
    TMenuEditor *Editor;
    TBootMenu Before;
    TBootMenu After;
};

TMenuEditor::TMenuEditor(QObject *parent)
    : QObject(parent), Steps(new QUndoStack(this)), CleanImage(EncodeBootMenu(Document))
{
}

void TMenuEditor::SelectSlot(int n)
{
    Document.SelectSlot(n);
}

bool TMenuEditor::Edit(const QString &text, const std::function<void(TBootMenu &)> &change)
{
    TBootMenu after = Document;
    change(after);
    if (EncodeBootMenu(after) == EncodeBootMenu(Document))
        return false;
    Steps->push(new TMenuStep(this, text, Document, after));
    return true;
}

bool TMenuEditor::ChangeSlot(TSlotKind kind, const QByteArray &path, const QByteArray &name)
{
    return Edit(tr("Change slot %1").arg(Document.SelectedSlot()),
                [&](TBootMenu &menu) { menu.ChangeSlot(kind, path, name); });
}

bool TMenuEditor::SetOptions(bool initSmcOnBoot, bool loadFxeIcons, bool loadBootGif)
{
    return Edit(tr("Set the boot options"), [&](TBootMenu &menu) {
        menu.InitSmcOnBoot = initSmcOnBoot;
        menu.LoadFxeIcons = loadFxeIcons;
        menu.LoadBootGif = loadBootGif;
    });
}

void TMenuEditor::Open(const QString &fileName)
{
    const TBootMenu opened = ReadBootMenu(fileName);
    Edit(tr("Open %1").arg(QFileInfo(fileName).fileName()),
         [&](TBootMenu &menu) { menu.AssignContent(opened); });
    MarkClean(fileName);
}

void TMenuEditor::Save()
{
    SaveAs(FileName);
}

void TMenuEditor::SaveAs(const QString &fileName)
{
    WriteBootMenu(Document, fileName);
    MarkClean(fileName);
}

void TMenuEditor::Show(const TBootMenu &content)
{
    const TBootMenu before = Document;
    Document.AssignContent(content);
    for (int n = 1; n <= SlotCount; ++n) {
        if (Document.Slots[n] != before.Slots[n])
            emit SlotChanged(n);
    }
    if (Document.InitSmcOnBoot != before.InitSmcOnBoot ||
        Document.LoadFxeIcons != before.LoadFxeIcons || Document.LoadBootGif != before.LoadBootGif)
        emit OptionsChanged();
    UpdateModified();
}

void TMenuEditor::MarkClean(const QString &fileName)
{
    CleanImage = EncodeBootMenu(Document);
    UpdateModified();
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    if (absolute != FileName) {
        FileName = absolute;
        emit CurrentFileChanged(FileName);
    }
}

void TMenuEditor::UpdateModified()
{
    const bool modified = EncodeBootMenu(Document) != CleanImage;
    if (modified != Modified) {
        Modified = modified;
        emit ModifiedChanged(Modified);
    }
}
