/*
 * Fills label sheets slot by slot, printing each page when it is full. A first pass encodes every
 * code and drops the result, so a code that fails throws before anything is printed.
 */
#include "gui/reports/LabelPrintout.h"

#include "gui/reports/LabelPage.h"

namespace lw::reports {

namespace {

PrintedLabel printed(int slot, const QString &company, const labels::Labelled &row)
{
    QStringList lines{company, row.name};
    if (!row.category.isEmpty())
        lines.append(row.category);
    return {slot, lines, Code128(row.code)};
}

} // namespace

void printLabels(ReportPrinter &printer, const LabelSheet &sheet, int firstFreeSlot, const QString &company,
                 const std::vector<labels::Labelled> &rows)
{
    for (const labels::Labelled &row : rows)
        [[maybe_unused]] const Code128 printable(row.code);

    // Pages are made one at a time: a long run keeps one sheet's bars at once.
    const int perSheet = sheet.labelsPerSheet();
    LabelPage page{&sheet, {}};
    int slot = firstFreeSlot;
    for (const labels::Labelled &row : rows) {
        // With 24 to a sheet and slot 22 first, three rows take 22, 23 and, after the break, 0. A
        // full last sheet brings no empty one after it.
        if (slot == perSheet) {
            printer.printLabelPage(page);
            printer.newPage();
            page.labels.clear();
            slot = 0;
        }
        page.labels.push_back(printed(slot++, company, row));
    }
    printer.printLabelPage(page);
    printer.endDoc();
}

} // namespace lw::reports
