#include "Unit1.h"

#include "Ansi.h"
#include "AnsiValidator.h"
#include "CardLine.h"
#include "CardMount.h"
#include "CardSession.h"
#include "Commands.h"
#include "CompactStyle.h"
#include "ComposeTile.h"
#include "ErrorReport.h"
#include "FileDrops.h"
#include "MenuEditor.h"
#include "MenuFiles.h"
#include "MenuUndoKeys.h"
#include "PlainTip.h"
#include "RefusedInputTip.h"
#include "SaveDialog.h"
#include "SlotClipboard.h"
#include "SlotText.h"
#include "TImage.h"
#include "TileDrag.h"
#include "TileDrops.h"
#include "TileMenu.h"
#include "TilePictures.h"
#include "WindowCentring.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

TForm1 *Form1 = nullptr;

namespace {

constexpr int ClientWidth = 651;
constexpr int ClientHeight = 355;
const QString Title = QStringLiteral("ZIR eruvu");

template <class T>
T *Place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// The pictures of twice the resolution are read only where a screen has the pixels for them.
bool SharpScreens()
{
    return qApp->devicePixelRatio() > 1;
}

TImage *PlaceTile(QWidget *parent, const char *name, int left, int top)
{
    auto *tile = Place<TImage>(parent, name, left, top, TileSize, TileSize);
    tile->SetPicture(LoadBlankTile(), SharpScreens() ? LoadBlankTile(2) : QImage());
    tile->SetTransparent(true);
    return tile;
}

TImage *PlaceIcon(QWidget *parent, const char *name, int left, int top, TSlotKind kind)
{
    const QImage icon = LoadKindIcon(kind);
    auto *image = Place<TImage>(parent, name, left, top, icon.width(), icon.height());
    image->SetPicture(icon, SharpScreens() ? LoadKindIcon(kind, 2) : QImage());
    return image;
}

QLineEdit *PlaceEdit(QWidget *parent, const char *name, int left, int top, int width, int maxLength,
                     const QString &text = {})
{
    auto *edit = Place<QLineEdit>(parent, name, left, top, width, 21);
    edit->setMaxLength(maxLength);
    edit->setText(text);
    auto *validator = new TAnsiValidator(edit);
    edit->setValidator(validator);
    new TRefusedInputTip(
        edit, validator,
        maxLength == MaxPathLength
            ? TForm1::tr("Only %n characters fit: menu files hold a path of at most %n characters",
                         nullptr, maxLength)
            : TForm1::tr("Only %n characters fit: menu files hold a name of at most %n characters",
                         nullptr, maxLength));
    return edit;
}

// One style serves all option buttons and check boxes of the window; it is created with the first.
QStyle *CaptionStyle(QWidget *window)
{
    auto *style = window->findChild<TCompactStyle *>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new TCompactStyle;
        style->setParent(window);
    }
    return style;
}

QRadioButton *PlaceOption(QWidget *parent, const char *name, int top, int width,
                          const QString &caption)
{
    auto *option = Place<QRadioButton>(parent, name, 328, top, width, 17);
    option->setStyle(CaptionStyle(parent));
    option->setText(caption);
    return option;
}

QCheckBox *PlaceCheck(QWidget *parent, const char *name, int left, int top, int width,
                      const QString &caption)
{
    auto *check = Place<QCheckBox>(parent, name, left, top, width, 17);
    check->setStyle(CaptionStyle(parent));
    check->setText(caption);
    return check;
}

// A label takes the size of its caption.
QLabel *PlaceLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = Place<QLabel>(parent, name, left, top, 0, 13);
    label->setText(caption);
    label->adjustSize();
    return label;
}

// Runs a file dialog modally and tells whether the user accepted it.
bool RunModal(QFileDialog *dialog)
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The file name completer may stay open after Enter and swallow the next click.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return accepted;
}

