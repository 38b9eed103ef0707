#pragma once

#include <QString>
#include <QStringList>
#include <random>

class TForm1;

// What a user does to the window, one action at a time, chosen at random from a seed so that
// every soak feeds the same actions: clicks on tiles, kinds, icons, Change and the options,
// typing into the boxes, undo and redo, copy and paste of slots, drags between tiles, files
// dropped on tiles, the tile and command menus opened and closed, tooltips, and what a screen
// reader asks of the controls.
class TUserActions
{
public:
    TUserActions(TForm1 &form, unsigned seed, const QStringList &dropFiles);

    // One action, then whatever it left for the event loop (deleted objects included).
    void Next();

private:
    void Act();
    int Pick(int count);
    QString SomeText();
    void ClickTile();
    void ClickKind();
    void ClickIcon();
    void TypeText();
    void ClickOption();
    void PressKeys(int key, Qt::KeyboardModifiers modifiers);
    void OpenAndCloseTileMenu();
    void OpenAndCloseCommandMenu();
    void ShowToolTip();
    void DropFiles();
    void AskAsScreenReader();
    void Settle();

    TForm1 &Form;
    std::mt19937 Random;
    QStringList Files;
};
