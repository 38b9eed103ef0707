// No caption is clipped: measured with the window's font and the style's own metrics, every
// caption fits the control that shows it at the window's fixed sizes. The window's font must be
// the one we chose, really found on the system, so that a fallback font cannot pass by accident.

#include "CaptionTestSupport.h"
#include "MenuFiles.h"
#include "ProgramTranslation.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

namespace {

QString Describe(const QWidget *widget, qreal needed, int available, const char *what)
{
    return QStringLiteral("%1 \"%2\": %3 needs %4 px, has %5")
        .arg(widget->objectName(), widget->property("text").toString(), QLatin1String(what))
        .arg(needed, 0, 'f', 1)
        .arg(available);
}

// The room that the style takes before the caption of an option button or a check box: the
// indicator and the gap between it and the text.
int IndicatorRoom(const QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    const QStyle *style = widget->style();
    if (qobject_cast<const QRadioButton *>(widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, widget);
    return style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, widget);
}

int IndicatorHeight(const QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    const QStyle *style = widget->style();
    return style->pixelMetric(qobject_cast<const QRadioButton *>(widget)
                                  ? QStyle::PM_ExclusiveIndicatorHeight
                                  : QStyle::PM_IndicatorHeight,
                              &option, widget);
}

// What a push button puts round its caption: the style's margin and its frame on both sides.
int ButtonMargins(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle *style = button->style();
    return style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// How far the caption's ink reaches from where it is drawn: its advance less the blank right
// bearing of its last glyph, which is no text and may fall outside the control.
qreal TextExtent(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) - qMax<qreal>(0, metrics.rightBearing(text.back()));
}

// The languages that the window speaks: English as written, and every translation.
const char *const Languages[] = {"en", "de", "fr", "es"};

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFontIsLiberationSansAt11Pixels();
    void everyControlTakesTheWindowFont();
    void captionsFit_data();
    void captionsFit();
    void captionsAreNotCutOff_data();
    void captionsAreNotCutOff();
    void editBoxesHoldALineOfText();
    void otherWindowsTakeTheWindowFont_data();
    void otherWindowsTakeTheWindowFont();

private:
    void SpeakLanguage(const QString &language);

    TForm1 *Form = nullptr;
};

// Builds the window anew in that language; its captions are set when it is made.
void TestFonts::SpeakLanguage(const QString &language)
{
    if (language == QLatin1String("en"))
        return;
    QVERIFY2(InstallProgramTranslation(QLocale(language)), qPrintable(language));
    delete Form;
    Form = new TForm1;
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
}

void TestFonts::init()
{
    Form = new TForm1;
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
}

void TestFonts::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    delete Form;
    Form = nullptr;
    RemoveProgramTranslation();
}

void TestFonts::windowFontIsLiberationSansAt11Pixels()
{
    const QFontInfo info(Form->font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 11);
    QVERIFY(!info.bold());
    QVERIFY(!info.italic());
}

// No control has a font of its own, so all of them show the window's.
void TestFonts::everyControlTakesTheWindowFont()
{
    int controls = 0;
    for (QWidget *control : Form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue; // the save dialog is a window of its own, not a control
        ++controls;
        QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
        QVERIFY2(control->font() == Form->font(), qPrintable(control->objectName()));
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    }
    QCOMPARE(controls, 45); // the 43 controls, the command menu's button and the card line
}

void TestFonts::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const char *language : Languages) {
        for (const char *name :
             {"RadioButton6", "RadioButton1", "RadioButton2", "RadioButton8", "RadioButton3",
              "RadioButton4", "RadioButton5", "RadioButton7", "CheckBox2",    "CheckBox1",
              "CheckBox3",    "Button1",      "Button2",      "Label1",       "Label2",
              "Label3",       "Label4",       "Label5",       "Label6",       "Label7"})
            QTest::addRow("%s %s", language, name)
                << QString::fromLatin1(language) << QString::fromLatin1(name);
    }
}

