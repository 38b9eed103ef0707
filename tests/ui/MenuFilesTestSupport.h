#pragma once

// The window with a menu file opened from a folder of its own, for the tests of the menu file's
// life cycle and of the window's commands. Each test program runs with the program's settings in
// a folder of its own, so that the recent files it leaves are nobody else's.
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1), name at
// 300 + 8 (n - 1); the three option bytes are 0, 1 and 2. Kinds: 3 RBM, 4 Euro Fw, 5 Pacrom,
// 6 Yafl.

#include "FixtureFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTemporaryDir>
#include <memory>

namespace MenuFilesTest {

using namespace WindowTest;

// The folder that holds the program's settings while the test program runs.
inline QTemporaryDir *ConfigHome = nullptr;

inline QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Slot 1 Pacrom; slot 2 RBM "gp:\other.rbm", the sub-menu.
inline QByteArray CurrentBytes()
{
    QByteArray file(372, '\0');
    file[3] = 5;
    file[4] = 3;
    file.replace(12 + 32, 13, "gp:\\other.rbm");
    return file;
}

// The same with slot 5 Yafl, as the tests change it.
inline QByteArray ChangedBytes()
{
    QByteArray file = CurrentBytes();
    file[7] = 6;
    return file;
}

// Slot 9 Euro Fw.
inline QByteArray OtherBytes()
{
    QByteArray file(372, '\0');
    file[11] = 4;
    return file;
}

// A fresh folder with current.rbm and other.rbm in it, and the window shown beside it with no
// card. A test class takes it in beside QObject and opens it in its init(), closes it in its
// cleanup().
class TMenuFilesFixture
{
protected:
    void OpenFixture()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Current = Dir->filePath(QStringLiteral("current.rbm"));
        Other = Dir->filePath(QStringLiteral("other.rbm"));
        QVERIFY(WriteFile(Current, CurrentBytes()));
        QVERIFY(WriteFile(Other, OtherBytes()));
        Form = ShowForm();
        Form->Cards->FatRootOf = [](const QString &) { return QString(); };
    }

    void CloseFixture()
    {
        if (Form && Form->isVisible())
            CloseForm(Form);
        Form.reset();
        Form1 = nullptr;
        Dir.reset();
    }

    void ChangeSlot5ToYafl()
    {
        Click(Form->Image5);
        Click(Form->Image10);
        Click(Form->Button1);
        QCOMPARE(Form->Menu().Slots[5].Kind, skYafl);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Without a window manager nothing gives the window its activation back after a question.
        if (!Form->isActiveWindow()) {
            Form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        }
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
        QTest::keyClick(target, key, modifiers);
    }

    // A drag of one tile onto another with the mouse; the window's drag is carried to the target
    // tile as the events that a drop there brings.
    void DragTile(int from, int to)
    {
        TImage *source = Tile(*Form, from);
        TImage *target = Tile(*Form, to);
        Form->Tiles->ExecuteDrag = [&](QDrag *drag) {
            QDragEnterEvent enter(target->rect().center(), drag->supportedActions(),
                                  drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(target->rect().center(), drag->supportedActions(), drag->mimeData(),
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
        };
        const QPoint start = source->rect().center();
        const QPoint beyond = start + QPoint(QApplication::startDragDistance() + 1, 0);
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(source, beyond);
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, beyond);
    }

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Current, Other;
};

// The main() of each of these test programs: the program's settings go to a folder of the test's
// own, set before the application object is made, and only there.
template <typename TTest> int RunWithOwnSettings(int argc, char *argv[])
{
    QTemporaryDir configHome;
    ConfigHome = &configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    TApplication application(argc, argv);
    TTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace MenuFilesTest
