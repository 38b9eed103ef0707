#include "Unit1.h"

#include "Ansi.h"
#include "CardEject.h"
#include "CardLine.h"
#include "CardSession.h"
#include "Commands.h"
#include "ErrorReport.h"
#include "FileDrops.h"
#include "FileSystemCall.h"
#include "KindChoice.h"
#include "ManualWindow.h"
#include "MenuEditor.h"
#include "MenuFiles.h"
#include "MenuUndoKeys.h"
#include "PlainTip.h"
#include "ProgramMessage.h"
#include "SaveDialog.h"
#include "SlotClipboard.h"
#include "SlotText.h"
#include "SlotTiles.h"
#include "TImage.h"
#include "WindowCentring.h"
#include "WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

TForm1 *Form1 = nullptr;

namespace {

constexpr int ClientWidth = 651;
constexpr int ClientHeight = 355;

// Connects a control's event to a handler of the window through the guard that reports errors.
template <class Sender, class Signal>
void Bind(TForm1 *form, Sender *sender, Signal signal, void (TForm1::*handler)())
{
    QObject::connect(sender, signal, form, Guarded([form, handler] { (form->*handler)(); }));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramTitle());
    // Tooltips quote menu texts, file names and the card's folder, which are not markup.
    ShowToolTipsAsPlainText();
    setFixedSize(ClientWidth, ClientHeight);
    new TWindowCentring(this);

    Editor = new TMenuEditor(this);
    CreateControls();
    CreateWorkers();
    NameControls();
    ConnectHandlers();
    ConnectEditor();
    ConnectCommands();
    FormCreate();
}

// The controls are created in the order of their declaration, which is also the Tab order.
void TForm1::CreateControls()
{
    CreateSlotTiles();
    CreateKindControls();
    CreateOptions();
}

void TForm1::CreateSlotTiles()
{
    Image1 = PlaceTile(this, "Image1", 96, 96);
    Image2 = PlaceTile(this, "Image2", 96, 8);
    Image3 = PlaceTile(this, "Image3", 32, 32);
    Image4 = PlaceTile(this, "Image4", 8, 96);
    Image5 = PlaceTile(this, "Image5", 32, 160);
    Image6 = PlaceTile(this, "Image6", 96, 184);
    Image7 = PlaceTile(this, "Image7", 160, 160);
    Image8 = PlaceTile(this, "Image8", 184, 96);
    Image9 = PlaceTile(this, "Image9", 160, 32);
    Image1->SetTransparent(false); // slot 1 starts selected
}

void TForm1::CreateKindControls()
{
    Edit1 = PlaceEdit(this, "Edit1", 400, 148, 121, MaxPathLength, QStringLiteral("gp:\\gpmm\\"));
    RadioButton1 = PlaceOption(this, "RadioButton1", 152, 65, tr("FXE from"));
    Edit2 = PlaceEdit(this, "Edit2", 400, 172, 121, MaxPathLength, QStringLiteral("gp:\\"));
    RadioButton2 = PlaceOption(this, "RadioButton2", 176, 65, tr("BIN from"));
    RadioButton3 = PlaceOption(this, "RadioButton3", 224, 65, tr("Euro Fw"));
    RadioButton4 = PlaceOption(this, "RadioButton4", 248, 65, tr("Pacrom"));
    RadioButton5 = PlaceOption(this, "RadioButton5", 272, 97, tr("Yafl / Wind-ups"));
    RadioButton6 = PlaceOption(this, "RadioButton6", 128, 65, tr("Nothing"));
    RadioButton7 = PlaceOption(this, "RadioButton7", 296, 65, tr("Explorer"));
    RadioButton8 = PlaceOption(this, "RadioButton8", 200, 73, tr("RBM from"));
    Edit3 = PlaceEdit(this, "Edit3", 400, 196, 121, MaxPathLength, QStringLiteral("gp:\\"));
    Edit4 = PlaceEdit(this, "Edit4", 568, 148, 73, MaxNameLength);
    Edit5 = PlaceEdit(this, "Edit5", 568, 172, 73, MaxNameLength);
    Edit6 = PlaceEdit(this, "Edit6", 568, 196, 73, MaxNameLength);
    RadioButton6->setChecked(true);
    // Explorer is chosen through its icon only.
    RadioButton7->setEnabled(false);
}