void TestFonts::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    SpeakLanguage(language);
    auto *control = Form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    const QFontMetrics metrics(control->font());
    const QString caption = control->property("text").toString();
    QVERIFY(!caption.isEmpty());
    qreal neededWidth = TextExtent(control->font(), caption);
    int neededHeight = metrics.height();
    QRect room = control->rect();
    if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control)) {
        neededWidth += IndicatorRoom(control);
        QVERIFY2(IndicatorHeight(control) <= room.height(),
                 qPrintable(Describe(control, IndicatorHeight(control), room.height(),
                                     "indicator height")));
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        neededWidth += ButtonMargins(button);
        neededHeight += ButtonMargins(button);
    } else {
        room = control->contentsRect();
    }
    QVERIFY2(neededWidth <= room.width(),
             qPrintable(Describe(control, neededWidth, room.width(), "width")));
    QVERIFY2(neededHeight <= room.height(),
             qPrintable(Describe(control, neededHeight, room.height(), "height")));
    // A label takes its caption's size, so it fits by itself; it must also stay clear of the
    // control to its right, as "Name :" stands before its name box.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        for (QWidget *other : Form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != label && !other->isWindow() && other->isVisible())
                QVERIFY2(
                    !label->geometry().intersects(other->geometry()),
                    qPrintable(QStringLiteral("%1 \"%2\" overlaps %3")
                                   .arg(label->objectName(), label->text(), other->objectName())));
        }
    }
}

// The push buttons centre their captions, so they have no tail to cut off; the metrics above
// cover them.
void TestFonts::captionsAreNotCutOff_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const char *language : Languages) {
        for (const char *name :
             {"RadioButton6", "RadioButton1", "RadioButton2", "RadioButton8", "RadioButton3",
              "RadioButton4", "RadioButton5", "RadioButton7", "CheckBox2", "CheckBox1", "CheckBox3",
              "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
            QTest::addRow("%s %s", language, name)
                << QString::fromLatin1(language) << QString::fromLatin1(name);
    }
}

// What the metrics promise, seen in the pixels: given more room, a control draws nothing
// beyond its own width.
void TestFonts::captionsAreNotCutOff()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    SpeakLanguage(language);
    auto *control = Form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    const int past = DrawnPastWidth(control);
    QVERIFY2(past == 0, qPrintable(Describe(control, control->width() + past, control->width(),
                                            "drawn width")));
}

// A box of height 21 shows a whole line of its font with the style's frame.
void TestFonts::editBoxesHoldALineOfText()
{
    const QList<QLineEdit *> edits = {Form->Edit1, Form->Edit2, Form->Edit3,
                                      Form->Edit4, Form->Edit5, Form->Edit6};
    for (QLineEdit *edit : edits) {
        QVERIFY2(
            edit->minimumSizeHint().height() <= edit->height(),
            qPrintable(Describe(edit, edit->minimumSizeHint().height(), edit->height(), "height")));
    }
}

void TestFonts::otherWindowsTakeTheWindowFont_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"save dialog", "save dialog's labels", "open dialog", "message box",
                             "tooltip", "edit box menu"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// A window of its own does not inherit its parent's font: the program's font is the
// application's, so that dialogs, message boxes, tooltips and menus show it too.
void TestFonts::otherWindowsTakeTheWindowFont()
{
    QFETCH(QString, what);
    QFont font;
    if (what.startsWith(QLatin1String("save dialog"))) {
        Form->Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
            const auto *label = dialog->findChild<QLabel *>();
            font = what.endsWith(QLatin1String("labels")) && label ? label->font() : dialog->font();
            return false;
        };
        QTest::mouseClick(Form->Button2, Qt::LeftButton);
    } else if (what == QLatin1String("open dialog")) {
        Form->Files->ExecuteOpenDialog = [&](QFileDialog *dialog) {
            font = dialog->font();
            return false;
        };
        Form->Files->OpenWithDialog();
    } else if (what == QLatin1String("message box")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ZIR eruvu"), QStringLiteral("x"),
                        QMessageBox::Ok, Form);
        font = box.font();
    } else if (what == QLatin1String("tooltip")) {
        font = QApplication::font("QTipLabel");
    } else {
        std::unique_ptr<QMenu> menu(Form->Edit1->createStandardContextMenu());
        font = menu->font();
    }
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 11);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
