// Texts that come from a menu file, a file's name or a card folder's name look like markup on
// purpose: each place that shows them (tile tooltips and accessible names, the background tick's
// and the card pickers' tooltips, the error box, the question about unsaved changes) shows the
// very characters, and nothing that the markup names is ever opened. The markup names a FIFO in
// the working folder: a rich-text label would block on opening it, and a watcher thread that
// sees a reader on it ends the wait, so the test fails instead of hanging. A dropped name that
// is not UTF-8 opens that very file.

#include "FixtureFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include "ErrorReport.h"
#include "TImage.h"

#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace WindowTest;

namespace {

const char Fifo[] = "f";

// Watches the FIFO from another thread: opening its writing end succeeds only while someone has
// it open for reading, and lets such a reader go on at once.
class TFifoWatch
{
public:
    TFifoWatch()
        : Thread([this] {
              while (!Stop) {
                  const int fd = ::open(Fifo, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      Seen = true;
                      ::close(fd);
                  }
                  std::this_thread::yield();
              }
          })
    {
    }
    ~TFifoWatch()
    {
        Stop = true;
        Thread.join();
    }
    bool Opened() const { return Seen; }

private:
    std::atomic<bool> Stop{false};
    std::atomic<bool> Seen{false};
    std::thread Thread;
};

// Shows the widget's tooltip as hovering does and gives the characters that it shows.
QString ShowTip(QWidget *widget)
{
    QLabel *tip = ShowToolTip(widget);
    if (!tip)
        return QStringLiteral("(no tooltip shown)");
    // Rendering is where a picture would be loaded.
    tip->grab();
    return ShownText(tip);
}

QByteArray MenuWith(const QByteArray &path, const QByteArray &name)
{
    QByteArray bytes(372, '\0');
    bytes[3] = 1; // slot 1: FXE
    bytes.replace(12, path.size(), path);
    bytes.replace(300, name.size(), name);
    return bytes;
}

} // namespace

class TestHostileText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuTextsShowAsTheyAre_data();
    void menuTextsShowAsTheyAre();
    void fileNamesShowAsTheyAre_data();
    void fileNamesShowAsTheyAre();
    void cardFolderNamesShowAsTheyAre();
    void controlAndBidiCharactersShowAsEscapes_data();
    void controlAndBidiCharactersShowAsEscapes();
    void droppedNameThatIsNotUtf8Opens();

private:
    std::unique_ptr<QTemporaryDir> Dir;
    QString OldWorkingFolder;
    std::unique_ptr<TForm1> Form;
};

void TestHostileText::initTestCase()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    OldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Dir->path()));
    QCOMPARE(::mkfifo(Fifo, 0600), 0);
}

void TestHostileText::cleanupTestCase()
{
    QDir::setCurrent(OldWorkingFolder);
    Dir.reset();
}

void TestHostileText::init()
{
    Form = ShowForm();
}

void TestHostileText::cleanup()
{
    CloseForm(Form);
}

void TestHostileText::menuTextsShowAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("picture") << QByteArray("gp:\\<img src=f>") << QByteArray("<img>");
    QTest::newRow("table background")
        << QByteArray("gp:\\<table background=f>") << QByteArray("<b>x</b>");
    QTest::newRow("link") << QByteArray("gp:\\<a href=f>x</a>") << QByteArray("<a>");
    QTest::newRow("style") << QByteArray("gp:\\<style>p{}</style><p>x") << QByteArray("<i>y</i>");
    QTest::newRow("entities") << QByteArray("gp:\\&lt;img src=f&gt;&amp;") << QByteArray("&amp;");
    QTest::newRow("qt tag") << QByteArray("<qt><img src=f>") << QByteArray("<qt>x");
}

void TestHostileText::menuTextsShowAsTheyAre()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    const QString file = Dir->filePath(QStringLiteral("hostile.rbm"));
    QVERIFY(WriteFile(file, MenuWith(path, name)));

    TFifoWatch watch;
    Form->Files->Open(file);
    const QString tip = ShowTip(Form->Image1);
    const QString accessible =
        Form->Image1->accessibleName() + u' ' + Form->Image1->accessibleDescription();

    QVERIFY2(!watch.Opened(), "the FIFO named by the menu was opened");
    QVERIFY2(tip.contains(QString::fromLatin1(path)), qPrintable(tip));
    QVERIFY2(tip.contains(QString::fromLatin1(name)), qPrintable(tip));
    QVERIFY2(accessible.contains(QString::fromLatin1(path)), qPrintable(accessible));
    QVERIFY(Form->isVisible());
}

void TestHostileText::fileNamesShowAsTheyAre_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::newRow("picture") << "<img src=f>.rbm";
    QTest::newRow("bold") << "<b>bold.rbm";
    QTest::newRow("entities") << "&lt;b&gt;.rbm";
}

// An empty file of that name fails to open, and the error box names it; a menu of that name,
// changed and then left, is named in the question.
void TestHostileText::fileNamesShowAsTheyAre()
{
    QFETCH(QString, fileName);
    const QString file = Dir->filePath(fileName);
    QVERIFY(WriteFile(file, {}));

    TFifoWatch watch;
    QList<TSeenBox> boxes = WatchMessageBoxes([&] { Guarded([&] { Form->Files->Open(file); })(); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().Shown.contains(QStringLiteral("\"%1\"").arg(file)),
             qPrintable(boxes.first().Shown));

    QVERIFY(WriteFile(file, MenuWith("gp:\\a.fxe", "A")));
    Form->Files->Open(file);
    Click(Form->Image2);
    Click(Form->Image11);
    Click(Form->Button1); // Change: slot 2 now differs from the file
    boxes = WatchMessageBoxes([&] { Form->close(); }, QMessageBox::Cancel);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().Shown.contains(fileName), qPrintable(boxes.first().Shown));

    QVERIFY2(!watch.Opened(), "the FIFO named by the file name was opened");
    QVERIFY(Form->isVisible());
}

