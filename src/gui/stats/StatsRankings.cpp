#include "gui/stats/StatsRankings.h"

namespace lw::stats {

RankingList::RankingList(QStringList headings, QObject *parent) : RecordTable(parent), headings_(std::move(headings)) {}

void RankingList::show(QVector<Row> rows)
{
    beginReplaceRecords();
    rows_ = std::move(rows);
    endReplaceRecords();
}

QVector<RankingList::Row> RankingList::rowsOf(const QVector<statistics::LentTitle> &titles)
{
    QVector<Row> rows;
    for (const statistics::LentTitle &title : titles)
        rows.append({title.name, {title.loans}});
    return rows;
}

QVector<RankingList::Row> RankingList::rowsOf(const QVector<statistics::Borrower> &people)
{
    QVector<Row> rows;
    for (const statistics::Borrower &person : people)
        rows.append({person.name, {person.loans, person.outNow}});
    return rows;
}

int RankingList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

// A count stands to the right, as numbers do; a name is plain text, never markup.
QVariant RankingList::cell(int record, int column, int role) const
{
    const Row &row = rows_[record];
    if (column == 0)
        return role == Qt::DisplayRole ? QVariant(row.name) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return role == Qt::DisplayRole ? QVariant(QString::number(row.counts.value(column - 1))) : QVariant();
}

QVariant RankingList::sortKey(int record, int column) const
{
    const Row &row = rows_[record];
    return column == 0 ? QVariant(row.name) : QVariant(row.counts.value(column - 1));
}

QVariant RankingList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return headings_.value(section);
}

} // namespace lw::stats
