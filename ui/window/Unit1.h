#pragma once

#include "BootMenu.h"

#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCardEject;
class TCardLine;
class TCardSession;
class TCommands;
class TImage;
class TKindChoice;
class TMenuEditor;
class TMenuFiles;
class TMenuUndoKeys;
class TSaveDialog;
class TSlotTiles;

// The one window: nine slot tiles, the kinds with their options, icons, path and name boxes, the
// boot options, "Change" and "Save as". It builds its controls and wires them to the objects that
// do the work: the editor holds the menu and its history, the tile set the tiles, the file
// commands the menu file, the card session the card, the command table every command and key.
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

    // What the window's controls are wired to.
    TMenuEditor *Editor;
    TMenuFiles *Files;
    TCardSession *Cards;
    TCardEject *Ejector;
    TSlotTiles *Tiles;
    TCommands *Commands;
    // The two controls beyond the layout, in its free areas and outside the Tab order: the
    // button of the command menu and the line that shows which card is in use.
    QToolButton *CommandButton;
    TCardLine *CardLine;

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
    TImage *SlotTile(int n) const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void CreateControls();
    void CreateSlotTiles();
    void CreateKindControls();
    void CreateOptions();
    void CreateWorkers();
    void NameControls();
    void ConnectHandlers();
    void ConnectEditor();
    void ConnectCommands();
    void ConnectTileCommands();
    void ShowOptions();
    void ShowModified();
    void EnableSubOptions();
    void StoreOptions();
    void DescribeBootGif();
    void SelectTile(int n);

    TKindChoice *Kinds = nullptr;
    TMenuUndoKeys *UndoKeys = nullptr;
    bool FocusedOnce = false;
};

// The program's one window, set by the start-up.
extern TForm1 *Form1;
