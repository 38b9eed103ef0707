#pragma once

#include "Card.h"
#include "CardCheck.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>
#include <memory>

class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class TCardCheckRun;
class TCardReportModel;

// "Check card…": the report of the whole tree of menus below a menu file, the same entries that
// "rbmtool check --card" prints: a menu with something to tell, under it what its slots lack on
// the card. Activating an entry opens its menu. The check runs on a worker thread
// and the report fills while it goes, a few entries at a time, so that neither a big card nor a
// long report freezes the window. Closing the report, or the program, stops the check.
class TCardCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TCardCheckWindow(QWidget *parent);
    ~TCardCheckWindow() override;

    // Starts the check of the menu file and the menus below it; an older check still running is
    // stopped and dropped.
    void Check(const TCard &card, const QString &menuFile);
    // A card that is not mounted holds nothing to check: the report says so, rather than call
    // every target missing.
    void ShowNotMounted(const TCard &card);
    // Until the last entry is shown, not only until the walk ends.
    bool IsChecking() const;
    // Stops the walk; what was checked stays in the report.
    void Stop();
    // How many menus the running check has read so far; 0 when none runs.
    int CheckedCount() const;

    QListView *Report;
    TCardReportModel *Lines;
    QLabel *Summary;
    QPushButton *StopButton;

signals:
    // The user activated an entry: the menu file it belongs to.
    void OpenRequested(const QString &menuFile);
    // The report of the last check is shown.
    void Checked();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void Drop();
    void ShowSome();
    void ShowProgress();
    void Finish();
    void Activate(const QModelIndex &index);

    std::shared_ptr<TCardCheckRun> Run;
    QFutureWatcher<void> Watcher;
    QTimer Pump;
    QString MenuName; // as shown while the check runs
};
