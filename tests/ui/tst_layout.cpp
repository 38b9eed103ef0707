// The main window as the user first sees it: every one of its 44 components with its class,
// name, place, size, caption, starting state and declared order, and the window itself, the save
// dialog's settings, the pictures in the picture controls and the empty document.

#include "MenuFiles.h"
#include "SaveDialog.h"
#include "TApplication.h"
#include "TImage.h"
#include "TilePictures.h"
#include "Unit1.h"
#include "WindowCentring.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// The components in the order in which TForm1 declares them.
const QStringList DeclaredOrder = {
    "Image1",       "Image2",       "Image3",       "Image4",       "Image5",       "Image6",
    "Image7",       "Image8",       "Image9",       "Edit1",        "RadioButton1", "Edit2",
    "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7",
    "RadioButton8", "Edit3",        "Edit4",        "Edit5",        "Edit6",        "CheckBox1",
    "Label1",       "Label2",       "Label3",       "Button1",      "Label4",       "CheckBox3",
    "Image10",      "Image11",      "Image12",      "Image13",      "Image14",      "Image15",
    "Image16",      "Image17",      "CheckBox2",    "Button2",      "Label5",       "Label6",
    "Label7",       "SaveDialog1"};

// The public members by their names, so that a row checks the member itself and not merely some
// child that happens to carry the name.
QHash<QString, QObject *> Members(const TForm1 &f)
{
    return {{"Image1", f.Image1},
            {"Image2", f.Image2},
            {"Image3", f.Image3},
            {"Image4", f.Image4},
            {"Image5", f.Image5},
            {"Image6", f.Image6},
            {"Image7", f.Image7},
            {"Image8", f.Image8},
            {"Image9", f.Image9},
            {"Edit1", f.Edit1},
            {"RadioButton1", f.RadioButton1},
            {"Edit2", f.Edit2},
            {"RadioButton2", f.RadioButton2},
            {"RadioButton3", f.RadioButton3},
            {"RadioButton4", f.RadioButton4},
            {"RadioButton5", f.RadioButton5},
            {"RadioButton6", f.RadioButton6},
            {"RadioButton7", f.RadioButton7},
            {"RadioButton8", f.RadioButton8},
            {"Edit3", f.Edit3},
            {"Edit4", f.Edit4},
            {"Edit5", f.Edit5},
            {"Edit6", f.Edit6},
            {"CheckBox1", f.CheckBox1},
            {"Label1", f.Label1},
            {"Label2", f.Label2},
            {"Label3", f.Label3},
            {"Button1", f.Button1},
            {"Label4", f.Label4},
            {"CheckBox3", f.CheckBox3},
            {"Image10", f.Image10},
            {"Image11", f.Image11},
            {"Image12", f.Image12},
            {"Image13", f.Image13},
            {"Image14", f.Image14},
            {"Image15", f.Image15},
            {"Image16", f.Image16},
            {"Image17", f.Image17},
            {"CheckBox2", f.CheckBox2},
            {"Button2", f.Button2},
            {"Label5", f.Label5},
            {"Label6", f.Label6},
            {"Label7", f.Label7},
            {"SaveDialog1", f.SaveDialog1}};
}

QString Exactly(const QString &text)
{
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(text));
}

// In the table, -1 stands for "the component has no such property" (or, for a label's size,
// "the size of its caption"); the dialog has no place on the window at all.
constexpr int None = -1;

void AddRow(const char *name, const char *className, QRect geometry, const QString &textPattern,
            bool enabled, bool visible, int checked, int maxLength, int transparent)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << geometry
                        << textPattern << enabled << visible << checked << maxLength << transparent;
}

void AddTile(const char *name, int left, int top, bool transparent, bool visible = true)
{
    AddRow(name, "TImage", QRect(left, top, 54, 54), QString(), true, visible, None, None,
           transparent);
}

void AddIcon(const char *name, int left, int top)
{
    AddRow(name, "TImage", QRect(left, top, 32, 32), QString(), true, true, None, None, false);
}

void AddEdit(const char *name, int left, int top, int width, int maxLength, const QString &text)
{
    AddRow(name, "QLineEdit", QRect(left, top, width, 21), Exactly(text), true, true, None,
           maxLength, None);
}

void AddOption(const char *name, int top, int width, const char *caption, bool checked,
               bool enabled = true)
{
    AddRow(name, "QRadioButton", QRect(328, top, width, 17), Exactly(caption), enabled, true,
           checked, None, None);
}

