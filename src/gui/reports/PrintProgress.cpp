/*
 * Counts printed entries and turns a false answer from the progress window into an exception that
 * unwinds the printout.
 */
#include "gui/reports/PrintProgress.h"

#include <QCoreApplication>

namespace lw::reports {

PrintProgress::PrintProgress(qint64 entries, QWidget *parent)
    : progress_(QCoreApplication::translate("lw::PrintProgress", "Printing..."), parent), entries_(entries)
{
}

void PrintProgress::entryPrinted()
{
    if (!progress_.step(++printed_, entries_))
        throw PrintCancelled();
}

} // namespace lw::reports
