/*
 * Prints the table of titles that are out and the reminder letters, and holds the helper for a
 * person's fields that the reservation slips also use. The table's headings, rules and rows all go
 * through tableLine, so their columns agree, and its pages are broken by counting rows. The
 * letters are plain lines with a page break between one and the next. Both printouts end the job
 * with FinishReport.
 */
#include "gui/reports/OverdueReport.h"

#include "gui/reports/FieldText.h"
#include "gui/reports/ReportLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace lw::reports {

namespace {

// The widest title name the store keeps, so the due dates of a reminder stand in one column.
constexpr int TitleWidth = 35;

// The columns of the table, in characters, so that a line fits the page's width.
constexpr int PersonWidth = 15;
constexpr int TitleColumnWidth = 20;
constexpr int CategoryWidth = 10;
constexpr int DateWidth = 10;
constexpr int DaysWidth = 4;

// Five cells of 15, 20, 10, 10 and 10 characters, each followed by a blank, and four for the days
// make 74 characters after the margin. A cell missing from the list comes out blank, as value()
// returns an empty string past the end.
QString tableLine(const QStringList &cells)
{
    const int widths[] = {PersonWidth, TitleColumnWidth, CategoryWidth, DateWidth, DateWidth};
    QString line = ReportMargin;
    for (int i = 0; i < int(std::size(widths)); ++i)
        line += placeInField(cells.value(i), widths[i]) + QLatin1Char(' ');
    // The days stand to the right, as numbers do.
    return line + cells.value(5).right(DaysWidth).rightJustified(DaysWidth);
}

ReportHeading outListHeading(loans::OutList which, QDate today)
{
    switch (which) {
    case loans::OutList::DueWithinWeek:
        return dueSoonHeading(loans::listedDate(today));
    case loans::OutList::AllOut:
        return allOutHeading(loans::listedDate(today));
    case loans::OutList::Overdue:
        // Overdue leaves the switch for the return below, which also gives the function a result
        // for a value outside the enum.
        break;
    }
    return overdueHeading(loans::listedDate(today));
}

void printTableHeadings(ReportPrinter &printer)
{
    // QT_TRANSLATE_NOOP just marks the words for the translation tools; the lookup happens here at
    // run time.
    const auto heading = [](const char *text) { return QCoreApplication::translate("lw::Reports", text); };
    printer.printLine(tableLine({heading(QT_TRANSLATE_NOOP("lw::Reports", "Person")), heading(QT_TRANSLATE_NOOP("lw::Reports", "Title")),
                                 heading(QT_TRANSLATE_NOOP("lw::Reports", "Category")), heading(QT_TRANSLATE_NOOP("lw::Reports", "Out")),
                                 heading(QT_TRANSLATE_NOOP("lw::Reports", "Due")), heading(QT_TRANSLATE_NOOP("lw::Reports", "Days"))}));
    printer.printLine(tableLine({QString(PersonWidth, QLatin1Char('-')), QString(TitleColumnWidth, QLatin1Char('-')),
                                 QString(CategoryWidth, QLatin1Char('-')), QString(DateWidth, QLatin1Char('-')),
                                 QString(DateWidth, QLatin1Char('-')), QString(DaysWidth, QLatin1Char('-'))}));
}

} // namespace

Sender senderOf(const settings::Settings &setup)
{
    return {setup.companyName, QStringList(setup.address.begin(), setup.address.end())};
}

void printPersonFields(ReportPrinter &printer, const std::vector<people::PersonField> &fields)
{
    for (const people::PersonField &field : fields)
        printer.printLine(ReportMargin + stripBlanks(field.label) + QStringLiteral(": ") + stripBlanks(field.value));
}

void printOutList(ReportPrinter &printer, const std::vector<loans::OverdueTitle> &listed, loans::OutList which, QDate today)
{
    const ReportHeading heading = outListHeading(which, today);
    qint16 page = 1;
    PrintHeadingBlock(printer, heading, page);
    printTableHeadings(printer);
    int rowsOnPage = 0;
    for (const loans::OverdueTitle &title : listed) {
        // Tested before a row is printed, so a list that exactly fills its page ends there,
        // without a further page of headings alone. An empty list still prints one page of
        // headings.
        if (rowsOnPage == OutListRowsPerPage) {
            printer.newPage();
            PrintHeadingBlock(printer, heading, ++page);
            printTableHeadings(printer);
            rowsOnPage = 0;
        }
        // Without a valid due date the days column stays empty, whatever number daysOverdue holds.
        printer.printLine(tableLine({stripBlanks(title.person), stripBlanks(title.title), stripBlanks(title.category),
                                     loans::listedDate(title.out), loans::listedDate(title.due),
                                     title.due.isValid() ? QString::number(title.daysOverdue) : QString()}));
        ++rowsOnPage;
    }
    FinishReport(printer);
}

void printReminders(ReportPrinter &printer, const Sender &sender, const std::vector<loans::Reminder> &reminders, QDate today)
{
    const auto line = [&](const QString &text) { printer.printLine(ReportMargin + text); };
    bool first = true;
    for (const loans::Reminder &reminder : reminders) {
        // Breaks fall between letters: none before the first, none after the last.
        if (!first)
            printer.newPage();
        first = false;
        // A letter stands inside the margins of the lists, not at the paper's printable edge.
        PrintTopMargin(printer);
        for (const QString &text : QStringList{sender.company} + sender.address) {
            if (!stripBlanks(text).isEmpty())
                line(stripBlanks(text));
        }
        PrintBlankLine(printer);
        line(loans::listedDate(today));
        PrintBlankLine(printer);
        line(stripBlanks(reminder.person));
        printPersonFields(printer, reminder.fields);
        PrintBlankLine(printer);
        // One title with zero or fewer days overdue is enough to choose the milder wording for the
        // whole letter.
        const bool overdue = std::all_of(reminder.titles.begin(), reminder.titles.end(),
                                         [](const loans::OverdueTitle &title) { return title.daysOverdue > 0; });
        // The number of titles is passed so that the translation can pick its singular or plural
        // form.
        if (overdue)
            line(QCoreApplication::translate("lw::Reports", "The following title(s) overdue. Please bring it/them back:", nullptr,
                                             int(reminder.titles.size())));
        else
            line(QCoreApplication::translate("lw::Reports", "The following title(s) out to you. Please bring it/them back by its/their date(s):",
                                             nullptr, int(reminder.titles.size())));
        PrintBlankLine(printer);
        // Names are padded to 35 characters, so a name of 12 gets 23 blanks and the dates line up.
        for (const loans::OverdueTitle &title : reminder.titles)
            line(placeInField(stripBlanks(title.title), TitleWidth)
                 + QCoreApplication::translate("lw::Reports", "  due back %1").arg(loans::listedDate(title.due)));
        PrintBlankLine(printer);
        line(QCoreApplication::translate("lw::Reports", "Thank you."));
    }
    FinishReport(printer);
}

} // namespace lw::reports
