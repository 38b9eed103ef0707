// Every message box of the program fits on the screen, whatever its message holds: the drop of
// 10,000 files that did not fit, a path of 100,000 characters, a long run of words. What the box
// leaves out is behind its "Show Details" button, the whole message as it was given.

#include "ProgramMessage.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Each row of the data table gives one message, the pieces its box must show and whether the box
// must cut it. The test function runs once for every row.
class TestMessageSize : public QObject
{
    Q_OBJECT

private slots:
    void boxFitsOnTheScreen_data();
    void boxFitsOnTheScreen();

private:
    // Parent of each box, never shown itself. A widget may be a member here because QTEST_MAIN
    // creates the application before the test object.
    QWidget Window;
};

namespace {

// Gives the heading, an empty line and then the numbered lines, with no line break at the end. The
// number is padded to five digits, so 7 becomes 00007 and 9999 becomes 09999, and all lines of a
// row are equally long.
QString Lines(const QString &heading, int count, const QString &line)
{
    QString text = heading + QStringLiteral("\n");
    for (int i = 0; i < count; ++i)
        text += u'\n' + line.arg(i, 5, 10, QLatin1Char('0'));
    return text;
}

} // namespace

void TestMessageSize::boxFitsOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown"); // pieces of what the box shows
    QTest::addColumn<bool>("details");      // whether the box keeps the whole text behind a button

    const QString sentence = QStringLiteral(
        "\"/media/card/gpmm/readme%1.txt\" is not a file that a slot boots: only FXE "
        "programs (.fxe), BIN images (.bin) and menu files (.rbm) are taken.");
    // The box must list the first ten names, g00000 to g00009, and count the rest: 10000 - 10 =
    // 9990, with the digit grouping of the current locale.
    QTest::newRow("10,000 files that did not fit")
        << Lines(QStringLiteral("10000 file(s) did not fit."), 10000,
                 QStringLiteral("/media/card/gpmm/g%1.fxe"))
        << QStringList{"did not fit", "g00000.fxe", "g00009.fxe",
                       QStringLiteral("and %1 more").arg(QLocale().toString(9990))}
        << true;
    QTest::newRow("10,000 refusals, each a long sentence")
        << Lines(QStringLiteral("Nothing was dropped."), 10000, sentence)
        << QStringList{"Nothing was dropped", "readme00000.txt", "more"} << true;
    // One run without a space to wrap at. The box must keep both ends and put an ellipsis (U+2026)
    // where it cuts.
    QTest::newRow("a path of 100,000 characters")
        << QStringLiteral("\"/%1/game.fxe\" does not exist.").arg(QString(100000, u'a'))
        << QStringList{"\"/aaa", QString(QChar(0x2026)), "aaa/game.fxe\" does not exist."} << true;
    QTest::newRow("100,000 characters of words")
        << QStringLiteral("word ").repeated(20000) << QStringList{"word word", "word"} << true;
    QTest::newRow("twelve lines of 5,000 characters")
        << Lines(QStringLiteral("Lines:"), 11, QStringLiteral("%1 ") + QString(5000, u'x'))
        << QStringList{"Lines:", "00000 xxx"} << true;
    // Short enough to need no cut, so the box shows exactly this text and has no details.
    QTest::newRow("an ordinary message stays whole")
        << QStringLiteral(
               "2 file(s) did not fit: no empty slot was left for them.\n\ng6.bin\ng7.bin")
        << QStringList{"2 file(s) did not fit: no empty slot was left for them.\n\ng6.bin\ng7.bin"}
        << false;
}

void TestMessageSize::boxFitsOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(bool, details);

    const auto box = ProgramMessage(&Window, QMessageBox::Information, text);
    box->show();
    // The size of the window frame is only known once the window system has shown the box, so the
    // measuring waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->frameGeometry().width() <= screen.width() &&
                 box->frameGeometry().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                            .arg(box->frameGeometry().width())
                            .arg(box->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // The name Qt itself gives to the text label of a message box. The label must be plain text,
    // or a path holding "<" could be read as markup.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    for (const QString &piece : shown)
        QVERIFY2(box->text().contains(piece), qPrintable(box->text().left(2000)));
    QCOMPARE(box->detailedText(), details ? text : QString());
    // Holds both ways: a box with details must have shortened its text, and one without must show
    // all of it.
    QCOMPARE(box->text() == text, !details);
    box->close();
}

QTEST_MAIN(TestMessageSize)
#include "tst_messagesize.moc"
