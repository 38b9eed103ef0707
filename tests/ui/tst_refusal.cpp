// What an edit box says when it refuses input: a character that a menu file cannot hold, typed
// or pasted, and text beyond the length of the path or name field.

#include "WindowTestSupport.h"

#include <QClipboard>
#include <QToolTip>

using namespace WindowTest;

namespace {

const QString NotAnsi = QStringLiteral(": menu files hold Windows-1252 characters only");

enum class TInput
{
    Typed,
    Pasted,
};

// The tooltip's own window, while it is shown.
QWidget *TipLabel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(TInput)

class TestRefusal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusalIsExplained_data();
    void refusalIsExplained();
    void eachRefusalHasItsOwnReason();

private:
    QLineEdit *Box(const QString &name) const;
    void Enter(QLineEdit *box, TInput how, const QString &text);

    std::unique_ptr<TForm1> Form;
};

void TestRefusal::init()
{
    Form = ShowForm();
    QToolTip::hideText();
}

void TestRefusal::cleanup()
{
    QToolTip::hideText();
    CloseForm(Form);
}

QLineEdit *TestRefusal::Box(const QString &name) const
{
    auto *box = Form->findChild<QLineEdit *>(name);
    if (!box)
        qFatal("no edit box %s", qPrintable(name));
    return box;
}

// At the end of the box's text, as a user who clicks into it and presses End.
void TestRefusal::Enter(QLineEdit *box, TInput how, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::keyClick(box, Qt::Key_End);
    if (how == TInput::Pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length;
    }
}

void TestRefusal::refusalIsExplained_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<TInput>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("tip");

    const QString full32 = QStringLiteral("gp:\\") + QString(28, u'p');
    const QString path32 = QString(32, u'q');
    QTest::newRow("typed letter") << "Edit1"
                                  << "gp:\\" << TInput::Typed << QStringLiteral("ł") << "gp:\\"
                                  << u"\"ł\" cannot be stored"_qs + NotAnsi;
    QTest::newRow("typed emoji") << "Edit5"
                                 << "" << TInput::Typed << QStringLiteral("a😀") << "a"
                                 << u"\"😀\" cannot be stored"_qs + NotAnsi;
    QTest::newRow("pasted with one bad letter")
        << "Edit2"
        << "gp:\\" << TInput::Pasted << QStringLiteral("abcЖd") << "gp:\\"
        << u"\"Ж\" cannot be stored"_qs + NotAnsi;
    QTest::newRow("pasted invisible character")
        << "Edit6"
        << "" << TInput::Pasted << QStringLiteral("a\u200Bb") << ""
        << "U+200B cannot be stored" + NotAnsi;
    QTest::newRow("typed past a full path")
        << "Edit3" << full32 << TInput::Typed << "x" << full32
        << "Only 32 characters fit: menu files hold a path of at most 32 characters";
    QTest::newRow("pasted path cut")
        << "Edit1"
        << "gp:\\" << TInput::Pasted << path32 << QString("gp:\\" + path32.left(28))
        << "Only 32 characters fit: menu files hold a path of at most 32 characters";
    QTest::newRow("pasted name cut")
        << "Edit4"
        << "AB" << TInput::Pasted << "CDEFGHIJK"
        << "ABCDEFGH"
        << "Only 8 characters fit: menu files hold a name of at most 8 characters";
    // Windows-1252 holds these, so nothing is refused and nothing is said.
    QTest::newRow("euro and accents pass") << "Edit4"
                                           << "" << TInput::Typed << "€éŸ"
                                           << "€éŸ" << QString();
    QTest::newRow("pasted text that fits") << "Edit2"
                                           << "gp:\\" << TInput::Pasted << "a.bin"
                                           << "gp:\\a.bin" << QString();
}

void TestRefusal::refusalIsExplained()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(TInput, how);
    QFETCH(QString, input);
    QFETCH(QString, expectedText);
    QFETCH(QString, tip);

    QLineEdit *edit = Box(box);
    edit->setText(start);
    Enter(edit, how, input);

    QCOMPARE(edit->text(), expectedText);
    if (tip.isEmpty()) {
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // The tip stands just below the box, starting at its left edge, or ending there when the
    // screen has no room for it on the right.
    QWidget *label = TipLabel();
    QVERIFY(label);
    const QPoint corner = edit->mapToGlobal(QPoint(0, edit->height()));
    const QRect tipArea = label->geometry();
    QVERIFY2(tipArea.top() >= corner.y() && tipArea.top() <= corner.y() + 24 &&
                 tipArea.left() <= corner.x() + 4 && tipArea.right() >= corner.x() - 4,
             qPrintable(QStringLiteral("tip at %1,%2 (width %3), box corner at %4,%5")
                            .arg(tipArea.left())
                            .arg(tipArea.top())
                            .arg(tipArea.width())
                            .arg(corner.x())
                            .arg(corner.y())));
}

// A refused character followed by a length refusal: the second tip gives the length, not the
// character of the first.
void TestRefusal::eachRefusalHasItsOwnReason()
{
    QLineEdit *edit = Form->Edit4;
    edit->setText(QStringLiteral("ABCDEFG"));
    Enter(edit, TInput::Typed, QStringLiteral("ł"));
    QTRY_COMPARE(QToolTip::text(), u"\"ł\" cannot be stored"_qs + NotAnsi);
    Enter(edit, TInput::Typed, QStringLiteral("HI"));
    QCOMPARE(edit->text(), QStringLiteral("ABCDEFGH"));
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("Only 8 characters fit: menu files hold a name of at most 8 "
                                "characters"));
    // The menu knows nothing of any of this.
    QVERIFY(Form->Menu() == TBootMenu());
}

QTEST_MAIN(TestRefusal)
#include "tst_refusal.moc"
