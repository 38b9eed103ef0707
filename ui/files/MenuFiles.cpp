#include "MenuFiles.h"

#include "ErrorReport.h"
#include "FileName.h"
#include "FileSystemCall.h"
#include "MenuEditor.h"
#include "ModalDialog.h"
#include "OpenDialog.h"
#include "ProgramMessage.h"
#include "SaveDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace {

// A menu item's text shows & as itself, not as the mark of a mnemonic.
// Its ampersands doubled, so that none is taken for a mnemonic.
QString ItemText(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

// Why a save to the current file would not reach it, naming the card by its label where it has
// one, else by its folder.
QString OffCardText(const TFileSystemId &held, const QString &name)
{
    const QString folder = PrintableFileName(held.MountPoint());
    if (!held.IsFat())
        return TMenuFiles::tr("Nothing was saved: the folder of %1 is no longer on the file system "
                              "at %2 that held it when the menu was opened or last saved; a disk "
                              "taken out leaves an empty folder behind.\n\nPut the disk back and "
                              "save again, or choose Save as to save the menu elsewhere.")
            .arg(name, folder);
    if (!held.Label().isEmpty())
        return TMenuFiles::tr("Nothing was saved: %1 is on the card \"%2\", which is no longer "
                              "mounted at %3. A save now would put the menu into the folder left "
                              "behind, not onto the card.\n\nPut the card back and save again, or "
                              "choose Save as to save the menu elsewhere.")
            .arg(name, PrintableFileName(held.Label()), folder);
    return TMenuFiles::tr("Nothing was saved: %1 is on the card at %2, which is no longer mounted "
                          "there. A save now would put the menu into the folder left behind, not "
                          "onto the card.\n\nPut the card back and save again, or choose Save as "
                          "to save the menu elsewhere.")
        .arg(name, folder);
}

// Why a save did not happen at all: the file's disk or server has stopped answering.
QString NotAnsweringText(const QString &name)
{
    return TMenuFiles::tr("Nothing was saved: the disk or server that holds %1 does not answer. "
                          "Save again once it answers, or choose Save as to save the menu "
                          "elsewhere.")
        .arg(name);
}

// A folder for a dialog to start in: the one given, unless its file system does not answer.
QString AnsweringFolder(const QString &folder)
{
    if (folder.isEmpty() || TFileSystemCall::Answers(folder))
        return folder;
    return QDir::homePath();
}

} // namespace

QString MenuName(const QString &currentFile)
{
    return currentFile.isEmpty() ? TMenuFiles::tr("Untitled")
                                 : PrintableFileName(QFileInfo(currentFile).fileName());
}

TMenuFiles::TMenuFiles(QWidget *window, TMenuEditor *editor, TSaveDialog *saveDialog)
    : QObject(window), ExecuteSaveDialog(RunModal), ExecuteOpenDialog(RunModal), Window(window),
      Editor(editor), SaveDialog(saveDialog)
{
    // The file being edited is the one that the next "Save as" proposes.
    connect(Editor, &TMenuEditor::CurrentFileChanged, this,
            [this](const QString &fileName) { SaveDialog->FileName = fileName; });
}

bool TMenuFiles::New()
{
    if (!MayReplace(tr("Save changes to %1 before starting a new menu?").arg(CurrentName())))
        return false;
    Editor->New();
    return true;
}

bool TMenuFiles::Open(const QString &fileName)
{
    if (!Answers(fileName))
        return false;
    if (!MayReplace(tr("Save changes to %1 before opening %2?")
                        .arg(CurrentName(), PrintableFileName(QFileInfo(fileName).fileName()))))
        return false;
    Load(fileName);
    return true;
}

// Asks before the dialog, as the choice of a file is the start of leaving this menu.
bool TMenuFiles::OpenWithDialog()
{
    if (!MayReplace(tr("Save changes to %1 before opening another menu?").arg(CurrentName())))
        return false;
    if (!OpenDialog)
        OpenDialog = new TOpenDialog(Window);
    // Nor does the dialog start in a folder that does not answer, which would freeze it: beside
    // the current file, else in the initial folder, else at home.
    QString proposed = Editor->CurrentFile();
    QString startDir = InitialDir;
    if (proposed.isEmpty()) {
        startDir = AnsweringFolder(InitialDir);
    } else if (!TFileSystemCall::Answers(QFileInfo(proposed).absolutePath())) {
        proposed.clear();
        startDir = QDir::homePath();
    }
    const QString fileName = OpenDialog->Execute(ExecuteOpenDialog, proposed, startDir);
    if (fileName.isEmpty() || !Answers(fileName))
        return false;
    Load(fileName);
    return true;
}

void TMenuFiles::Load(const QString &fileName)
{
    Editor->Open(fileName);
    Remember(fileName);
}

void TMenuFiles::SetInitialDir(const QString &folder)
{
    InitialDir = folder;
    SaveDialog->InitialDir = folder;
}

bool TMenuFiles::Save()
{
    if (Editor->CurrentFile().isEmpty())
        return SaveAs();
    if (!TFileSystemCall::Answers(QFileInfo(Editor->CurrentFile()).absolutePath()))
        return RefuseSave(NotAnsweringText(MenuName(Editor->CurrentFile())));
    // Before the look at the file: on a card that has gone, the file is gone too and would count
    // as unchanged.
    if (!Editor->FolderOnItsFileSystem())
        return RefuseSaveOffCard();
    if (!Editor->SaveUnlessChangedOnDisk())
        return SaveOverChanged();
    Remember(Editor->CurrentFile());
    return true;
}

