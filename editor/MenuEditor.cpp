#include "MenuEditor.h"

#include "BoundedRead.h"
#include "MenuFile.h"
#include "MenuFileLock.h"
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

namespace {

// Up to one byte more than a menu file holds, so that a longer file differs from any menu. The
// name is taken by its bytes, as the reader takes it; a file that cannot be read gives nothing.
QByteArray ReadImage(const QString &fileName)
{
    try {
        return ReadRegularFile(fileName, MenuFileSize, TMenuSource::MenuFile).Bytes;
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

TMenuEditor::TMenuEditor(QObject *parent)
    : QObject(parent),
      FileSystemOf([](const QString &folder) { return TFileSystemId::OfFolder(folder); }),
      Steps(new QUndoStack(this)), CleanImage(EncodeBootMenu(Document))
{
    // Qt takes a limit only while the stack is empty, so it is set before the first step. Whether
    // the document is modified is told by its bytes, not by the stack's clean index, so a clean
    // state that drops off the bottom of the history changes nothing there.
    Steps->setUndoLimit(HistoryDepth);
    connect(Steps, &QUndoStack::indexChanged, this, &TMenuEditor::Stepped);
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

bool TMenuEditor::SwapSlots(int from, int to)
{
    return Edit(tr("Swap slots %1 and %2").arg(from).arg(to),
                [=](TBootMenu &menu) { menu.SwapSlots(from, to); });
}

bool TMenuEditor::CopySlot(int from, int to)
{
    return Edit(tr("Copy slot %1 to slot %2").arg(from).arg(to),
                [=](TBootMenu &menu) { menu.CopySlot(from, to); });
}

bool TMenuEditor::PasteSlot(int n, const TMenuSlot &slot)
{
    return Edit(tr("Paste into slot %1").arg(n), [&](TBootMenu &menu) { menu.Slots[n] = slot; });
}

bool TMenuEditor::ClearSlot(int n)
{
    return Edit(tr("Clear slot %1").arg(n), [=](TBootMenu &menu) { menu.ClearSlot(n); });
}

bool TMenuEditor::DropFiles(int n, const QList<TSlotFill> &fills, bool copied)
{
    const int count = int(fills.size());
    const QString text =
        copied ? tr("Drop %n file(s) on slot %1 (the file stays on the card)", nullptr, count)
               : tr("Drop %n file(s) on slot %1", nullptr, count);
    return Edit(text.arg(n), [&](TBootMenu &menu) {
        for (const TSlotFill &fill : fills)
            menu.Slots[fill.Slot] = fill.Content;
    });
}

void TMenuEditor::New()
{
    Restart(TBootMenu(), QString(), QByteArray());
}

void TMenuEditor::Open(const QString &fileName)
{
    // The reader raises the error that names what is wrong; the bytes kept are the ones the
    // menu was decoded from, to tell later whether someone else has changed the file.
    QByteArray image;
    const TBootMenu menu = ReadBootMenu(fileName, &image);
    Restart(menu, fileName, image);
}

void TMenuEditor::Save()
{
    SaveAs(FileName);
}

void TMenuEditor::SaveAs(const QString &fileName)
{
    const TMenuFileLock lock(fileName);
    Write(fileName);
}

bool TMenuEditor::SaveUnlessChangedOnDisk()
{
    const TMenuFileLock lock(FileName);
    if (ChangedOnDisk())
        return false;
    Write(FileName);
    return true;
}

void TMenuEditor::Write(const QString &fileName)
{
    WriteBootMenu(Document, fileName);
    MarkClean(fileName, EncodeBootMenu(Document));
}

bool TMenuEditor::ChangedOnDisk() const
{
    if (FileName.isEmpty())
        return false;
    const QByteArray now = ReadImage(FileName);
    return !now.isEmpty() && now != DiskImage;
}

bool TMenuEditor::FolderOnItsFileSystem() const
{
    if (FileName.isEmpty() || !FileSystemOfFolder)
        return true;
    const std::optional<TFileSystemId> now = FileSystemOf(QFileInfo(FileName).absolutePath());
    return now && now->IsSameAs(*FileSystemOfFolder);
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

// The history is cleared before the content changes, so that nothing from the menu before can
// be undone into the new one.
void TMenuEditor::Restart(const TBootMenu &content, const QString &fileName,
                          const QByteArray &onDisk)
{
    Steps->clear();
    CleanImage = EncodeBootMenu(content);
    Show(content);
    MarkClean(fileName, onDisk);
    emit Stepped();
}

void TMenuEditor::MarkClean(const QString &fileName, const QByteArray &onDisk)
{
    CleanImage = EncodeBootMenu(Document);
    DiskImage = onDisk;
    UpdateModified();
    const QString absolute =
        fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    // Learnt afresh at every open and save: a save to another place, or onto the card mounted
    // anew, makes that the file system to compare with.
    FileSystemOfFolder =
        absolute.isEmpty() ? std::nullopt : FileSystemOf(QFileInfo(absolute).absolutePath());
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
