// A platform theme or a style may set the application's font after the program has set its own:
// qt6ct's theme sets its configured font once the event loop runs, and a style may set one when
// it polishes the application. The window's fixed sizes have room for its captions in the
// program's font only, so the program's font must hold, and no caption may be cut.

#include "CaptionTestSupport.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QProxyStyle>
#include <QRadioButton>
#include <QtTest>

namespace {

// A font much larger than the window has room for, as a user may choose in a theme's settings.
QFont LargeFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

// A style that sets the application's font when it polishes the application.
class TLargeFontStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void polish(QApplication *app) override
    {
        QProxyStyle::polish(app);
        QApplication::setFont(LargeFont());
    }
    using QProxyStyle::polish;
};

bool IsProgramFont(const QFont &font)
{
    const QFontInfo info(font);
    return info.family() == QLatin1String("Liberation Sans") && info.pixelSize() == 11;
}

} // namespace

class TestThemeFont : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programFontHolds_data();
    void programFontHolds();

private:
    TForm1 *Form = nullptr;
};

void TestThemeFont::init()
{
    Form = new TForm1;
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
}

void TestThemeFont::cleanup()
{
    delete Form;
    Form = nullptr;
}

void TestThemeFont::programFontHolds_data()
{
    QTest::addColumn<QString>("route");
    // The order in which qt6ct's theme applies its font once the event loop runs.
    QTest::newRow("theme sets the widgets' font") << "QApplication";
    QTest::newRow("theme sets the GUI font") << "QGuiApplication";
    QTest::newRow("style polishes the application") << "style";
}

void TestThemeFont::programFontHolds()
{
    QFETCH(QString, route);
    QVERIFY(IsProgramFont(QApplication::font()));
    bool set = false;
    if (route == QLatin1String("QApplication")) {
        QMetaObject::invokeMethod(
            qApp,
            [&set] {
                QApplication::setFont(LargeFont());
                set = true;
            },
            Qt::QueuedConnection);
    } else if (route == QLatin1String("QGuiApplication")) {
        QMetaObject::invokeMethod(
            qApp,
            [&set] {
                QGuiApplication::setFont(LargeFont());
                set = true;
            },
            Qt::QueuedConnection);
    } else {
        QApplication::setStyle(new TLargeFontStyle);
        set = true;
    }
    QTRY_VERIFY(set);

    QTRY_VERIFY2(IsProgramFont(QApplication::font()),
                 qPrintable(QFontInfo(QApplication::font()).family()));
    QVERIFY(IsProgramFont(Form->font()));
    QVERIFY(IsProgramFont(QApplication::font("QTipLabel")));
    for (QWidget *control : Form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        QVERIFY2(IsProgramFont(control->font()), qPrintable(control->objectName()));
        // A push button centres its caption and draws its frame over whatever width it has, so
        // only the captions that start at the left show a cut this way.
        if (qobject_cast<QLabel *>(control) || qobject_cast<QCheckBox *>(control) ||
            qobject_cast<QRadioButton *>(control)) {
            const int past = DrawnPastWidth(control);
            QVERIFY2(past == 0, qPrintable(QStringLiteral("%1 \"%2\" is cut by %3 px")
                                               .arg(control->objectName(),
                                                    control->property("text").toString())
                                               .arg(past)));
        }
    }
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestThemeFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_themefont.moc"