void AddCheck(const char *name, int left, int top, int width, const char *caption, bool enabled)
{
    AddRow(name, "QCheckBox", QRect(left, top, width, 17), Exactly(caption), enabled, true, false,
           None, None);
}

void AddLabel(const char *name, int left, int top, const QString &textPattern)
{
    AddRow(name, "QLabel", QRect(left, top, None, None), textPattern, true, true, None, None, None);
}

void AddButton(const char *name, int left, int top, const char *caption)
{
    AddRow(name, "QPushButton", QRect(left, top, 75, 25), Exactly(caption), true, true, None, None,
           None);
}

QString TextOf(const QObject *component)
{
    return component->property("text").toString();
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void components_data();
    void components();
    void childrenStandInDeclaredOrder();
    void window();
    void windowIconIsTheMainIcon();
    void centredWithoutWindowManager();
    void saveDialogSettings();
    void slotTilesAreCopiesOfTheHiddenMaster();
    void kindIcons_data();
    void kindIcons();
    void documentStartsEmptyWithSlotOneSelected();
    void noDefaultButton();

private:
    TForm1 *Form = nullptr;
};

void TestLayout::init()
{
    Form = new TForm1;
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
}

void TestLayout::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    delete Form;
    Form = nullptr;
}

void TestLayout::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("textPattern");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("transparent");

    // Slot tiles: the centre one starts in the selected, opaque look.
    AddTile("Image1", 96, 96, false);
    AddTile("Image2", 96, 8, true);
    AddTile("Image3", 32, 32, true);
    AddTile("Image4", 8, 96, true);
    AddTile("Image5", 32, 160, true);
    AddTile("Image6", 96, 184, true);
    AddTile("Image7", 160, 160, true);
    AddTile("Image8", 184, 96, true);
    AddTile("Image9", 160, 32, true);
    AddTile("Image17", 0, 216, false, false);

    AddIcon("Image15", 288, 144);
    AddIcon("Image16", 256, 168);
    AddIcon("Image12", 288, 192);
    AddIcon("Image13", 256, 216);
    AddIcon("Image11", 288, 240);
    AddIcon("Image10", 256, 264);
    AddIcon("Image14", 288, 288);

    AddOption("RadioButton6", 128, 65, "Nothing", true);
    AddOption("RadioButton1", 152, 65, "FXE from", false);
    AddOption("RadioButton2", 176, 65, "BIN from", false);
    AddOption("RadioButton8", 200, 73, "RBM from", false);
    AddOption("RadioButton3", 224, 65, "Euro Fw", false);
    AddOption("RadioButton4", 248, 65, "Pacrom", false);
    AddOption("RadioButton5", 272, 97, "Yafl / Wind-ups", false);
    AddOption("RadioButton7", 296, 65, "Explorer", false, false);

    AddEdit("Edit1", 400, 148, 121, 32, "gp:\\gpmm\\");
    AddEdit("Edit2", 400, 172, 121, 32, "gp:\\");
    AddEdit("Edit3", 400, 196, 121, 32, "gp:\\");
    AddEdit("Edit4", 568, 148, 73, 8, "");
    AddEdit("Edit5", 568, 172, 73, 8, "");
    AddEdit("Edit6", 568, 196, 73, 8, "");
    AddLabel("Label1", 528, 152, Exactly("Name :"));
    AddLabel("Label2", 528, 176, Exactly("Name :"));
    AddLabel("Label3", 528, 200, Exactly("Name :"));

    AddLabel("Label4", 320, 8, Exactly("General options"));
    AddCheck("CheckBox2", 320, 24, 249, "Initialize the SMC on boot (slow down the boot)", true);
    AddCheck("CheckBox1", 336, 48, 129, "Load icons from FXEs", false);
    AddCheck("CheckBox3", 336, 72, 209, "Load gp:\\gpetc\\boot.gif as background", false);

    AddButton("Button2", 80, 320, "Save as");
    AddButton("Button1", 344, 320, "Change");

    // Product lines; the author line and the web address are ours to word.
    AddLabel("Label5", 8, 264, Exactly("ZIR eruvu v1.0"));
    AddLabel("Label6", 8, 280, QStringLiteral("^\\S.*\\b(19|20)\\d\\d\\b.*$"));
    AddLabel("Label7", 8, 296,
             QStringLiteral("^(https?://)?[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(/\\S*)?$"));

    AddRow("SaveDialog1", "TSaveDialog", QRect(None, None, None, None), QString(), true, false,
           None, None, None);
}

