/*
 * Turns the two rankings of the statistics into grid rows. A show overload flattens its records
 * into lines of a name and counts, and the cell, sort and heading callbacks read them back by
 * column. Column 0 is the name and column n is count n - 1, so the order in which show pushes the
 * counts has to match the order of the headings.
 */
#include "gui/stats/StatsRankings.h"

#include <QCoreApplication>

#include <array>

namespace lw::stats {

namespace {

// In the window's own context, where its printout finds the same words.
const std::array<const char *, 2> TitlesHeadings{QT_TRANSLATE_NOOP("lw::FrmStats", "Title"), QT_TRANSLATE_NOOP("lw::FrmStats", "Loans")};
const std::array<const char *, 3> PeopleHeadings{QT_TRANSLATE_NOOP("lw::FrmStats", "Person"), QT_TRANSLATE_NOOP("lw::FrmStats", "Loans"),
                                                 QT_TRANSLATE_NOOP("lw::FrmStats", "Out now")};

} // namespace

// The length of the heading array sets the column count: 2 for titles, 3 for people. Fill the list
// with the show overload that matches, as at() throws for a count the line lacks.
RankingList::RankingList(Of of, QObject *parent)
    : RecordTableOf(of == Of::Titles ? int(TitlesHeadings.size()) : int(PeopleHeadings.size()), parent), of_(of)
{
}

void RankingList::show(const QVector<statistics::LentTitle> &titles)
{
    std::vector<RankedLine> lines;
    for (const statistics::LentTitle &title : titles)
        lines.push_back({title.name, {title.loans}});
    replaceRecords(std::move(lines));
}

void RankingList::show(const QVector<statistics::Borrower> &people)
{
    std::vector<RankedLine> lines;
    for (const statistics::Borrower &person : people)
        lines.push_back({person.name, {person.loans, person.outNow}});
    replaceRecords(std::move(lines));
}

// A count stands to the right, as numbers do; a name is plain text, never markup.
QVariant RankingList::cell(int record, int column, int role) const
{
    const RankedLine &line = kept(record);
    if (column == 0)
        return role == Qt::DisplayRole ? QVariant(line.name) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return role == Qt::DisplayRole ? QVariant(QString::number(line.counts.at(size_t(column - 1)))) : QVariant();
}

QVariant RankingList::sortKey(int record, int column) const
{
    const RankedLine &line = kept(record);
    // Counts go out as numbers, not as the cell's text, so 9 sorts before 10.
    return column == 0 ? QVariant(line.name) : QVariant(line.counts.at(size_t(column - 1)));
}

QString RankingList::heading(int column) const
{
    const char *source = of_ == Of::Titles ? TitlesHeadings.at(size_t(column)) : PeopleHeadings.at(size_t(column));
    return QCoreApplication::translate("lw::FrmStats", source);
}

} // namespace lw::stats
