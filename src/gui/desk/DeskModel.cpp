/*
 * Presents the session's transactions as grid rows without copying them: each cell is read from
 * the session when it is asked for. The model holds only a reference, so the session must exist
 * for as long as cells are read, and sessionChanged must follow every change to the list.
 */
#include "gui/desk/DeskModel.h"

#include "library/LoanLists.h"

#include <QLocale>

namespace lw {

namespace {

QString doneText(desk::Done done)
{
    switch (done) {
    case desk::Done::Lent:
        return DeskModel::tr("Lent");
    case desk::Done::Returned:
        return DeskModel::tr("Returned");
    case desk::Done::Renewed:
        return DeskModel::tr("Renewed");
    }
    return {};
}

} // namespace

DeskModel::DeskModel(const desk::Session &session, QObject *parent) : RecordTable(ColumnCount, parent), session_(session)
{
}

void DeskModel::sessionChanged()
{
    // Nothing stands between the two calls because there is no copy to refill; the session has
    // already changed its own list.
    beginReplaceRecords();
    endReplaceRecords();
}

QVariant DeskModel::cell(int record, int column, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const desk::Transaction &transaction = session_.transactions()[size_t(record)];
    switch (column) {
    case ColumnTime:
        return QLocale().toString(transaction.time.time(), QLocale::ShortFormat);
    case ColumnPerson:
        return transaction.person;
    case ColumnTitle:
        return transaction.title;
    case ColumnDone:
        return doneText(transaction.done);
    case ColumnDue:
        return loans::listedDate(transaction.due);
    default:
        return {};
    }
}

// Time and due date sort by their values, not their text: as text "10:05" would come before
// "9:30". The time key also keeps its date, so a loan at 00:10 sorts after one at 23:50 the
// evening before, though the cell shows no date.
QVariant DeskModel::sortKey(int record, int column) const
{
    const desk::Transaction &transaction = session_.transactions()[size_t(record)];
    switch (column) {
    case ColumnTime:
        return transaction.time;
    case ColumnDue:
        return transaction.due;
    default:
        return cell(record, column, Qt::DisplayRole);
    }
}

QString DeskModel::heading(int column) const
{
    switch (column) {
    case ColumnTime:
        return tr("Time");
    case ColumnPerson:
        return tr("Person");
    case ColumnTitle:
        return tr("Title");
    case ColumnDone:
        return tr("Done");
    case ColumnDue:
        return tr("Due");
    default:
        return {};
    }
}

} // namespace lw