void TestLayout::components()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, textPattern);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, checked);
    QFETCH(int, maxLength);
    QFETCH(int, transparent);

    QObject *component = Members(*Form).value(name);
    QVERIFY(component);
    QCOMPARE(component->objectName(), name);
    QCOMPARE(QString::fromLatin1(component->metaObject()->className()), className);
    QCOMPARE(component->parent(), static_cast<QObject *>(Form));

    auto *widget = qobject_cast<QWidget *>(component);
    QVERIFY(widget);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->isVisible(), visible);

    if (geometry.left() != None) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        if (geometry.width() != None) {
            QCOMPARE(widget->size(), geometry.size());
        } else {
            // A label takes the size of its caption in its font.
            const QFontMetrics metrics(widget->font());
            const QString caption = TextOf(widget);
            QVERIFY2(widget->width() >= metrics.horizontalAdvance(caption),
                     qPrintable(QStringLiteral("width %1 < caption %2")
                                    .arg(widget->width())
                                    .arg(metrics.horizontalAdvance(caption))));
            QVERIFY2(widget->height() >= metrics.height(),
                     qPrintable(QStringLiteral("height %1 < caption %2")
                                    .arg(widget->height())
                                    .arg(metrics.height())));
        }
    }

    if (!textPattern.isEmpty()) {
        const QString text = TextOf(widget);
        QVERIFY2(QRegularExpression(textPattern).match(text).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" does not match %2").arg(text, textPattern)));
    }

    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && checked != None) {
        QVERIFY(button->isCheckable());
        QCOMPARE(button->isChecked(), bool(checked));
    }

    if (maxLength != None)
        QCOMPARE(qobject_cast<QLineEdit *>(widget)->maxLength(), maxLength);

    if (transparent != None)
        QCOMPARE(qobject_cast<TImage *>(widget)->Transparent(), bool(transparent));
}

// Only widgets count as components; any helper object that Qt or the window hangs on the form
// (a layout, a validator, a timer) is left out of the comparison.
void TestLayout::childrenStandInDeclaredOrder()
{
    QStringList children;
    for (QObject *child : Form->children()) {
        if (child->isWidgetType())
            children << child->objectName();
    }
    // The 44 first, in their order; after them only what the window adds in its free areas:
    // the line that shows the card in use, and the command menu's button in the top-right
    // corner.
    QCOMPARE(children.mid(0, 44), DeclaredOrder);
    QCOMPARE(children.mid(44),
             (QStringList{QStringLiteral("CardLine"), QStringLiteral("CommandButton")}));
    QCOMPARE(Members(*Form).size(), 44);
}

void TestLayout::window()
{
    QVERIFY(Form->isWindow());
    QCOMPARE(Form->windowTitle(), QStringLiteral("ZIR eruvu"));
    QCOMPARE(Form->size(), QSize(651, 355));
    QCOMPARE(Form->minimumSize(), QSize(651, 355));
    QCOMPARE(Form->maximumSize(), QSize(651, 355));

    const Qt::WindowFlags flags = Form->windowFlags();
    // An ordinary window: a tool window would not end the program when it closes.
    QCOMPARE(Form->windowType(), Qt::Window);
    QVERIFY(Form->testAttribute(Qt::WA_QuitOnClose));
    // Without the customise hint the window manager adds its usual buttons regardless.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// The window shows the main icon, drawn from MainIcon.ico by the build, pixel for pixel.
void TestLayout::windowIconIsTheMainIcon()
{
    const QImage expected =
        QImage(QStringLiteral(":/pictures/MainIcon.ico")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.size(), QSize(32, 32));
    for (const QIcon &icon : {QApplication::windowIcon(), Form->windowIcon()}) {
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
}

// Offscreen there is no window manager, but the platform frames the window at once (with a thin
// frame): the framed window ends up in the middle, and then nothing waits any more.
void TestLayout::centredWithoutWindowManager()
{
    const auto *centring = Form->findChild<TWindowCentring *>();
    QVERIFY(centring);
    QTRY_VERIFY(!centring->Waiting());
    const QRect desktop = Form->screen()->virtualGeometry();
    const QRect frame = Form->windowHandle()->frameGeometry();
    QCOMPARE(frame.topLeft(), desktop.topLeft() + QPoint((desktop.width() - frame.width()) / 2,
                                                         (desktop.height() - frame.height()) / 2));
    QCOMPARE(Form->windowHandle()->geometry().size(), QSize(651, 355));
}

// The component holds its settings from the start; the Qt dialog that shows them is made at the
// first "Save as", takes them over, and serves every later one.
void TestLayout::saveDialogSettings()
{
    TSaveDialog *component = Form->SaveDialog1;
    const QStringList types = {QStringLiteral("RBM file (*.rbm)"),
                               QStringLiteral("All files (*.*)")};
    QCOMPARE(component->Filter, types);
    QCOMPARE(component->DefaultExt, QStringLiteral("rbm"));
    QVERIFY(component->Options.testFlag(QFileDialog::DontConfirmOverwrite));
    QVERIFY(component->FileName.isEmpty());
    QVERIFY(!component->Dialog());
    QVERIFY(Form->findChildren<QFileDialog *>().isEmpty());

    QList<QFileDialog *> shown;
    QList<bool> visible;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
        shown.append(dialog);
        visible.append(dialog->isVisible());
        return false;
    };
    for (int run = 0; run < 2; ++run)
        QTest::mouseClick(Form->Button2, Qt::LeftButton);
    QCOMPARE(shown.size(), 2);
    QFileDialog *dialog = shown.at(0);
    QVERIFY(dialog);
    QCOMPARE(shown.at(1), dialog);
    QCOMPARE(component->Dialog(), dialog);
    QCOMPARE(Form->findChildren<QFileDialog *>(), QList<QFileDialog *>{dialog});
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(Form));

    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters(), types);
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("RBM file (*.rbm)"));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("rbm"));
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QVERIFY(!dialog->testOption(QFileDialog::ReadOnly));
    QCOMPARE(visible, QList<bool>({false, false}));
    QVERIFY(!dialog->isVisible());
}

