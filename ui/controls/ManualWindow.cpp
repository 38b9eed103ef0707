#include "ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString ManualName = QStringLiteral("manual.md");

// The first heading of the manual names it; the window takes it as its title.
QString FirstHeading(const QString &markdown)
{
    const QStringList lines = markdown.split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return {};
}

// The name a heading is linked by, as Markdown hosts make it: "What a save guarantees" is
// #what-a-save-guarantees.
QString AnchorOf(const QString &heading)
{
    static const QRegularExpression notInName(QStringLiteral("[^\\w\\- ]"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return heading.toLower().remove(notInName).replace(u' ', u'-');
}

// Qt's Markdown reader gives headings no anchors, so the manual's links to its own sections
// would lead nowhere: each heading is named as the links name it.
void NameHeadings(QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({AnchorOf(block.text())});
        cursor.mergeCharFormat(format);
    }
}

} // namespace

TManualWindow::TManualWindow(const QStringList &folders, QWidget *parent)
    : QWidget(parent, Qt::Window), Text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("ManualWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Text->setObjectName(QStringLiteral("ManualText"));
    // Links that leave the manual open in the desktop's browser, never inside this window.
    Text->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    resize(800, 700);
    for (const QString &folder : folders) {
        const QString fileName = QDir(folder).filePath(ManualName);
        if (QFileInfo(fileName).isFile()) {
            ShowManual(fileName);
            return;
        }
    }
    ShowMissing(folders);
}

TManualWindow *TManualWindow::ShowFor(QWidget *window)
{
    auto *manual = window->findChild<TManualWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!manual)
        manual = new TManualWindow(DefaultFolders(), window);
    manual->show();
    manual->raise();
    manual->activateWindow();
    return manual;
}

QStringList TManualWindow::DefaultFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders = {QDir::cleanPath(programFolder + "/../share/doc/zir-eruvu")};
#ifdef ZIR_SOURCE_DOCS_DIR
    // A build folder is known by CMake's cache beside the program; an installed program never
    // looks into the sources it was built from.
    if (QFileInfo::exists(programFolder + "/CMakeCache.txt"))
        folders << QStringLiteral(ZIR_SOURCE_DOCS_DIR);
#endif
    return folders;
}

void TManualWindow::ShowManual(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMissing({QFileInfo(fileName).path()});
        return;
    }
    const QString markdown = QString::fromUtf8(file.readAll());
    // Pictures are named relative to the manual, as in docs/images/.
    Text->setSearchPaths({QFileInfo(fileName).absolutePath()});
    Text->setMarkdown(markdown);
    NameHeadings(Text->document());
    const QString heading = FirstHeading(markdown);
    setWindowTitle(heading.isEmpty() ? tr("ZIR eruvu manual") : heading);
    Shown = fileName;
}

void TManualWindow::ShowMissing(const QStringList &folders)
{
    setWindowTitle(tr("ZIR eruvu manual"));
    QStringList shown;
    for (const QString &folder : folders)
        shown << QDir::toNativeSeparators(QDir(folder).filePath(ManualName));
    // Folder names are not markup: the message is plain text.
    Text->setPlainText(tr("The manual was not found. It is looked for as:\n\n%1\n\nThe manual "
                          "pages tell the essentials: man zir-eruvu, man rbmtool.")
                           .arg(shown.join(u'\n')));
}
