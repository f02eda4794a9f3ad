/*
 * Holds the rows of the last search as a grid model: show() swaps in a whole new set, and the grid
 * then draws texts, headings and sort order from it.
 */
#include "gui/find/FoundList.h"

#include "library/LoanDates.h"

#include <QLocale>

namespace lw {

FoundList::FoundList(QStringList headers, QObject *parent) : RecordTableOf(int(headers.size()), parent), headers_(std::move(headers)) {}

void FoundList::show(std::vector<find::Found> rows)
{
    replaceRecords(std::move(rows));
}

qint64 FoundList::keyAt(int row) const
{
    // A row that shows no record gives 0 instead of a key.
    const find::Found *found = shownAt(row);
    return found ? found->key : 0;
}

QVariant FoundList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    return kept(record).columns.value(column);
}

QVariant FoundList::sortKey(int record, int column) const
{
    const QString text = kept(record).columns.value(column);
    // Dates arrive as the locale writes them, so they are parsed back: compared as text,
    // 02/01/2025 would sort before 31/12/2024.
    const QDate day = QDate::fromString(text, loans::shortDatePattern(QLocale()));
    return day.isValid() ? QVariant(day) : QVariant(text);
}

QString FoundList::heading(int column) const
{
    return headers_.value(column);
}

} // namespace lw
