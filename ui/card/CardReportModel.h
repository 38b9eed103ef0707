#pragma once

#include "CardCheck.h"

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

// The lines of a card check's report, for a list view: for each menu with something to tell a
// heading, then one indented line for each finding. A list rather than a tree, because a view of a
// tree lays out all its rows again whenever rows are added at its end, which for a report of
// 100,000 lines would freeze the window each time; a list of rows of one height does that in
// little more than a pass over an array. Rows are added in batches, each with one insertion.
class TCardReportModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void Append(const std::vector<TMenuCheck> &checks);
    // Lets go of every line and its memory.
    void Clear();

    // The menu file a line belongs to.
    QString FileOf(int row) const;
    bool IsHeading(int row) const;
    int MenuCount() const { return int(Files.size()); }
    // The report as text, a finding's line indented by two spaces under its menu.
    QStringList Lines() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct TLine
    {
        QString Text;
        int Menu; // in Files; negative for the heading of the menu -Menu - 1
    };

    std::vector<TLine> Rows;
    std::vector<QString> Files;
};
