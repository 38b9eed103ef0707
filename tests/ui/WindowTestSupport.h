#pragma once

// Helpers for driving the real main window as a user would: mouse clicks on its controls, typing
// into its edit boxes, and saving through the real file dialog without waiting on it modally.

#include "CardSession.h"
#include "FixtureFiles.h"
#include "MenuFiles.h"
#include "SlotTiles.h"
#include "TImage.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

namespace WindowTest {

// Shows the widget's tooltip as hovering does and gives the label that shows it, or null when no
// tooltip came.
inline QLabel *ShowToolTip(QWidget *widget)
{
    QHelpEvent event(QEvent::ToolTip, widget->rect().center(),
                     widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    QLabel *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = qobject_cast<QLabel *>(top);
    }
    return tip;
}

// A one-byte file on a card, with the folders that lead to it.
inline bool MakeFile(const QString &fileName)
{
    return WriteFileAndFolders(fileName, "x");
}

// The window as the start-up makes it: the one Form1, shown and active.
inline std::unique_ptr<TForm1> ShowForm()
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}

// Waits until the marks that the card gives the menu in use have arrived: the card is looked at
// away from the window's thread, after a change of card or menu.
inline bool WaitForCardMarks(const TForm1 &form, int timeout = 10000)
{
    return QTest::qWaitFor([&form] { return !form.Cards->MarksPending(); }, timeout);
}

inline std::array<TImage *, 9> Tiles(const TForm1 &form)
{
    return {form.Image1, form.Image2, form.Image3, form.Image4, form.Image5,
            form.Image6, form.Image7, form.Image8, form.Image9};
}

inline TImage *Tile(const TForm1 &form, int slot)
{
    return Tiles(form)[slot - 1];
}

// A tile's tooltip: what the slot holds, then the keys and moves that act on the tile (their
// list is made from the command table and checked against it in tst_commandmenu).
inline QString TileTip(int n, const QString &holds)
{
    return holds + u'\n' + TileKeysText(n);
}

// A click in the middle of a picture or a push button.
inline void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A click on the indicator of an option button or a check box, where a user aims.
inline void ClickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(7, button->height() / 2));
}

// Types text over the whole content of an edit box: a click into it, Ctrl+A, then the keys.
// QTest::keyClicks knows the keys of ASCII only, so any other character (é, €) is sent as a key
// event that carries the character as its text, as a keyboard layout delivers it.
inline void TypeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Presses the dialog's Save: QFileDialog's own accept() runs (it is protected there, public in
// QDialog), so its default suffix and its overwrite rule apply as they do on screen.
inline bool PressSave(QFileDialog *dialog)
{
    // The result of an earlier run stays until the next close; clear it so that an accept()
    // that refuses (and leaves the dialog open) is not taken for an OK.
    dialog->setResult(QDialog::Rejected);
    static_cast<QDialog *>(dialog)->accept();
    return dialog->result() == QDialog::Accepted;
}

// What a user does in the save dialog: names the file and presses Save.
inline bool AcceptDialogWith(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    return PressSave(dialog);
}

// "Save as" with the dialog accepted on the given path; gives the bytes of the file then found.
inline QByteArray SaveAs(TForm1 &form, const QString &path)
{
    form.Files->ExecuteSaveDialog = [&](QFileDialog *d) { return AcceptDialogWith(d, path); };
    Click(form.Button2);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The three boot option ticks, and whether the two sub-options can be ticked.
struct TTicks
{
    bool Smc, Icons, Gif, SubEnabled;
    bool operator==(const TTicks &) const = default;
};

inline TTicks Ticks(const TForm1 &form)
{
    return {form.CheckBox2->isChecked(), form.CheckBox1->isChecked(), form.CheckBox3->isChecked(),
            form.CheckBox1->isEnabled() && form.CheckBox3->isEnabled()};
}

// A copy of every tile's picture, slot 1 first.
inline QList<QImage> TilePictures(const TForm1 &form)
{
    QList<QImage> pictures;
    for (const TImage *tile : Tiles(form))
        pictures << tile->Picture().copy();
    return pictures;
}

// Whether two pictures hold the same colour at every pixel.
inline bool SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

// The tile that a kind's icon should give: the blank tile with the icon's non-white pixels put
// at column 11, row 10. A null icon gives the blank tile.
inline QImage ExpectedTile(const QImage &blank, const QImage &icon)
{
    QImage tile = blank.convertToFormat(QImage::Format_RGB32);
    if (icon.isNull())
        return tile;
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            const QRgb c = icon.pixel(x, y) & 0xFFFFFF;
            if (c != 0xFFFFFF)
                tile.setPixel(x + 11, y + 10, 0xFF000000 | c);
        }
    }
    return tile;
}

// The state of every control that holds a pending choice, to compare before and after.
struct TControlState
{
    QList<bool> Checked;
    QList<bool> Enabled;
    QStringList Texts;

    bool operator==(const TControlState &) const = default;
};

inline TControlState ControlState(const TForm1 &form)
{
    TControlState state;
    const QList<QAbstractButton *> buttons = {
        form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4,
        form.RadioButton5, form.RadioButton6, form.RadioButton7, form.RadioButton8,
        form.CheckBox1,    form.CheckBox2,    form.CheckBox3};
    for (const QAbstractButton *button : buttons) {
        state.Checked.append(button->isChecked());
        state.Enabled.append(button->isEnabled());
    }
    for (const QLineEdit *edit :
         {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6})
        state.Texts.append(edit->text());
    return state;
}

