#include "CardCheckWindow.h"

#include "FileName.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int FileRole = Qt::UserRole;

// The block of one menu: its heading and, below it, why it could not be read and its findings.
QTreeWidgetItem *MenuItem(const TMenuCheck &check)
{
    auto *item = new QTreeWidgetItem({DescribeMenuCheck(check)});
    item->setData(0, FileRole, check.FileName);
    item->setToolTip(0, PrintableFileName(check.FileName));
    QStringList lines;
    if (!check.Unreadable.isEmpty())
        lines << PrintableFileName(check.Unreadable);
    for (const TCardFinding &finding : check.Findings)
        lines << DescribeFinding(finding);
    for (const QString &line : lines) {
        auto *child = new QTreeWidgetItem(item, {line});
        child->setData(0, FileRole, check.FileName);
    }
    return item;
}

} // namespace

TCardCheckWindow::TCardCheckWindow(QWidget *parent)
    : QDialog(parent), Report(new QTreeWidget(this)), Summary(new QLabel(this))
{
    setObjectName(QStringLiteral("CardCheckWindow"));
    setWindowTitle(tr("Check card"));
    Summary->setTextFormat(Qt::PlainText);
    Summary->setWordWrap(true);
    Report->setObjectName(QStringLiteral("CardReport"));
    Report->setHeaderHidden(true);
    Report->setColumnCount(1);
    Report->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Report->setAccessibleName(tr("Card report"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Report, 1);
    layout->addWidget(buttons);
    resize(560, 360);
    connect(&Watcher, &QFutureWatcherBase::finished, this, &TCardCheckWindow::ShowReport);
    connect(Report, &QTreeWidget::itemActivated, this, &TCardCheckWindow::Activate);
}

void TCardCheckWindow::Check(const TCard &card, const QString &menuFile)
{
    Report->clear();
    Summary->setText(tr("Checking %1 and the menus below it on the card…")
                         .arg(PrintableFileName(QFileInfo(menuFile).fileName())));
    setCursor(Qt::BusyCursor);
    Watcher.setFuture(
        QtConcurrent::run([card, menuFile] { return CheckMenuTree(card, QStringList{menuFile}); }));
}

void TCardCheckWindow::ShowNotMounted(const TCard &card)
{
    // An older check still running is dropped: its report must not follow.
    Watcher.setFuture(QFuture<std::vector<TMenuCheck>>());
    unsetCursor();
    Report->clear();
    Summary->setText(tr("The card is not mounted, so nothing on it can be checked. %1.")
                         .arg(DescribeCardFolder(card)));
    emit Checked();
}

void TCardCheckWindow::ShowReport()
{
    if (Watcher.future().resultCount() == 0)
        return; // dropped
    unsetCursor();
    const std::vector<TMenuCheck> checks = Watcher.result();
    int told = 0;
    for (const TMenuCheck &check : checks) {
        // A menu given to check that cannot be read is told here too: the window has no other
        // place for the error that rbmtool prints apart.
        if (!IsReported(check) && check.Unreadable.isEmpty())
            continue;
        Report->addTopLevelItem(MenuItem(check));
        ++told;
    }
    Report->expandAll();
    const int count = int(checks.size());
    Summary->setText(
        told == 0 ? tr("%n menu(s) checked: every target is on the card.", "", count)
                  : tr("%n menu(s) checked. Activate an entry to open its menu.", "", count));
    if (told > 0)
        Report->setCurrentItem(Report->topLevelItem(0));
    emit Checked();
}

void TCardCheckWindow::Activate(QTreeWidgetItem *item)
{
    const QString file = item ? item->data(0, FileRole).toString() : QString();
    if (!file.isEmpty())
        emit OpenRequested(file);
}