QPushButton *PlaceButton(QWidget *parent, const char *name, int left, int top,
                         const QString &caption)
{
    auto *button = Place<QPushButton>(parent, name, left, top, 75, 25);
    button->setText(caption);
    // Enter presses a button only while it has the focus; there is no default button.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Title);
    // Tooltips quote menu texts, file names and the card's folder, which are not markup.
    ShowToolTipsAsPlainText();
    setFixedSize(ClientWidth, ClientHeight);

    ExecuteSaveDialog = RunModal;
    ExecuteOpenDialog = RunModal;
    ExecuteDrag = [](QDrag *drag) {
        return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    };
    ExecuteCardDialog = RunModal;
    FatRootOf = FatMountRootOf;
    new TWindowCentring(this);

    Editor = new TMenuEditor(this);
    CreateControls();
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
    CreateCardSession();
}

// Each path box gets its card picker. The card line sits below the path boxes, right of
// "Change", where the window has room; made after the 44 controls and taking no focus, it stays
// out of their Tab order.
void TForm1::CreateCardSession()
{
    Cards = new TCardSession(
        this, Editor, Files, [this] { return ExecuteCardDialog; },
        [this](const QString &file) { return FatRootOf(file); });
    for (const TKindControls &kind : Kinds) {
        if (kind.PathBox)
            Cards->AddPicker(kind.PathBox, kind.Kind, kind.Option, kind.NameBox);
    }
    CardLine = Place<TCardLine>(this, "CardLine", 432, 318, 211, 30);
    ShowCardInUse();
    connect(Cards, &TCardSession::CardChanged, this, &TForm1::ShowCardInUse);
    connect(Cards, &TCardSession::MarksChanged, this, &TForm1::DescribeMarks);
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
    Files = new TMenuFiles(
        this, Editor, SaveDialog1, [this] { return ExecuteSaveDialog; },
        [this] { return ExecuteOpenDialog; });

    Kinds = {{
        {skNothing, RadioButton6, nullptr, nullptr, nullptr},
        {skFxe, RadioButton1, Edit1, Edit4, Image15},
        {skBin, RadioButton2, Edit2, Edit5, Image16},
        {skMenu, RadioButton8, Edit3, Edit6, Image12},
        {skEuroFw, RadioButton3, nullptr, nullptr, Image13},
        {skPacrom, RadioButton4, nullptr, nullptr, Image11},
        {skYafl, RadioButton5, nullptr, nullptr, Image10},
        {skExplorer, RadioButton7, nullptr, nullptr, Image14},
    }};
    // Each row sits at its kind's code; the boxes are there exactly for the kinds with a path.
    for (int code = 0; code < SlotKindCount; ++code)
        Q_ASSERT(Kinds[code].Kind == code &&
                 bool(Kinds[code].PathBox) == SlotKinds[code].TakesPath);
    FollowCheckedOption();
}

namespace {

// Connects a control's event to a handler of the window through the guard that reports errors.
template <class Sender, class Signal>
void Bind(TForm1 *form, Sender *sender, Signal signal, void (TForm1::*handler)())
{
    QObject::connect(sender, signal, form, Guarded([form, handler] { (form->*handler)(); }));
}

} // namespace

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

    // Not a handler of the program: keeps the Tab stop on the checked option.
    for (const TKindControls &kind : Kinds)
        connect(kind.Option, &QRadioButton::toggled, this, &TForm1::FollowCheckedOption);

    ConnectTileCommands();

    // A file dropped on an edit box opens, as it does anywhere else on the window; a folder
    // becomes the card.
    auto *drops = new TFileDrops(this, [this](const QString &fileName) {
        Guarded([this, fileName] {
            if (IsFolder(fileName))
                SetCard(TCard(fileName));
            else
                OpenMenu(fileName);
        })();
    });
    UndoKeys = new TMenuUndoKeys(this);
    for (const TKindControls &kind : Kinds) {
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
    connect(Editor, &TMenuEditor::SlotChanged, this, &TForm1::ShowSlot);
    connect(Editor, &TMenuEditor::OptionsChanged, this, &TForm1::ShowOptions);
    connect(Editor, &TMenuEditor::ModifiedChanged, this, &TForm1::ShowModified);
    connect(Editor, &TMenuEditor::CurrentFileChanged, this, &TForm1::ShowCurrentFile);
    connect(Editor, &TMenuEditor::Stepped, UndoKeys, &TMenuUndoKeys::ForgetTyping);
}

