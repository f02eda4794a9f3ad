/*
 * Supplies the texts and measures of the block at the top of the list reports' pages, as plain
 * ReportHeading values; nothing is printed here. Four functions fill in every member themselves,
 * while the due-soon and all-out headings start from the overdue one and replace its two texts. An
 * absent companyLine or secondLine means that no line is printed for it. Translation happens at
 * the call, so a heading keeps the language in force when it was made.
 */
#include "gui/reports/ReportHeading.h"

#include <QCoreApplication>

namespace lw::reports {

// The three headings side by side, so that their differences (company line, gap, page label,
// rule length, blank lines) can be seen at a glance.

ReportHeading titlesHeading(const QString &category)
{
    // The category is put in after the translation, so the text that is looked up stays the same
    // for every category.
    return {.companyLine = std::nullopt,
            .headingText = QCoreApplication::translate("lw::Reports", "List of Titles for Lendwise - 32 Bit"),
            .gap = QStringLiteral("  "),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page #: "),
            .secondLine = QCoreApplication::translate("lw::Reports", "Selected Category : %1").arg(category),
            .dashes = 50,
            .blankLinesAfterRule = 1};
}

ReportHeading peopleHeading()
{
    return {.companyLine = std::nullopt,
            .headingText = QCoreApplication::translate("lw::Reports", "List of People for Lendwise"),
            .gap = QStringLiteral("  "),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page #: "),
            .secondLine = std::nullopt,
            .dashes = 50,
            .blankLinesAfterRule = 1};
}

ReportHeading overdueHeading(const QString &asOf)
{
    return {.companyLine = std::nullopt,
            .headingText = QCoreApplication::translate("lw::Reports", "List of Overdue Titles for Lendwise"),
            .gap = QStringLiteral("  "),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page #: "),
            .secondLine = QCoreApplication::translate("lw::Reports", "Overdue as of : %1").arg(asOf),
            .dashes = 50,
            .blankLinesAfterRule = 1};
}

ReportHeading dueSoonHeading(const QString &asOf)
{
    // The gap, the page label, the 50 dashes and the one blank line come from the overdue heading,
    // so changing them there changes this report too.
    ReportHeading heading = overdueHeading(asOf);
    heading.headingText = QCoreApplication::translate("lw::Reports", "Titles Due Within 7 Days for Lendwise");
    heading.secondLine = QCoreApplication::translate("lw::Reports", "Due from : %1").arg(asOf);
    return heading;
}

ReportHeading allOutHeading(const QString &asOf)
{
    ReportHeading heading = overdueHeading(asOf);
    heading.headingText = QCoreApplication::translate("lw::Reports", "List of Titles Out for Lendwise");
    heading.secondLine = QCoreApplication::translate("lw::Reports", "Out as of : %1").arg(asOf);
    return heading;
}

ReportHeading categoriesHeading(const QString &companyTitle)
{
    // The gap is empty because headingText ends in two blanks of its own, which a translation has
    // to keep. companyLine is set even when companyTitle is empty, and then prints as a line of
    // margin alone.
    return {.companyLine = companyTitle,
            .headingText = QCoreApplication::translate("lw::Reports", "List of Valid Categories in Lendwise  "),
            .gap = QString(),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page: "),
            .secondLine = std::nullopt,
            .dashes = 63,
            .blankLinesAfterRule = 2};
}

} // namespace lw::reports