// Counts the paint events that reach the watched widgets.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(const QList<QWidget *> &widgets)
    {
        for (QWidget *w : widgets) {
            Counts.insert(w, 0);
            w->installEventFilter(this);
        }
    }

    int Count(QWidget *w) const { return Counts.value(w); }
    int Total() const
    {
        int total = 0;
        for (int n : Counts)
            total += n;
        return total;
    }
    void Reset()
    {
        for (auto it = Counts.begin(); it != Counts.end(); ++it)
            it.value() = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Counts[static_cast<QWidget *>(watched)];
        return false;
    }

private:
    QHash<QWidget *, int> Counts;
};

// Waits until every repaint asked for so far has been painted, so that a count of paints can
// say that something was not repainted. The window paints all the areas waiting for it in one
// pass: once a repaint of `fence` (a control outside the count), asked for after the work already
// queued, has been painted, everything asked for before it has been painted too.
inline bool WaitForPaints(QWidget *fence, int timeout = 5000)
{
    TPaintCounter fencePaints({fence});
    QObject guard;
    QTimer::singleShot(0, &guard, [fence] { fence->update(); });
    return QTest::qWaitFor([&] { return fencePaints.Count(fence) > 0; }, timeout);
}

// Waits until the work that the event loop was given before this call has been done: a
// zero-time timer started now fires after every one started before it (a drop opens its file on
// one), and a modal box that this work shows has been closed again.
inline bool WaitForQueuedWork(int timeout = 5000)
{
    bool reached = false;
    QObject guard;
    QTimer::singleShot(0, &guard, [&reached] { reached = true; });
    return QTest::qWaitFor([&] { return reached && !QApplication::activeModalWidget(); }, timeout);
}

// What a modal message box showed while an action ran.
struct TSeenBox
{
    bool Seen = false;
    QString Title;
    QString Text;
    QString Shown; // the characters that the box shows, read as its label reads its text
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    int ButtonCount = 0;
    QStringList ButtonTexts; // the buttons' captions without their '&', in the box's order
    QMap<QMessageBox::StandardButton, QString> StandardButtonTexts; // the same by kind
    QWidget *Parent = nullptr;
    bool Modal = false;
    QString DetailedText; // behind "Show Details", when the box has that button
    QSize Size;           // the box's frame as shown
    QSize Screen;         // the room that the box's screen offers
};

// The characters that a label shows: its text itself, or what is left of it once read as markup.
inline QString ShownText(const QLabel *label)
{
    if (!label)
        return {};
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().replace(QChar::Nbsp, u' ');
}

// A button's caption as the user reads it: without the '&' that marks its access key.
inline QString Caption(const QAbstractButton *button)
{
    return button->text().remove(u'&');
}

// Picks the button that answers a message box, given the box and how many came before it; none
// picked means the box's first button.
using TBoxAnswer = std::function<QAbstractButton *(const QMessageBox *box, int index)>;

// Runs an action that may open modal message boxes. Each box that appears is recorded and then
// closed by a click on the button that `answer` picks, so the action can never hang on one.
inline QList<TSeenBox> AnswerMessageBoxes(const std::function<void()> &action,
                                          const TBoxAnswer &answer)
{
    QList<TSeenBox> seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("zirSeen").toBool())
            return;
        box->setProperty("zirSeen", true);
        TSeenBox record;
        record.Seen = true;
        record.Title = box->windowTitle();
        record.Text = box->text();
        record.Shown = ShownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        record.Icon = box->icon();
        record.Buttons = box->standardButtons();
        record.ButtonCount = int(box->buttons().size());
        for (QAbstractButton *button : box->buttons()) {
            record.ButtonTexts << Caption(button);
            const QMessageBox::StandardButton kind = box->standardButton(button);
            if (kind != QMessageBox::NoButton)
                record.StandardButtonTexts.insert(kind, Caption(button));
        }
        record.Parent = box->parentWidget();
        record.Modal = box->isModal();
        record.DetailedText = box->detailedText();
        record.Size = box->frameGeometry().size();
        record.Screen = box->screen()->availableGeometry().size();
        QAbstractButton *chosen = answer(box, int(seen.size()));
        seen.append(record);
        if (!chosen && !box->buttons().isEmpty())
            chosen = box->buttons().first();
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, chosen->rect().center());
        else
            box->done(0);
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// Answers every box with the button of that kind, or with its first button when it has none.
inline QList<TSeenBox> WatchMessageBoxes(const std::function<void()> &action,
                                         QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    return AnswerMessageBoxes(
        action, [answer](const QMessageBox *box, int) { return box->button(answer); });
}

// Answers the boxes in turn by caption, as a user reads them ("Overwrite", "Save as…"): the first
// box with the first caption, and so on. A box without a button of its caption, or one past the
// list, is answered with its first button.
inline QList<TSeenBox> WatchMessageBoxes(const std::function<void()> &action,
                                         const QStringList &answers)
{
    return AnswerMessageBoxes(action,
                              [&answers](const QMessageBox *box, int index) -> QAbstractButton * {
                                  if (index >= answers.size())
                                      return nullptr;
                                  for (QAbstractButton *button : box->buttons()) {
                                      if (Caption(button) == answers[index])
                                          return button;
                                  }
                                  return nullptr;
                              });
}

// Closes the window; changes that a test leaves behind are discarded when the window asks.
inline void CloseForm(std::unique_ptr<TForm1> &form)
{
    if (!form)
        return;
    WatchMessageBoxes([&] { form->close(); }, QMessageBox::Discard);
    Form1 = nullptr;
    form.reset();
}

} // namespace WindowTest