// Every command of the table, with its key, and the ways to the command menu: its button in the
// window's free top-right corner, F10, and a right click on the window's background.
void TForm1::ConnectCommands()
{
    Commands = new TCommands(this, Editor->UndoStack());
    const auto bind = [this](TCommandId id, const std::function<void()> &run) {
        connect(Commands->Action(id), &QAction::triggered, this, Guarded(run));
    };
    bind(TCommandId::New, [this] { NewMenu(); });
    bind(TCommandId::Open, [this] { OpenMenuWithDialog(); });
    bind(TCommandId::Save, [this] { SaveMenu(); });
    bind(TCommandId::SaveAs, [this] { SaveMenuAs(); });
    bind(TCommandId::SetCardFolder, [this] { Cards->AskForCard(); });
    bind(TCommandId::ForgetCard, [this] { Cards->ForgetCard(); });
    bind(TCommandId::CheckCard, [this] { Cards->CheckCard(); });
    bind(TCommandId::About, [this] { ShowAbout(); });
    bind(TCommandId::Quit, [this] { close(); });
    bind(TCommandId::CommandMenu, [this] {
        Commands->ShowMenu(CommandButton->mapToGlobal(QPoint(0, CommandButton->height())));
    });
    // Explorer's option is greyed, so its icon has this key for the keyboard.
    bind(TCommandId::ChooseExplorer, [this] { Image14Click(); });
    connect(Commands, &TCommands::RecentMenuAboutToShow, Files, &TMenuFiles::FillRecentMenu);
    CreateCommandButton();
    ShowCardInUse();
}

namespace {

// Three short bars, the usual sign of a menu, drawn in the button's text colour.
QIcon MenuSign(const QColor &colour)
{
    QPixmap sign(12, 10);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    for (int bar = 0; bar < 3; ++bar)
        painter.fillRect(0, bar * 4, 12, 2, colour);
    return QIcon(sign);
}

} // namespace

