// The reference of the start-up benchmark: the program's window built from plain Qt widgets, with
// the same kinds and number of widgets at the same places, with the same captions and box texts
// and in the same font, but no pictures, no dialogs and no handlers. What it costs to start is the
// floor that any Qt Widgets build of this window pays (fonts, the accessibility bus, the widgets
// themselves).

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class T>
T *Place(QWidget *parent, int left, int top, int width, int height, const char *text = nullptr)
{
    auto *widget = new T(parent);
    widget->setGeometry(left, top, width, height);
    if constexpr (!std::is_same_v<T, QWidget>) {
        if (text)
            widget->setText(QString::fromLatin1(text));
    }
    return widget;
}

void PlacePictures(QWidget *window)
{
    const int tiles[][2] = {{96, 96},  {96, 8},    {32, 32},  {8, 96},  {32, 160},
                            {96, 184}, {160, 160}, {184, 96}, {160, 32}};
    for (const auto &tile : tiles)
        Place<QWidget>(window, tile[0], tile[1], 54, 54);
    const int icons[][2] = {{256, 264}, {288, 240}, {288, 192}, {256, 216},
                            {288, 288}, {288, 144}, {256, 168}};
    for (const auto &icon : icons)
        Place<QWidget>(window, icon[0], icon[1], 32, 32);
    Place<QWidget>(window, 0, 216, 54, 54)->hide();
}

void PlaceBoxes(QWidget *window)
{
    const struct
    {
        int Left, Top, Width, MaxLength;
        const char *Text;
    } boxes[] = {{400, 148, 121, 32, "gp:\\gpmm\\"},
                 {400, 172, 121, 32, "gp:\\"},
                 {400, 196, 121, 32, "gp:\\"},
                 {568, 148, 73, 8, ""},
                 {568, 172, 73, 8, ""},
                 {568, 196, 73, 8, ""}};
    for (const auto &box : boxes) {
        auto *edit = Place<QLineEdit>(window, box.Left, box.Top, box.Width, 21, box.Text);
        edit->setMaxLength(box.MaxLength);
    }
}

void PlaceButtons(QWidget *window)
{
    const struct
    {
        int Top, Width;
        const char *Caption;
    } options[] = {{152, 65, "FXE from"}, {176, 65, "BIN from"},        {224, 65, "Euro Fw"},
                   {248, 65, "Pacrom"},   {272, 97, "Yafl / Wind-ups"}, {128, 65, "Nothing"},
                   {296, 65, "Explorer"}, {200, 73, "RBM from"}};
    for (const auto &option : options)
        Place<QRadioButton>(window, 328, option.Top, option.Width, 17, option.Caption);
    Place<QCheckBox>(window, 336, 48, 129, 17, "Load icons from FXEs");
    Place<QCheckBox>(window, 336, 72, 209, 17, "Load gp:\\gpetc\\boot.gif as background");
    Place<QCheckBox>(window, 320, 24, 249, 17, "Initialize the SMC on boot (slow down the boot)");
    Place<QPushButton>(window, 344, 320, 75, 25, "Change");
    Place<QPushButton>(window, 80, 320, 75, 25, "Save as");
}

void PlaceLabels(QWidget *window)
{
    const struct
    {
        int Left, Top;
        const char *Caption;
    } labels[] = {{528, 152, "Name :"},       {528, 176, "Name :"},
                  {528, 200, "Name :"},       {320, 8, "General options"},
                  {8, 264, "ZIR eruvu v1.0"}, {8, 280, "(c) 2026 ZIR team"},
                  {8, 296, "www.example.org"}};
    for (const auto &label : labels)
        Place<QLabel>(window, label.Left, label.Top, 0, 13, label.Caption)->adjustSize();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("ZIR eruvu"));
    window.setFixedSize(651, 355);
    PlacePictures(&window);
    PlaceBoxes(&window);
    PlaceButtons(&window);
    PlaceLabels(&window);
    window.show();
    return application.exec();
}
