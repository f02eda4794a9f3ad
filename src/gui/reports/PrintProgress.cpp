#include "gui/reports/PrintProgress.h"

namespace lw::reports {

PrintProgress::PrintProgress(qint64 entries, QWidget *parent)
    : progress_(QStringLiteral("Printing..."), parent), entries_(entries)
{
}

void PrintProgress::entryPrinted()
{
    if (!progress_.step(++printed_, entries_))
        throw PrintCancelled();
}

} // namespace lw::reports