// Right of "General options", clear of every control; it takes no focus, so the Tab order stays.
void TForm1::CreateCommandButton()
{
    CommandButton = Place<QToolButton>(this, "CommandButton", 622, 4, 23, 21);
    CommandButton->setFocusPolicy(Qt::NoFocus);
    CommandButton->setAutoRaise(true);
    CommandButton->setIcon(MenuSign(palette().color(QPalette::ButtonText)));
    CommandButton->setAccessibleName(CommandText(TCommandId::CommandMenu));
    CommandButton->setToolTip(tr("%1 (%2)", "a command and its keys")
                                  .arg(CommandText(TCommandId::CommandMenu),
                                       KeysText(FindCommand(TCommandId::CommandMenu).Keys)));
    connect(CommandButton, &QToolButton::clicked, this, [this] {
        Commands->ShowMenu(CommandButton->mapToGlobal(QPoint(0, CommandButton->height())));
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    Commands->ShowMenu(event->globalPos());
}

void TForm1::ShowAbout()
{
    QMessageBox about(QMessageBox::Information, tr("About ZIR eruvu"),
                      tr("ZIR eruvu %1\n%2\n\n(c) 2026 ZIR team\nwww.example.org")
                          .arg(QApplication::applicationVersion(),
                               tr("Designs the nine-entry boot menu of a handheld game console.")),
                      QMessageBox::Ok, this);
    about.setTextFormat(Qt::PlainText);
    about.exec();
}

// Drags between tiles, the tiles' menu, double click and keys. Each arrangement is one step of
// the editor, which redraws the tiles it changed; afterwards the tile where the result lies is
// the selected one.
void TForm1::ConnectTileCommands()
{
    std::array<TImage *, SlotCount> tiles{};
    for (int n = 1; n <= SlotCount; ++n)
        tiles[n - 1] = SlotTile(n);

    auto *drag = new TTileDrag(
        tiles, [this](QDrag *d) { return ExecuteDrag(d); }, this);
    new TTileDrops(tiles, this, [this](int n) { SelectTile(n); });
    connect(drag, &TTileDrag::Dropped, this, [this](int from, int to, bool copy) {
        Guarded([=, this] {
            if (copy)
                Editor->CopySlot(from, to);
            else
                Editor->SwapSlots(from, to);
            SelectTile(to);
        })();
    });

    TTileActions actions;
    actions.PickUp = [this](int n) { PickUpSlot(n); };
    actions.Copy = [this](int n) {
        PutSlotOnClipboard(n, Editor->Menu().Slots[n]);
        SelectTile(n);
    };
    actions.Paste = [this](int n) {
        Editor->PasteSlot(n, SlotFromClipboard());
        SelectTile(n);
    };
    actions.Clear = [this](int n) {
        Editor->ClearSlot(n);
        SelectTile(n);
    };
    actions.Swap = [this](int n, int other) {
        Editor->SwapSlots(n, other);
        SelectTile(other);
    };
    actions.CanPaste = ClipboardHoldsSlot;
    actions.OpenSubMenu = [this](int n) { OpenSubMenu(n); };
    actions.CanOpenSubMenu = [this](int n) { return !SubMenuFile(n).isEmpty(); };
    auto *menu = new TTileMenu(tiles, actions, this);
    menu->AddKeys(
        this, [this] { return Editor->Menu().SelectedSlot(); }, [this](int n) { SelectTile(n); });
}

// Names for screen readers, taken from the captions the user sees; a tile says what it holds.
void TForm1::NameControls()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             CheckBox1, CheckBox2, CheckBox3, Button1, Button2})
        button->setAccessibleName(button->text());
    for (const TKindControls &kind : Kinds) {
        kind.Option->setAccessibleName(kind.Option->text());
        if (kind.Icon) {
            kind.Icon->setAccessibleName(kind.Option->text());
            kind.Icon->SetAccessibleKind(TImage::TAccessibleKind::Button);
        }
        if (kind.PathBox) {
            kind.PathBox->setAccessibleName(tr("%1 path").arg(KindCaption(kind.Kind)));
            kind.NameBox->setAccessibleName(tr("%1 name").arg(KindCaption(kind.Kind)));
        }
    }
    Image14->SetKeyBindings({QKeySequence(Qt::ALT | Qt::Key_E).toString()});
    for (int n = 1; n <= SlotCount; ++n) {
        SlotTile(n)->SetAccessibleKind(TImage::TAccessibleKind::Option);
        SlotTile(n)->SetKeyBindings({QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n)).toString()});
        DescribeSlot(n);
    }
    // Never shown, but still a control of the window that a screen reader lists.
    Image17->setAccessibleName(tr("Empty tile"));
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
    Editor->SelectSlot(n);
    for (int i = 1; i <= SlotCount; ++i)
        SlotTile(i)->SetTransparent(i != n);
}