void TestLayout::slotTilesAreCopiesOfTheHiddenMaster()
{
    const QImage master = Form->Image17->Picture();
    QCOMPARE(master.size(), QSize(54, 54));
    QCOMPARE(master, LoadBlankTile());
    const QList<TImage *> tiles = {Form->Image1, Form->Image2, Form->Image3,
                                   Form->Image4, Form->Image5, Form->Image6,
                                   Form->Image7, Form->Image8, Form->Image9};
    for (TImage *tile : tiles)
        QVERIFY2(tile->Picture() == master, qPrintable(tile->objectName()));
    // Each a copy of its own: drawing into one tile reaches neither the master nor another tile
    // (they may share the master's pixels until then, as QImage copies on the first write).
    const QImage blank = LoadBlankTile();
    for (int n = 0; n < tiles.size(); ++n) {
        tiles[n]->Canvas().setPixel(n, 0, qRgb(255, 0, n));
        QCOMPARE(tiles[n]->Picture().pixel(n, 0), qRgb(255, 0, n));
        QVERIFY(tiles[n]->Picture() != blank);
        QCOMPARE(Form->Image17->Picture(), blank);
        QCOMPARE(master, blank);
        for (int other = n + 1; other < tiles.size(); ++other)
            QVERIFY2(tiles[other]->Picture() == blank, qPrintable(tiles[other]->objectName()));
    }
}

void TestLayout::kindIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("Image15 FXE") << "Image15" << int(skFxe);
    QTest::newRow("Image16 BIN") << "Image16" << int(skBin);
    QTest::newRow("Image12 menu") << "Image12" << int(skMenu);
    QTest::newRow("Image13 Euro Fw") << "Image13" << int(skEuroFw);
    QTest::newRow("Image11 Pacrom") << "Image11" << int(skPacrom);
    QTest::newRow("Image10 Yafl") << "Image10" << int(skYafl);
    QTest::newRow("Image14 Explorer") << "Image14" << int(skExplorer);
}

// An icon control takes its picture's size.
void TestLayout::kindIcons()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    auto *icon = qobject_cast<TImage *>(Members(*Form).value(name));
    QVERIFY(icon);
    QCOMPARE(icon->Picture().size(), QSize(32, 32));
    QCOMPARE(icon->size(), icon->Picture().size());
    QCOMPARE(icon->Picture(), LoadKindIcon(TSlotKind(kind)));
}

void TestLayout::documentStartsEmptyWithSlotOneSelected()
{
    const TBootMenu &menu = Form->Menu();
    QCOMPARE(menu.SelectedSlot(), 1);
    QVERIFY(!menu.InitSmcOnBoot);
    QVERIFY(!menu.LoadFxeIcons);
    QVERIFY(!menu.LoadBootGif);
    for (int n = 1; n <= SlotCount; ++n) {
        QCOMPARE(int(menu.Slots[n].Kind), int(skNothing));
        QVERIFY(menu.Slots[n].Path.isEmpty());
        QVERIFY(menu.Slots[n].Name.isEmpty());
    }
}

void TestLayout::noDefaultButton()
{
    QVERIFY(!Form->Button1->isDefault());
    QVERIFY(!Form->Button2->isDefault());
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