bool TMenuFiles::SaveAs()
{
    // The dialog would freeze with a folder that does not answer: it proposes the same name at
    // home instead.
    const QFileInfo proposed(SaveDialog->FileName);
    if (!SaveDialog->FileName.isEmpty() && !TFileSystemCall::Answers(proposed.absolutePath()))
        SaveDialog->FileName = QDir::home().filePath(proposed.fileName());
    const QString initialDir = SaveDialog->InitialDir;
    SaveDialog->InitialDir = AnsweringFolder(initialDir);
    const bool chosen = SaveDialog->Execute(ExecuteSaveDialog);
    SaveDialog->InitialDir = initialDir;
    if (!chosen)
        return false;
    if (!TFileSystemCall::Answers(QFileInfo(SaveDialog->FileName).absolutePath())) {
        TellUser(Window, QMessageBox::Warning,
                 NotAnsweringText(PrintableFileName(SaveDialog->FileName)));
        return false;
    }
    Editor->SaveAs(SaveDialog->FileName);
    Remember(SaveDialog->FileName);
    return true;
}

// Another program has written the file since this window read or wrote it: nothing is lost
// without the user's word.
bool TMenuFiles::SaveOverChanged()
{
    const QString name = MenuName(Editor->CurrentFile());
    const auto question =
        ProgramMessage(Window, QMessageBox::Warning,
                       tr("%1 has been changed by another program since it was opened or "
                          "saved here. Overwrite it with this menu?")
                           .arg(name),
                       QMessageBox::NoButton);
    QPushButton *overwrite = question->addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton *saveAs = question->addButton(tr("Save &as…"), QMessageBox::AcceptRole);
    QPushButton *reload = question->addButton(tr("&Reload"), QMessageBox::ResetRole);
    QPushButton *cancel = question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(cancel);
    question->setEscapeButton(cancel);
    question->exec();
    if (question->clickedButton() == overwrite) {
        Editor->Save();
        Remember(Editor->CurrentFile());
        return true;
    }
    if (question->clickedButton() == saveAs)
        return SaveAs();
    // Reloading gives up this window's changes for the file's content; the menu is not saved.
    if (question->clickedButton() == reload)
        Editor->Open(Editor->CurrentFile());
    return false;
}

bool TMenuFiles::RefuseSaveOffCard()
{
    return RefuseSave(OffCardText(*Editor->FolderFileSystem(), MenuName(Editor->CurrentFile())));
}

// The menu stays as it is, with its changes unsaved, unless the user saves it elsewhere.
bool TMenuFiles::RefuseSave(const QString &why)
{
    const auto refusal = ProgramMessage(Window, QMessageBox::Warning, why, QMessageBox::NoButton);
    QPushButton *saveAs = refusal->addButton(tr("Save &as…"), QMessageBox::AcceptRole);
    QPushButton *cancel = refusal->addButton(QMessageBox::Cancel);
    refusal->setDefaultButton(saveAs);
    refusal->setEscapeButton(cancel);
    refusal->exec();
    return refusal->clickedButton() == saveAs && SaveAs();
}

bool TMenuFiles::MayReplace(const QString &ask)
{
    if (!Editor->IsModified())
        return true;
    const auto question =
        ProgramMessage(Window, QMessageBox::Question, ask,
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    question->setDefaultButton(QMessageBox::Save);
    question->setEscapeButton(QMessageBox::Cancel);
    switch (question->exec()) {
    case QMessageBox::Save:
        return Reported([this] { return Save(); });
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

QString TMenuFiles::CurrentName() const
{
    return MenuName(Editor->CurrentFile());
}

// Reading a file whose file system does not answer would freeze the window, and the user could
// not even save the menu in it: the user is told instead, before anything is asked or replaced.
bool TMenuFiles::Answers(const QString &fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    if (TFileSystemCall::Answers(absolute))
        return true;
    TellUser(Window, QMessageBox::Warning,
             tr("%1 cannot be opened now: the disk or server that holds it does not answer. The "
                "menu in the window stays as it is.")
                 .arg(PrintableFileName(absolute)));
    return false;
}

void TMenuFiles::Remember(const QString &fileName)
{
    RecentList.Add(fileName);
}

void TMenuFiles::FillRecentMenu(QMenu *menu)
{
    menu->clear();
    const QStringList files = RecentList.Files();
    for (const QString &file : files) {
        const std::optional<bool> there =
            TFileSystemCall::Ask(file, [file] { return QFileInfo(file).isFile(); });
        if (!there) {
            QAction *item =
                menu->addAction(ItemText(tr("%1 (not responding)").arg(PrintableFileName(file))));
            item->setToolTip(tr("The disk or server that holds the file does not answer."));
            item->setEnabled(false);
        } else if (*there) {
            QAction *item = menu->addAction(ItemText(PrintableFileName(file)));
            connect(item, &QAction::triggered, this, Guarded([this, file] { Open(file); }));
        } else {
            QAction *item = menu->addAction(
                ItemText(tr("%1 (gone: choose to remove)").arg(PrintableFileName(file))));
            item->setToolTip(tr("The file is no longer there."));
            connect(item, &QAction::triggered, this, [this, file] { RecentList.Remove(file); });
        }
    }
    if (files.isEmpty())
        menu->addAction(tr("No recent files"))->setEnabled(false);
}
