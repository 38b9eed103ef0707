#pragma once

#include "CardCheck.h"

#include <QJsonObject>
#include <QString>
#include <vector>

// The reports of "rbmtool check --card": what the menus of a tree hold that does not hold on
// the card.

// One block for each menu with something to tell, separated by blank lines: the menu's file
// (for a sub-menu, the path it was reached by and from where), then one indented line for each
// finding, or the reason why a sub-menu could not be read. Menus given to check that could not
// be read are left out: they are reported as errors. Empty when all is well.
QString CardReportText(const std::vector<TMenuCheck> &checks);

// The line that ends a report with nothing wrong, "No problems found in 12 menus.", so that a
// good card is told as such; empty when something is wrong, which the report shows.
QString CardReportSummary(const std::vector<TMenuCheck> &checks);

// Every checked menu, with its findings, as one JSON object: {"card": ..., "menus": [...]}, the
// card's folder named as it was given.
QJsonObject CardReportJson(const QString &cardFolder, const std::vector<TMenuCheck> &checks);
