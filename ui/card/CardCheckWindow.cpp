#include "CardCheckWindow.h"

#include "CardCheckRun.h"
#include "CardReportModel.h"
#include "FileName.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The report is filled in turns of the event loop that each take at most this long, so that the
// window answers at once however many entries are still to come.
constexpr int FillMsPerTurn = 10;
constexpr int PumpIntervalMs = 40;
constexpr size_t MenusPerBatch = 64;

} // namespace

TCardCheckWindow::TCardCheckWindow(QWidget *parent)
    : QDialog(parent), Report(new QListView(this)), Lines(new TCardReportModel(this)),
      Summary(new QLabel(this)), StopButton(new QPushButton(tr("Stop"), this))
{
    setObjectName(QStringLiteral("CardCheckWindow"));
    setWindowTitle(tr("Check card"));
    Summary->setTextFormat(Qt::PlainText);
    Summary->setWordWrap(true);
    Report->setObjectName(QStringLiteral("CardReport"));
    Report->setModel(Lines);
    // All lines are one line high, which spares the view measuring each of a long report; a
    // line longer than the window is cut in its middle and shown whole in its tooltip.
    Report->setUniformItemSizes(true);
    // The view lays out all its lines again after each addition; in batches, that work is spread
    // over the turns of the event loop instead of growing with the report in one of them.
    Report->setLayoutMode(QListView::Batched);
    Report->setBatchSize(2000);
    Report->setTextElideMode(Qt::ElideMiddle);
    Report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Report->setAccessibleName(tr("Card report"));
    StopButton->setObjectName(QStringLiteral("StopCheck"));
    StopButton->setEnabled(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(StopButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(StopButton, &QPushButton::clicked, this, &TCardCheckWindow::Stop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Report, 1);
    layout->addWidget(buttons);
    resize(560, 360);
    Pump.setInterval(PumpIntervalMs);
    connect(&Pump, &QTimer::timeout, this, &TCardCheckWindow::ShowSome);
    connect(&Watcher, &QFutureWatcherBase::finished, this, &TCardCheckWindow::ShowSome);
    connect(Report, &QListView::activated, this, &TCardCheckWindow::Activate);
}

// The program may quit in the middle of a check: the walk is stopped and waited for here, which
// takes no longer than one menu or a few hundred names of a folder.
TCardCheckWindow::~TCardCheckWindow()
{
    Drop();
}

void TCardCheckWindow::Drop()
{
    Pump.stop();
    if (Run)
        Run->StopFlag = true;
    // A finished signal of the dropped walk that is still on its way finds no run, or the next
    // one, which it only fills a little early.
    Watcher.waitForFinished();
    Run.reset();
    StopButton->setEnabled(false);
    unsetCursor();
}

void TCardCheckWindow::Check(const TCard &card, const QString &menuFile)
{
    Drop();
    Lines->Clear();
    MenuName = PrintableFileName(QFileInfo(menuFile).fileName());
    Run = std::make_shared<TCardCheckRun>();
    ShowProgress();
    setCursor(Qt::BusyCursor);
    StopButton->setEnabled(true);
    // The worker holds the run too, so that a run dropped by the window ends in its own time.
    Watcher.setFuture(
        QtConcurrent::run([run = Run, card, menuFile] { run->Walk(card, menuFile); }));
    Pump.start();
}

void TCardCheckWindow::ShowNotMounted(const TCard &card)
{
    // An older check still running is dropped: its report must not follow.
    Drop();
    Lines->Clear();
    Summary->setText(tr("The card is not mounted, so nothing on it can be checked. %1.")
                         .arg(DescribeCardFolder(card)));
    emit Checked();
}

bool TCardCheckWindow::IsChecking() const
{
    return Run != nullptr;
}

int TCardCheckWindow::CheckedCount() const
{
    return Run ? Run->CheckedCount.load() : 0;
}

void TCardCheckWindow::Stop()
{
    if (Run)
        Run->StopFlag = true;
    StopButton->setEnabled(false);
}

// A report closed is done with: the walk stops and its entries go, with their memory. The
// window's own hiding when the main window is minimised is no closing.
void TCardCheckWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    Drop();
    Lines->Clear();
    Summary->clear();
}

void TCardCheckWindow::ShowSome()
{
    if (!Run)
        return;
    QElapsedTimer turn;
    turn.start();
    const bool wasEmpty = Lines->rowCount() == 0;
    while (turn.elapsed() < FillMsPerTurn) {
        const std::vector<TMenuCheck> batch = Run->Take(MenusPerBatch);
        if (batch.empty())
            break;
        Lines->Append(batch);
    }
    if (wasEmpty && Lines->rowCount() > 0)
        Report->setCurrentIndex(Lines->index(0));
    if (Watcher.isFinished() && !Run->HasWaiting())
        Finish();
    else
        ShowProgress();
}

void TCardCheckWindow::ShowProgress()
{
    Summary->setText(tr("Checking %1 and the menus below it on the card: %Ln menu(s) checked…", "",
                        Run->CheckedCount.load())
                         .arg(MenuName));
}

void TCardCheckWindow::Finish()
{
    const int checked = Run->CheckedCount.load();
    const int problems = Run->ProblemCount.load();
    const bool stopped = Run->StopFlag.load();
    Pump.stop();
    Run.reset();
    StopButton->setEnabled(false);
    unsetCursor();
    QString summary;
    if (stopped)
        summary = tr("Stopped after %Ln menu(s); the menus below them were not all checked.", "",
                     checked);
    else if (problems == 0)
        summary = tr("No problems found in %Ln menu(s).", "", checked);
    else
        summary = tr("Problems found in %1 of %Ln menu(s).", "", checked)
                      .arg(QLocale().toString(problems));
    if (Lines->rowCount() > 0)
        summary = tr("%1 Activate an entry to open its menu.", "the check's summary, then a hint")
                      .arg(summary);
    Summary->setText(summary);
    emit Checked();
}

void TCardCheckWindow::Activate(const QModelIndex &index)
{
    const QString file = Lines->FileOf(index.row());
    if (!file.isEmpty())
        emit OpenRequested(file);
}
