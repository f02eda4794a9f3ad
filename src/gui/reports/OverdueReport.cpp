#include "gui/reports/OverdueReport.h"

#include "gui/reports/FieldText.h"
#include "gui/reports/ListReportJob.h"
#include "gui/reports/ReportLayout.h"

#include <QCoreApplication>

namespace lw::reports {

namespace {

// The widest title name the store keeps, so the due dates of a reminder stand in one column.
constexpr int TitleWidth = 35;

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

void printOverdueList(ReportPrinter &printer, const std::vector<loans::OverdueTitle> &overdue, QDate today)
{
    ListReportJob job(printer);
    job.begin(overdueHeading(loans::listedDate(today)));
    for (const loans::OverdueTitle &title : overdue) {
        job.printEntryLine(Indent::FirstLine, QCoreApplication::translate("lw::Reports", "Person"), stripBlanks(title.person));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Title"), stripBlanks(title.title));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Due"), loans::listedDate(title.due));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Days overdue"), QString::number(title.daysOverdue));
        job.closeEntry();
    }
    job.finish();
}

void printReminders(ReportPrinter &printer, const Sender &sender, const std::vector<loans::Reminder> &reminders, QDate today)
{
    const auto line = [&](const QString &text) { printer.printLine(ReportMargin + text); };
    bool first = true;
    for (const loans::Reminder &reminder : reminders) {
        if (!first)
            printer.newPage();
        first = false;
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
        line(reminder.titles.size() == 1 ? QCoreApplication::translate("lw::Reports", "The following title is overdue. Please bring it back:")
                                         : QCoreApplication::translate("lw::Reports", "The following titles are overdue. Please bring them back:"));
        PrintBlankLine(printer);
        for (const loans::OverdueTitle &title : reminder.titles)
            line(placeInField(stripBlanks(title.title), TitleWidth) + QCoreApplication::translate("lw::Reports", "  due back ") + loans::listedDate(title.due));
        PrintBlankLine(printer);
        line(QCoreApplication::translate("lw::Reports", "Thank you."));
    }
    FinishReport(printer);
}

} // namespace lw::reports
