#pragma once

#include "BootMenu.h"
#include "Card.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QCloseEvent;
class QDrag;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TImage;
class TCardLine;
class TCardSession;
class QToolButton;
class TCommands;
class TMenuEditor;
class TMenuFiles;
class TMenuUndoKeys;
class TSaveDialog;

// The one window: nine slot tiles, the kinds with their options, icons, path and name boxes, the
// boot options, "Change" and "Save as". The menu being designed lives in the editor; the window
// turns clicks and keys into the editor's steps and redraws what the editor says has changed.
// The kind controls hold the user's pending choices, which only "Change" carries into the menu.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    TImage *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9;
    QLineEdit *Edit1;
    QRadioButton *RadioButton1;
    QLineEdit *Edit2;
    QRadioButton *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6;
    QCheckBox *CheckBox1;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *Button1;
    QLabel *Label4;
    QCheckBox *CheckBox3;
    TImage *Image10, *Image11, *Image12, *Image13, *Image14, *Image15, *Image16, *Image17;
    QCheckBox *CheckBox2;
    QPushButton *Button2;
    QLabel *Label5, *Label6, *Label7;
    TSaveDialog *SaveDialog1;
    TMenuEditor *Editor;

    void Image1Click() { SelectTile(1); }
    void Image2Click() { SelectTile(2); }
    void Image3Click() { SelectTile(3); }
    void Image4Click() { SelectTile(4); }
    void Image5Click() { SelectTile(5); }
    void Image6Click() { SelectTile(6); }
    void Image7Click() { SelectTile(7); }
    void Image8Click() { SelectTile(8); }
    void Image9Click() { SelectTile(9); }
    void Button1Click();
    void Image15Click();
    void Image16Click();
    void Image12Click();
    void Image13Click();
    void Image11Click();
    void Image10Click();
    void Image14Click();
    void FormCreate();
    void CheckBox2Click();
    void Button2Click();
    void CheckBox1Click();
    void CheckBox3Click();

    const TBootMenu &Menu() const;

    // Replaces the nine slots and the three ticks with the menu in the file, which the next
    // "Save as" proposes, after asking about unsaved changes. The selected slot and the pending
    // choices stay. A file that is not a menu raises an error and changes nothing.
    bool OpenMenu(const QString &fileName);

    // Ctrl+O: the file is chosen in a dialog; cancelling it changes nothing.
    bool OpenMenuWithDialog();

    // Ctrl+N: the empty menu without a file, after asking about unsaved changes.
    bool NewMenu();

    // Ctrl+S writes to the current file, or runs "Save as" while there is none; Ctrl+Shift+S and
    // the button run "Save as". Each tells whether the menu was written: false when the dialog
    // was cancelled. A failed write raises an error and changes nothing.
    bool SaveMenu();
    bool SaveMenuAs();

    // The file commands and the command table behind the keys and the command menu.
    TMenuFiles *Files;
    TCommands *Commands = nullptr;
    QToolButton *CommandButton = nullptr;

    // Run the save and open dialogs and tell whether the user accepted them. Tests replace them
    // so that they never wait on a modal dialog.
    std::function<bool(QFileDialog *)> ExecuteSaveDialog;
    std::function<bool(QFileDialog *)> ExecuteOpenDialog;
    // The same for the dialogs that choose on the card and ask for its folder.
    std::function<bool(QFileDialog *)> ExecuteCardDialog;

    // The memory card that gp:\ stands for, its pickers, marks and sub-menus (see TCardSession),
    // and the line that shows which card is in use. While a card is known, tiles whose target is
    // not on it carry a warning sign once the card has been looked at, and every tooltip that
    // uses it names its folder.
    TCardSession *Cards = nullptr;
    TCardLine *CardLine = nullptr;
    const TCard &Card() const;
    void SetCard(const TCard &card);
    QString SubMenuFile(int n) const;
    void OpenSubMenu(int n);

    // The root of the FAT-family file system that holds a file, or nothing; tests replace it, as
    // they mount no card.
    std::function<QString(const QString &)> FatRootOf;

    // Runs a tile's drag until it is dropped and tells how it ended. Tests replace it: a drag
    // without a window system ends at once.
    std::function<Qt::DropAction(QDrag *)> ExecuteDrag;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The controls that belong to one kind of slot; null where the kind has none.
    struct TKindControls
    {
        TSlotKind Kind;
        QRadioButton *Option;
        QLineEdit *PathBox;
        QLineEdit *NameBox;
        TImage *Icon;
    };

    void CreateControls();
    void CreateSlotTiles();
    void CreateKindControls();
    void CreateOptions();
    void ConnectHandlers();
    void ConnectEditor();
    void ConnectCommands();
    void CreateCommandButton();
    void ShowAbout();
    void ConnectTileCommands();
    void PickUpSlot(int n);
    void NameControls();
    void ShowSlot(int n);
    void ShowOptions();
    void ShowCurrentFile(const QString &fileName);
    void ShowModified();
    void EnableSubOptions();
    void StoreOptions();
    void DescribeSlot(int n);
    void CreateCardSession();
    void ShowCardInUse();
    void DescribeMarks();
    void DescribeBootGif();
    void SelectTile(int n);
    void FollowCheckedOption();
    const TKindControls &CheckedKind() const;
    TImage *SlotTile(int n) const;

    std::array<TKindControls, SlotKindCount> Kinds{};
    TMenuUndoKeys *UndoKeys = nullptr;
    bool FocusedOnce = false;
};

// The program's one window, set by the start-up.
extern TForm1 *Form1;