void TForm1::CreateOptions()
{
    CheckBox1 = PlaceCheck(this, "CheckBox1", 336, 48, 129, tr("Load icons from FXEs"));
    Label1 = PlaceLabel(this, "Label1", 528, 152, tr("Name :"));
    Label2 = PlaceLabel(this, "Label2", 528, 176, tr("Name :"));
    Label3 = PlaceLabel(this, "Label3", 528, 200, tr("Name :"));
    Button1 = PlaceButton(this, "Button1", 344, 320, tr("Change"));
    Label4 = PlaceLabel(this, "Label4", 320, 8, tr("General options"));
    CheckBox3 =
        PlaceCheck(this, "CheckBox3", 336, 72, 209, tr("Load gp:\\gpetc\\boot.gif as background"));
    Image10 = PlaceIcon(this, "Image10", 256, 264, skYafl);
    Image11 = PlaceIcon(this, "Image11", 288, 240, skPacrom);
    Image12 = PlaceIcon(this, "Image12", 288, 192, skMenu);
    Image13 = PlaceIcon(this, "Image13", 256, 216, skEuroFw);
    Image14 = PlaceIcon(this, "Image14", 288, 288, skExplorer);
    Image15 = PlaceIcon(this, "Image15", 288, 144, skFxe);
    Image16 = PlaceIcon(this, "Image16", 256, 168, skBin);
    Image17 = PlaceTile(this, "Image17", 0, 216);
    Image17->SetTransparent(false);
    Image17->hide(); // the master of every tile, never shown
    CheckBox2 = PlaceCheck(this, "CheckBox2", 320, 24, 249,
                           tr("Initialize the SMC on boot (slow down the boot)"));
    Button2 = PlaceButton(this, "Button2", 80, 320, tr("Save as"));
    Label5 = PlaceLabel(this, "Label5", 8, 264, QStringLiteral("ZIR eruvu v1.0"));
    Label6 = PlaceLabel(this, "Label6", 8, 280, QStringLiteral("(c) 2026 ZIR team"));
    Label7 = PlaceLabel(this, "Label7", 8, 296, QStringLiteral("www.example.org"));
    CheckBox1->setEnabled(false);
    CheckBox3->setEnabled(false);
    SaveDialog1 = new TSaveDialog(this);

    Kinds = new TKindChoice({{
                                {skNothing, RadioButton6, nullptr, nullptr, nullptr},
                                {skFxe, RadioButton1, Edit1, Edit4, Image15},
                                {skBin, RadioButton2, Edit2, Edit5, Image16},
                                {skMenu, RadioButton8, Edit3, Edit6, Image12},
                                {skEuroFw, RadioButton3, nullptr, nullptr, Image13},
                                {skPacrom, RadioButton4, nullptr, nullptr, Image11},
                                {skYafl, RadioButton5, nullptr, nullptr, Image10},
                                {skExplorer, RadioButton7, nullptr, nullptr, Image14},
                            }},
                            this);
}

// What the controls are wired to. The command button sits right of "General options" and the
// card line below the path boxes, right of "Change", where the window has room; made after the
// 44 controls and taking no focus, they stay out of their Tab order.
void TForm1::CreateWorkers()
{
    Files = new TMenuFiles(this, Editor, SaveDialog1);
    Cards = new TCardSession(this, Editor, Files);
    Ejector = new TCardEject(this, Cards, Editor, Files);
    for (const TKindControls &kind : Kinds->Rows()) {
        if (kind.PathBox)
            Cards->AddPicker(kind.PathBox, kind.Kind, kind.Option, kind.NameBox);
    }
    Commands = new TCommands(this, Editor->UndoStack(), [this] { return Menu().SelectedSlot(); });
    TTilePictures pictures{Image17, {}};
    for (const TKindControls &kind : Kinds->Rows())
        pictures.Icons.at(kind.Kind) = kind.Icon;
    Tiles = new TSlotTiles({Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9},
                           pictures, Editor, Cards, Commands, this);
    CardLine = Place<TCardLine>(this, "CardLine", 432, 318, 211, 30);
    Cards->ShowIn(CardLine);
    Commands->AttachCardMenu(CardLine);
    CommandButton = Place<QToolButton>(this, "CommandButton", 622, 4, 23, 21);
    Commands->AttachButton(CommandButton);
}

