// Undo across the menu files: undo never changes the file that Ctrl+S writes, Ctrl+Z reaches the
// menu from an edit box, and the commands say what they undo and redo.

#include "Commands.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFilesTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

using namespace MenuFilesTest;

class TestMenuUndo : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void undoAfterOpeningASubMenuKeepsTheSaveTarget();
    void ctrlZUndoesADragWhileABoxHoldsTypedText();
    void undoAndRedoSayWhatTheyUndo();
};

// Opened top.rbm from the card, went down into sub.rbm through the tile menu, then Ctrl+Z twice
// with the focus on an option button and Ctrl+S: sub.rbm must keep its own menu.
void TestMenuUndo::undoAfterOpeningASubMenuKeepsTheSaveTarget()
{
    const QString top = Dir->filePath(QStringLiteral("top.rbm"));
    const QString sub = Dir->filePath(QStringLiteral("sub.rbm"));
    QByteArray topBytes(372, '\0');
    topBytes[3] = 5;
    topBytes[5] = 3; // slot 3: RBM gp:\sub.rbm
    topBytes.replace(12 + 64, 11, "gp:\\sub.rbm");
    QVERIFY(WriteFile(top, topBytes));
    QVERIFY(WriteFile(sub, OtherBytes()));
    Form->Cards->SetCard(TCard(Dir->path()));
    Form->Files->Open(top);
    // A step in top.rbm, saved: the history holds something from before the sub-menu.
    ChangeSlot5ToYafl();
    Press(Qt::Key_S, Qt::ControlModifier);
    topBytes[7] = 6;
    QCOMPARE(ReadBytes(top), topBytes);

    Press(Qt::Key_3, Qt::AltModifier);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu *tileMenu = nullptr;
    QTRY_VERIFY((tileMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *down = nullptr;
    for (QAction *action : tileMenu->actions()) {
        if (action->text() == QStringLiteral("&Open sub-menu"))
            down = action;
    }
    QVERIFY(down);
    down->trigger();
    tileMenu->close();
    QCOMPARE(Form->Editor->CurrentFile(), sub);

    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->RadioButton6->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    QVERIFY(!Form->Editor->IsModified());
    int dialogs = 0;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *) { return ++dialogs, false; };
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs, 0);
    QCOMPARE(ReadBytes(sub), OtherBytes());
    QCOMPARE(ReadBytes(top), topBytes);
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("sub.rbm"));
}

// Typing, then a drag: Ctrl+Z in the box undoes the drag and leaves the typing. Typing after a
// drag is undone first, then the drag.
void TestMenuUndo::ctrlZUndoesADragWhileABoxHoldsTypedText()
{
    Form->Files->Open(Current);
    TypeInto(Form->Edit1, QStringLiteral("gp:\\typed.fxe"));
    DragTile(1, 7);
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    Form->Edit1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Form->Edit1);

    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[1].Kind, skPacrom);
    QCOMPARE(Form->Menu().Slots[7].Kind, skNothing);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
    QVERIFY(!Form->Editor->IsModified());

    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    QTest::keyClicks(Form->Edit1, QStringLiteral("x"));
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxex"));
    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[7].Kind, skNothing);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
}

void TestMenuUndo::undoAndRedoSayWhatTheyUndo()
{
    QAction *undo = Form->Commands->Action(TCommandId::Undo);
    QAction *redo = Form->Commands->Action(TCommandId::Redo);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    Form->Files->Open(Current);
    DragTile(2, 7);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Swap slots 2 and 7"));
    undo->trigger();
    QCOMPARE(redo->text(), QStringLiteral("Re&do Swap slots 2 and 7"));
    QCOMPARE(Form->Menu().Slots[2].Kind, skMenu);
    QVERIFY(!undo->isEnabled());
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestMenuUndo>(argc, argv);
}

#include "tst_menuundo.moc"
