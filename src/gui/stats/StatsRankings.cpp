#include "gui/stats/StatsRankings.h"

namespace lw::stats {

namespace {

// A count stands to the right, as numbers do; a name is plain text, never markup.
QVariant countCell(int count, int role)
{
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return role == Qt::DisplayRole ? QVariant(QString::number(count)) : QVariant();
}

QVariant nameCell(const QString &name, int role)
{
    return role == Qt::DisplayRole ? QVariant(name) : QVariant();
}

} // namespace

void TopTitlesList::show(QVector<statistics::LentTitle> titles)
{
    beginReplaceRecords();
    titles_ = std::move(titles);
    endReplaceRecords();
}

int TopTitlesList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TopTitlesList::cell(int record, int column, int role) const
{
    const statistics::LentTitle &title = titles_[record];
    return column == 0 ? nameCell(title.name, role) : countCell(title.loans, role);
}

QVariant TopTitlesList::sortKey(int record, int column) const
{
    return column == 0 ? QVariant(titles_[record].name) : QVariant(titles_[record].loans);
}

QVariant TopTitlesList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("Title") : section == 1 ? tr("Loans") : QVariant();
}

void TopBorrowersList::show(QVector<statistics::Borrower> borrowers)
{
    beginReplaceRecords();
    borrowers_ = std::move(borrowers);
    endReplaceRecords();
}

int TopBorrowersList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TopBorrowersList::cell(int record, int column, int role) const
{
    const statistics::Borrower &person = borrowers_[record];
    switch (column) {
    case 0:
        return nameCell(person.name, role);
    case 1:
        return countCell(person.loans, role);
    default:
        return countCell(person.outNow, role);
    }
}

QVariant TopBorrowersList::sortKey(int record, int column) const
{
    const statistics::Borrower &person = borrowers_[record];
    switch (column) {
    case 0:
        return person.name;
    case 1:
        return person.loans;
    default:
        return person.outNow;
    }
}

QVariant TopBorrowersList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Person");
    case 1:
        return tr("Loans");
    case 2:
        return tr("Out now");
    default:
        return {};
    }
}

} // namespace lw::stats