// Names for screen readers, taken from the captions the user sees; a tile says what it holds.
void TForm1::NameControls()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             CheckBox1, CheckBox2, CheckBox3, Button1, Button2})
        button->setAccessibleName(button->text());
    Kinds->NameControls();
    Image14->SetKeyBindings({FindCommand(TCommandId::ChooseExplorer).Keys.first().toString()});
    const QList<QKeySequence> slotKeys = FindCommand(TCommandId::SelectSlot).Keys;
    for (int n = 1; n <= SlotCount; ++n) {
        SlotTile(n)->SetAccessibleKind(TImage::TAccessibleKind::Option);
        SlotTile(n)->SetKeyBindings({slotKeys.at(n - 1).toString()});
    }
    Tiles->DescribeAll();
    // Never shown, but still a control of the window that a screen reader lists.
    Image17->setAccessibleName(tr("Empty tile"));
}

void TForm1::ConnectHandlers()
{
    const std::array<void (TForm1::*)(), SlotCount> tileClicks = {
        &TForm1::Image1Click, &TForm1::Image2Click, &TForm1::Image3Click,
        &TForm1::Image4Click, &TForm1::Image5Click, &TForm1::Image6Click,
        &TForm1::Image7Click, &TForm1::Image8Click, &TForm1::Image9Click};
    for (int n = 1; n <= SlotCount; ++n)
        Bind(this, SlotTile(n), &TImage::Clicked, tileClicks[n - 1]);

    Bind(this, Image10, &TImage::Clicked, &TForm1::Image10Click);
    Bind(this, Image11, &TImage::Clicked, &TForm1::Image11Click);
    Bind(this, Image12, &TImage::Clicked, &TForm1::Image12Click);
    Bind(this, Image13, &TImage::Clicked, &TForm1::Image13Click);
    Bind(this, Image14, &TImage::Clicked, &TForm1::Image14Click);
    Bind(this, Image15, &TImage::Clicked, &TForm1::Image15Click);
    Bind(this, Image16, &TImage::Clicked, &TForm1::Image16Click);
    Bind(this, Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
    // Run after every change of a tick by mouse or keyboard; the window's own redraw of the
    // ticks holds their signals back, so it never records a step of its own.
    Bind(this, CheckBox2, &QCheckBox::toggled, &TForm1::CheckBox2Click);
    Bind(this, CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
    Bind(this, CheckBox3, &QCheckBox::toggled, &TForm1::CheckBox3Click);

    connect(Tiles, &TSlotTiles::PickedUp, this,
            [this](int n) { Kinds->PickUp(Editor->Menu().Slots[n]); });

    // A file dropped on an edit box opens, as it does anywhere else on the window; a folder
    // becomes the card.
    auto *drops = new TFileDrops(this, [this](const QString &fileName) {
        Guarded([this, fileName] {
            // A file system that does not answer is no folder; the file then cannot be opened,
            // which the user is told.
            if (TFileSystemCall::Ask(fileName, [fileName] {
                    return IsFolder(fileName);
                }).value_or(false))
                Cards->SetCard(TCard(fileName));
            else
                Files->Open(fileName);
        })();
    });
    UndoKeys = new TMenuUndoKeys(this);
    for (const TKindControls &kind : Kinds->Rows()) {
        if (kind.PathBox) {
            drops->Watch(kind.PathBox);
            drops->Watch(kind.NameBox);
            UndoKeys->Watch(kind.PathBox);
            UndoKeys->Watch(kind.NameBox);
        }
    }
}

// The editor tells exactly what changed, after a step, an undo or a redo alike.
void TForm1::ConnectEditor()
{
    // The card's marks learn of a change first, so that a tile never shows an older one.
    connect(Editor, &TMenuEditor::SlotChanged, Cards, &TCardSession::SlotChanged);
    connect(Editor, &TMenuEditor::OptionsChanged, Cards, &TCardSession::OptionsChanged);
    connect(Editor, &TMenuEditor::SlotChanged, Tiles, &TSlotTiles::Show);
    connect(Editor, &TMenuEditor::OptionsChanged, this, &TForm1::ShowOptions);
    connect(Editor, &TMenuEditor::ModifiedChanged, this, &TForm1::ShowModified);
    connect(Editor, &TMenuEditor::CurrentFileChanged, this, [this](const QString &fileName) {
        setWindowFilePath(fileName);
        ShowModified();
        if (!fileName.isEmpty())
            Cards->FollowCardOf(fileName);
    });
    connect(Editor, &TMenuEditor::Stepped, UndoKeys, &TMenuUndoKeys::ForgetTyping);
    connect(Cards, &TCardSession::MarksChanged, Tiles, &TSlotTiles::DescribeAll);
    connect(Cards, &TCardSession::MarksChanged, this, &TForm1::DescribeBootGif);
    connect(Cards, &TCardSession::CardChanged, Commands, &TCommands::Refresh);
}

// What each command of the table does, and when it can be done.
void TForm1::ConnectCommands()
{
    using Id = TCommandId;
    const auto cardKnown = [this] { return Cards->Card().IsKnown(); };
    Commands->Bind(Id::New, [this] { Files->New(); });
    Commands->Bind(Id::Open, [this] { Files->OpenWithDialog(); });
    Commands->Bind(Id::Save, [this] { Files->Save(); });
    Commands->Bind(Id::SaveAs, [this] { Files->SaveAs(); });
    Commands->Bind(Id::SetCardFolder, [this] { Cards->AskForCard(); });
    Commands->Bind(
        Id::ForgetCard, [this] { Cards->ForgetCard(); }, cardKnown);
    Commands->Bind(
        Id::CheckCard, [this] { Cards->CheckCard(); }, cardKnown);
    Commands->Bind(
        Id::EjectCard, [this] { Ejector->Eject(); }, [this] { return Ejector->CanEject(); });
    Commands->Bind(Id::Manual, [this] { TManualWindow::ShowFor(this); });
    Commands->Bind(Id::About, [this] { ShowAbout(this); });
    Commands->Bind(Id::Quit, [this] { close(); });
    // Explorer's option is greyed, so its icon has this key for the keyboard.
    Commands->Bind(Id::ChooseExplorer, [this] { Image14Click(); });
    connect(Commands, &TCommands::RecentMenuAboutToShow, Files, &TMenuFiles::FillRecentMenu);
    connect(Commands, &TCommands::FoundCardsMenuAboutToShow, Cards,
            &TCardSession::FillFoundCardsMenu);
    Commands->Bind(
        Id::UseFoundCard, [] {}, [this] { return !Cards->FoundCards().isEmpty(); });
    ConnectTileCommands();
}

void TForm1::ConnectTileCommands()
{
    using Id = TCommandId;
    Commands->Bind(Id::SelectSlot, TCommands::TRun([this](int n) { SelectTile(n); }));
    Commands->Bind(Id::SlotMenu, TCommands::TRun([this](int n) { Tiles->ShowMenu(n); }));
    Commands->Bind(Id::PickUp, TCommands::TRun([this](int n) { Tiles->PickUp(n); }));
    Commands->Bind(Id::CopySlot, TCommands::TRun([this](int n) { Tiles->Copy(n); }));
    Commands->Bind(Id::PasteSlot, TCommands::TRun([this](int n) { Tiles->Paste(n); }),
                   [](int) { return ClipboardHoldsSlot(); });
    Commands->Bind(Id::ClearSlot, TCommands::TRun([this](int n) { Tiles->Clear(n); }));
    Commands->Bind(Id::SwapWith, [this](int n, int other) { Tiles->Swap(n, other); });
    Commands->Bind(Id::OpenSubMenu, TCommands::TRun([this](int n) { Tiles->OpenSubMenu(n); }),
                   [this](int n) { return Tiles->CanOpenSubMenu(n); });
}

// The Menu key reaches the focused control as a context menu request before it is a key, so
// its shortcut never fires; an edit box keeps the request for its own menu, any other control
// passes it on to here, where the key opens the selected tile's menu as Shift+F10 does.
void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        Tiles->ShowMenu(Menu().SelectedSlot());
    else
        Commands->ShowMenu(event->globalPos());
}

void TForm1::FormCreate()
{
    Editor->SelectSlot(1);
}

const TBootMenu &TForm1::Menu() const
{
    return Editor->Menu();
}

void TForm1::SelectTile(int n)
{
    Tiles->Select(n);
}

void TForm1::Image15Click()
{
    RadioButton1->setChecked(true);
}
void TForm1::Image16Click()
{
    RadioButton2->setChecked(true);
}
void TForm1::Image12Click()
{
    RadioButton8->setChecked(true);
}
void TForm1::Image13Click()
{
    RadioButton3->setChecked(true);
}
void TForm1::Image11Click()
{
    RadioButton4->setChecked(true);
}
void TForm1::Image10Click()
{
    RadioButton5->setChecked(true);
}
void TForm1::Image14Click()
{
    RadioButton7->setChecked(true);
}

void TForm1::CheckBox2Click()
{
    EnableSubOptions();
    StoreOptions();
}

void TForm1::CheckBox1Click()
{
    StoreOptions();
}

void TForm1::CheckBox3Click()
{
    StoreOptions();
}

// A ticked sub-option keeps its tick while greyed; only the SMC option makes it count.
void TForm1::EnableSubOptions()
{
    CheckBox1->setEnabled(CheckBox2->isChecked());
    CheckBox3->setEnabled(CheckBox2->isChecked());
}

// Every tick is a step of its own, so that undo can take it back.
void TForm1::StoreOptions()
{
    if (!Editor->SetOptions(CheckBox2->isChecked(), CheckBox1->isChecked(), CheckBox3->isChecked()))
        ShowOptions(); // the ticks show what the menu holds, even when the click changed nothing
}

void TForm1::ShowOptions()
{
    const TBootMenu &menu = Editor->Menu();
    {
        const QSignalBlocker smc(CheckBox2), icons(CheckBox1), background(CheckBox3);
        CheckBox2->setChecked(menu.InitSmcOnBoot);
        CheckBox1->setChecked(menu.LoadFxeIcons);
        CheckBox3->setChecked(menu.LoadBootGif);
    }
    EnableSubOptions();
    DescribeBootGif();
}

// The background picture is the card's, too: its tick tells when the card lacks it.
void TForm1::DescribeBootGif()
{
    CheckBox3->setToolTip(CheckBox3->isChecked() ? Cards->BootGifNote() : QString());
}

void TForm1::Button1Click()
{
    const TKindControls &kind = Kinds->Checked();
    if (kind.PathBox)
        Editor->ChangeSlot(kind.Kind, ToAnsi(kind.PathBox->text()), ToAnsi(kind.NameBox->text()));
    else
        Editor->ChangeSlot(kind.Kind);
}

void TForm1::Button2Click()
{
    Files->SaveAs();
}

// A new menu is called by the program's name while it is clean; once changed, by the name it
// will be saved as, with Qt's mark of unsaved changes. A menu file is named by its file.
void TForm1::ShowModified()
{
    const bool untitled = Editor->CurrentFile().isEmpty();
    setWindowTitle(!untitled              ? QString()
                   : Editor->IsModified() ? MenuName(QString()) + QStringLiteral("[*]")
                                          : ProgramTitle());
    setWindowModified(Editor->IsModified());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(
        Files->MayReplace(tr("Save changes to %1 before closing?").arg(Files->CurrentName())));
}

TImage *TForm1::SlotTile(int n) const
{
    return Tiles->Tile(n);
}

// The first activation puts the focus in the first path box with its text selected, ready to
// be typed over, as a Tab into it would.
bool TForm1::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !FocusedOnce) {
        FocusedOnce = true;
        Edit1->setFocus(Qt::TabFocusReason);
        Edit1->selectAll();
    }
    return handled;
}
