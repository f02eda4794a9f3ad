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

DeskModel::DeskModel(const desk::Session &session, QObject *parent) : QAbstractTableModel(parent), session_(session)
{
}

void DeskModel::sessionChanged()
{
    beginResetModel();
    endResetModel();
}

int DeskModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(session_.transactions().size());
}

int DeskModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DeskModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const desk::Transaction &transaction = session_.transactions()[size_t(index.row())];
    switch (index.column()) {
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

QVariant DeskModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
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