void TestHostileText::cardFolderNamesShowAsTheyAre()
{
    const QString folder = Dir->filePath(QStringLiteral("<img src=f>"));
    QVERIFY(QDir().mkpath(folder));

    TFifoWatch watch;
    Form->Cards->SetCard(TCard(folder));
    Form->CheckBox2->setChecked(true); // the SMC option, which lets the background count
    Form->CheckBox3->setChecked(true);
    Form->Cards->SetCard(TCard(folder)); // the background tick's tooltip names the card now
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY2(!Form->CheckBox3->toolTip().isEmpty(), "no tooltip on the background tick");
    const QString tickTip = ShowTip(Form->CheckBox3);
    QToolButton *picker = nullptr;
    for (QToolButton *button : Form->findChildren<QToolButton *>()) {
        if (button->toolTip().contains(QStringLiteral("on the card")))
            picker = button;
    }
    QVERIFY(picker);
    const QString pickerTip = ShowTip(picker);

    QVERIFY2(!watch.Opened(), "the FIFO named by the card's folder was opened");
    QVERIFY2(tickTip.contains(QStringLiteral("<img src=f>")), qPrintable(tickTip));
    QVERIFY2(pickerTip.contains(QStringLiteral("<img src=f>")), qPrintable(pickerTip));
}

void TestHostileText::controlAndBidiCharactersShowAsEscapes_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("escaped");

    // Shown raw, the right-to-left override would make "card\u202etxt.exe" read "cardexe.txt".
    QTest::newRow("bidi override")
        << QStringLiteral("card\u202etxt.exe") << QStringLiteral("card\\u202etxt.exe");
    // ESC and BEL would reach a screen reader's speech or a terminal as they are.
    QTest::newRow("escape and bell") << QStringLiteral("c\x1b[31m\x07"
                                                       "d")
                                     << QStringLiteral("c\\x1b[31m\\x07d");
}

// A card folder and a menu file named with such characters: the tile's tooltip and accessible
// name, which tell where gp:\ is, and the question that names the menu file show every one of
// them as its escape, as the card line does.
void TestHostileText::controlAndBidiCharactersShowAsEscapes()
{
    QFETCH(QString, raw);
    QFETCH(QString, escaped);
    const QString folder = Dir->filePath(raw);
    QVERIFY(QDir().mkpath(folder));
    const QString file = Dir->filePath(raw + QStringLiteral(".rbm"));
    QVERIFY(WriteFile(file, MenuWith("gp:\\a\x1b.fxe", "A\x07")));

    Form->Files->Open(file);
    Form->Cards->SetCard(TCard(folder));
    QVERIFY(WaitForCardMarks(*Form));
    Click(Form->Image2);
    Click(Form->Image11);
    Click(Form->Button1); // Change: the menu differs from its file, so closing asks
    const QString tip = Form->Image1->toolTip();
    // The short name, then the description with the path and where gp:\ is.
    const QString accessible =
        Form->Image1->accessibleName() + u' ' + Form->Image1->accessibleDescription();
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { Form->close(); }, QMessageBox::Cancel);
    QCOMPARE(boxes.size(), 1);

    const auto hidden = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) {
            return (c.category() == QChar::Other_Control && c != u'\n') ||
                   c.category() == QChar::Other_Format;
        });
    };
    for (const QString &text : {tip, accessible, boxes.first().Shown}) {
        QVERIFY2(!hidden(text), qPrintable(text.toUtf8().toPercentEncoding(" /:\\,.")));
    }
    QVERIFY2(tip.contains(QStringLiteral("stands for ") + Dir->path() + u'/' + escaped),
             qPrintable(QString(tip).replace(u'\n', QStringLiteral(" | "))));
    QVERIFY2(accessible.contains(Dir->path() + u'/' + escaped), qPrintable(accessible));
    QVERIFY2(tip.contains(QStringLiteral("gp:\\a\\x1b.fxe, named A\\x07")), qPrintable(tip));
    QVERIFY2(boxes.first().Shown.contains(escaped + QStringLiteral(".rbm")),
             qPrintable(boxes.first().Shown));
}

// A file manager sends a name that is not UTF-8 as percent escapes of its bytes; the window opens
// that very file, as the command line would.
void TestHostileText::droppedNameThatIsNotUtf8Opens()
{
    const QByteArray native = QFile::encodeName(Dir->path()) + "/bad\xff.rbm";
    const QByteArray menu = MenuWith("gp:\\bad.fxe", "BAD");
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const bool written = ::write(fd, menu.constData(), size_t(menu.size())) == menu.size();
    ::close(fd);
    const auto remove = qScopeGuard([&native] { ::unlink(native.constData()); });
    QVERIFY(written);

    QMimeData data;
    data.setUrls(
        {QUrl(QStringLiteral("file://") + QString::fromLatin1(native.toPercentEncoding("/")))});
    const QPoint at = Form->Label5->rect().center();
    const TMenuSlot expected{skFxe, "gp:\\bad.fxe", "BAD"};
    bool opened = false;
    // A name that cannot be opened would show the error box, which is closed and recorded here.
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Label5, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Label5, &drop);
        opened = drop.isAccepted() &&
                 QTest::qWaitFor([&] { return Form->Menu().Slots[1] == expected; }, 10000);
    });

    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).Text));
    QVERIFY(opened);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestHostileText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostiletext.moc"
