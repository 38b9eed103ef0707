// The manual's window: F1 opens the user manual, titled by its first heading, with its pictures
// found beside it; a second F1 brings the same window forward; where no manual is found, the
// window says so and names where it looked.

#include "ManualWindow.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

const QString SourceManual = QStringLiteral(ZIR_DOCS_DIR "/manual.md");

QString ReadManual()
{
    QFile file(SourceManual);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<TManualWindow *> OpenManuals()
{
    QList<TManualWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<TManualWindow *>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

QTextBrowser *TextOf(const TManualWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("ManualText"));
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private slots:
    void f1OpensTheManualWithItsTitle();
    void picturesOfTheManualAreFound_data();
    void picturesOfTheManualAreFound();
    void linksToSectionsLeadThere_data();
    void linksToSectionsLeadThere();
    void missingManualSaysWhereItLooked_data();
    void missingManualSaysWhereItLooked();
    void buildFolderFindsTheSourcesManual();
};

void TestManual::f1OpensTheManualWithItsTitle()
{
    const QString manual = ReadManual();
    QVERIFY2(manual.startsWith(QLatin1String("# ")), qPrintable(SourceManual));
    const QString title = manual.section(u'\n', 0, 0).mid(2).trimmed();
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(OpenManuals().isEmpty());
    QTest::keyClick(&form, Qt::Key_F1);
    QTRY_COMPARE(OpenManuals().size(), 1);
    TManualWindow *window = OpenManuals().constFirst();
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(QFileInfo(window->ShownFile()).canonicalFilePath(),
             QFileInfo(SourceManual).canonicalFilePath());
    // The text is the manual's, read as Markdown: its headings are no longer marked with '#'.
    const QString shown = TextOf(*window)->toPlainText();
    QVERIFY(shown.contains(QLatin1String("What a save guarantees")));
    QVERIFY(!shown.contains(QLatin1String("## ")));
    // F1 again brings the same window forward rather than opening another.
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(OpenManuals().size(), 1);
    QCOMPARE(OpenManuals().constFirst(), window);
}

void TestManual::picturesOfTheManualAreFound_data()
{
    QTest::addColumn<QString>("picture");
    const QRegularExpression link(QStringLiteral(R"(\]\((images/[^)]+\.png)\))"));
    const QString manual = ReadManual();
    for (auto match = link.globalMatch(manual); match.hasNext();) {
        const QString picture = match.next().captured(1);
        QTest::newRow(qPrintable(picture)) << picture;
    }
    QVERIFY2(manual.contains(QLatin1String("](images/")), "the manual shows no pictures");
}

// Each picture that the manual names is loaded from beside the manual, as the window shows it.
void TestManual::picturesOfTheManualAreFound()
{
    QFETCH(QString, picture);
    TManualWindow window({QStringLiteral(ZIR_DOCS_DIR)});
    const QVariant loaded = TextOf(window)->loadResource(QTextDocument::ImageResource, picture);
    QVERIFY2(loaded.isValid(), qPrintable(picture));
    QImage image;
    QVERIFY2(image.loadFromData(loaded.toByteArray()), qPrintable(picture));
}

void TestManual::linksToSectionsLeadThere_data()
{
    QTest::addColumn<QString>("anchor");
    const QRegularExpression link(QStringLiteral(R"(\]\(#([^)]+)\))"));
    QSet<QString> anchors;
    for (auto match = link.globalMatch(ReadManual()); match.hasNext();)
        anchors << match.next().captured(1);
    QVERIFY2(anchors.size() >= 5, "the manual links to few of its sections");
    for (const QString &anchor : std::as_const(anchors))
        QTest::newRow(qPrintable(anchor)) << anchor;
}

// Each link of the manual to one of its sections names a heading of the shown text, so that
// following it scrolls there.
void TestManual::linksToSectionsLeadThere()
{
    QFETCH(QString, anchor);
    TManualWindow window({QStringLiteral(ZIR_DOCS_DIR)});
    const QTextDocument *document = TextOf(window)->document();
    bool found = false;
    for (QTextBlock block = document->begin(); block.isValid() && !found; block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd() && !found; ++fragment)
            found = fragment.fragment().charFormat().anchorNames().contains(anchor);
    }
    QVERIFY2(found, qPrintable(anchor));
}

void TestManual::missingManualSaysWhereItLooked_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("empty folder") << QString();
    QTest::newRow("manual.md is a folder") << QStringLiteral("manual.md/");
    QTest::newRow("another file only") << QStringLiteral("README.md");
}

void TestManual::missingManualSaysWhereItLooked()
{
    QFETCH(QString, made);
    QTemporaryDir folder, other;
    QVERIFY(folder.isValid() && other.isValid());
    if (made.endsWith(u'/'))
        QVERIFY(QDir(folder.path()).mkpath(made));
    else if (!made.isEmpty())
        QVERIFY(QFile(folder.filePath(made)).open(QIODevice::WriteOnly));
    TManualWindow window({folder.path(), other.path()});
    QVERIFY(window.ShownFile().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("ZIR eruvu manual"));
    const QString text = TextOf(window)->toPlainText();
    QVERIFY2(text.contains(QLatin1String("manual was not found")), qPrintable(text));
    QVERIFY2(text.contains(QDir(folder.path()).filePath("manual.md")), qPrintable(text));
    QVERIFY2(text.contains(QDir(other.path()).filePath("manual.md")), qPrintable(text));
}

// Installed, the program looks beside its bin folder first; run from its build folder, it also
// finds the sources' manual.
void TestManual::buildFolderFindsTheSourcesManual()
{
    const QStringList folders = TManualWindow::DefaultFolders();
    QVERIFY(folders.size() >= 2);
    QCOMPARE(folders.constFirst(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/doc/zir-eruvu"));
    QVERIFY2(folders.contains(QStringLiteral(ZIR_DOCS_DIR)), qPrintable(folders.join(u',')));
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestManual test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_manual.moc"
