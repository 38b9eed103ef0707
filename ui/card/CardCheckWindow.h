#pragma once

#include "Card.h"
#include "CardCheck.h"

#include <QDialog>
#include <QFutureWatcher>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// "Check card…": the report of the whole tree of menus below a menu file, the same entries that
// "rbmtool check --card" prints, as a tree: a menu with something to tell, under it what its
// slots lack on the card. Activating an entry opens its menu. The check runs on a worker thread,
// so a big card never freezes the window; the report shows when it is done.
class TCardCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TCardCheckWindow(QWidget *parent);

    // Starts the check of the menu file and the menus below it; an older check still running is
    // dropped.
    void Check(const TCard &card, const QString &menuFile);
    // A card that is not mounted holds nothing to check: the report says so, rather than call
    // every target missing.
    void ShowNotMounted(const TCard &card);
    bool IsChecking() const { return Watcher.isRunning(); }

    QTreeWidget *Report;
    QLabel *Summary;

signals:
    // The user activated an entry: the menu file it belongs to.
    void OpenRequested(const QString &menuFile);
    // The report of the last check is shown.
    void Checked();

private:
    void ShowReport();
    void Activate(QTreeWidgetItem *item);

    QFutureWatcher<std::vector<TMenuCheck>> Watcher;
};