// Loads slot n into the pending choices, so that Change stores it again, here or elsewhere: its
// kind's option, and for a kind with a path its path and name boxes. Other boxes keep their text.
void TForm1::PickUpSlot(int n)
{
    SelectTile(n);
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    const TKindControls &kind = Kinds.at(slot.Kind);
    kind.Option->setChecked(true);
    if (kind.PathBox) {
        kind.PathBox->setText(FromAnsi(slot.Path));
        kind.NameBox->setText(FromAnsi(slot.Name));
    }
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

void TForm1::Button1Click()
{
    const TKindControls &kind = CheckedKind();
    if (kind.PathBox)
        Editor->ChangeSlot(kind.Kind, ToAnsi(kind.PathBox->text()), ToAnsi(kind.NameBox->text()));
    else
        Editor->ChangeSlot(kind.Kind);
}

void TForm1::Button2Click()
{
    SaveMenuAs();
}

bool TForm1::SaveMenu()
{
    return Files->Save();
}

bool TForm1::SaveMenuAs()
{
    return Files->SaveAs();
}

bool TForm1::NewMenu()
{
    return Files->New();
}

bool TForm1::OpenMenu(const QString &fileName)
{
    return Files->Open(fileName);
}

bool TForm1::OpenMenuWithDialog()
{
    return Files->OpenWithDialog();
}

// The file being edited is proposed by the next "Save as" and named in the title, with Qt's
// mark while it holds unsaved changes.
void TForm1::ShowCurrentFile(const QString &fileName)
{
    SaveDialog1->FileName = fileName;
    setWindowFilePath(fileName);
    ShowModified();
    if (!fileName.isEmpty())
        Cards->FollowCardOf(fileName);
}

// A new menu is called by the program's name while it is clean; once changed, by the name it
// will be saved as, with Qt's mark of unsaved changes.
void TForm1::ShowModified()
{
    const bool untitled = Editor->CurrentFile().isEmpty();
    setWindowTitle(!untitled              ? QString()
                   : Editor->IsModified() ? MenuName(QString()) + QStringLiteral("[*]")
                                          : Title);
    setWindowModified(Editor->IsModified());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(
        Files->MayReplace(tr("Save changes to %1 before closing?").arg(Files->CurrentName())));
}

// Draws slot n's tile from the kind it holds and tells what it holds.
void TForm1::ShowSlot(int n)
{
    const TImage *icon = Kinds.at(Editor->Menu().Slots[n].Kind).Icon;
    ComposeTile(SlotTile(n)->Canvas(), Image17->Picture(), icon ? icon->Picture() : QImage());
    if (!Image17->Picture2x().isNull())
        ComposeTile(SlotTile(n)->Canvas2x(), Image17->Picture2x(),
                    icon ? icon->Picture2x() : QImage(), 2);
    DescribeSlot(n);
}

// A tile also says whether its target is on the card, and carries the warning sign when it is
// not; a path outside gp:\ gets the sign even while no card is known.
void TForm1::DescribeSlot(int n)
{
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    const QString onCard = Cards->SlotNote(n);
    const QString text = ::DescribeSlot(n, slot);
    SlotTile(n)->setToolTip((onCard.isEmpty() ? text : text + u'\n' + onCard) + u'\n' +
                            TileKeysText(n));
    SlotTile(n)->setAccessibleName(onCard.isEmpty() ? text : text + u' ' + onCard);
    SlotTile(n)->SetWarning(Cards->SlotWarning(n));
}

void TForm1::DescribeMarks()
{
    for (int n = 1; n <= SlotCount; ++n)
        DescribeSlot(n);
    DescribeBootGif();
    CardLine->ShowCard(Cards->Card(), Cards->Label());
}

// The background picture is the card's, too: its tick tells when the card lacks it.
void TForm1::DescribeBootGif()
{
    CheckBox3->setToolTip(CheckBox3->isChecked() ? Cards->BootGifNote() : QString());
}

// Which card is in use, where the dialogs start, and what the card's commands can do.
void TForm1::ShowCardInUse()
{
    const TCard &card = Cards->Card();
    CardLine->ShowCard(card, Cards->Label());
    Files->SetInitialDir(card.IsKnown() ? card.RootFolder() : QString());
    if (Commands) {
        Commands->Action(TCommandId::ForgetCard)->setEnabled(card.IsKnown());
        Commands->Action(TCommandId::CheckCard)->setEnabled(card.IsKnown());
    }
}

const TCard &TForm1::Card() const
{
    return Cards->Card();
}

void TForm1::SetCard(const TCard &card)
{
    Cards->SetCard(card);
}

QString TForm1::SubMenuFile(int n) const
{
    return Cards->SubMenuFile(n);
}

void TForm1::OpenSubMenu(int n)
{
    Cards->OpenSubMenu(n);
}

// Exactly one option is checked at any time, so exactly one kind is found.
const TForm1::TKindControls &TForm1::CheckedKind() const
{
    for (const TKindControls &kind : Kinds) {
        if (kind.Option->isChecked())
            return kind;
    }
    return Kinds[0];
}

TImage *TForm1::SlotTile(int n) const
{
    const std::array<TImage *, SlotCount> tiles = {Image1, Image2, Image3, Image4, Image5,
                                                   Image6, Image7, Image8, Image9};
    return tiles[n - 1];
}

// Only the checked option is a Tab stop, so Tab reaches the group once, at its choice. Qt's own
// rule would follow the focus history instead, which breaks while the greyed Explorer is checked.
void TForm1::FollowCheckedOption()
{
    for (const TKindControls &kind : Kinds)
        kind.Option->setFocusPolicy(kind.Option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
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
