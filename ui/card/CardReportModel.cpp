/*
 * Turns the results of menu checks into flat rows and answers a list view's questions about them.
 * Append keeps each menu's name in Files and ties its rows to it through the sign and value of
 * Menu, which FileOf reads back. Rows and Files grow together in Append and are emptied together
 * in Clear, so a row's Menu stays a valid way to its name.
 */
#include "CardReportModel.h"

#include "FileName.h"
#include "PlainTip.h"

namespace {

// Under its heading by indentation alone, as a list has no levels.
const QString FindingIndent = QStringLiteral("    ");

} // namespace

void TCardReportModel::Append(const std::vector<TMenuCheck> &checks)
{
    std::vector<TLine> lines;
    for (const TMenuCheck &check : checks) {
        const int menu = int(Files.size());
        Files.push_back(check.FileName);
        // The extra 1 keeps menu 0's heading negative: menus 0, 1 and 2 give -1, -2 and -3, and
        // FileOf turns -3 back into 2.
        lines.push_back({DescribeMenuCheck(check), -menu - 1});
        if (!check.Unreadable.isEmpty())
            lines.push_back({PrintableFileName(check.Unreadable), menu});
        for (const TCardFinding &finding : check.Findings)
            lines.push_back({DescribeFinding(finding), menu});
    }
    // Each check adds at least its heading, so this is an empty batch, whose last row would come
    // before its first.
    if (lines.empty())
        return;
    const int first = int(Rows.size());
    // The last row is inclusive: 3 lines after 10 rows are announced as 10 to 12.
    beginInsertRows({}, first, first + int(lines.size()) - 1);
    Rows.insert(Rows.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
    endInsertRows();
}

void TCardReportModel::Clear()
{
    beginResetModel();
    // Swapping with an empty vector gives up the capacity too, which clear() would keep.
    std::vector<TLine>().swap(Rows);
    std::vector<QString>().swap(Files);
    endResetModel();
}

QString TCardReportModel::FileOf(int row) const
{
    if (row < 0 || row >= int(Rows.size()))
        return {};
    const int menu = Rows[size_t(row)].Menu;
    return Files[size_t(menu < 0 ? -menu - 1 : menu)];
}

bool TCardReportModel::IsHeading(int row) const
{
    return row >= 0 && row < int(Rows.size()) && Rows[size_t(row)].Menu < 0;
}

QStringList TCardReportModel::Lines() const
{
    QStringList lines;
    for (const TLine &line : Rows)
        lines << (line.Menu < 0 ? line.Text : QStringLiteral("  ") + line.Text);
    return lines;
}

int TCardReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Rows.size());
}

QVariant TCardReportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(Rows.size()))
        return {};
    const TLine &line = Rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return line.Menu < 0 ? line.Text : FindingIndent + line.Text;
    case Qt::AccessibleTextRole:
        return line.Text;
    // A line too long for the window is shown whole here; the heading names its file.
    case Qt::ToolTipRole:
        return PlainTip(line.Menu < 0 ? PrintableFileName(FileOf(index.row())) : line.Text);
    default:
        return {};
    }
}
