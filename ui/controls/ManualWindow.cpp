#include "ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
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
    resize(720, 640);
    for (const QString &folder : folders) {
        const QString fileName = QDir(folder).filePath(ManualName);
        if (QFileInfo(fileName).isFile()) {
            ShowManual(fileName);
            return;
        }
    }
    ShowMissing(folders);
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
