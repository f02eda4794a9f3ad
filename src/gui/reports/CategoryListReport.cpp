#include "gui/reports/CategoryListReport.h"

namespace lw::reports {

CategoryListReport::CategoryListReport(ReportPrinter &printer, QString companyTitle)
    : job_(printer),
      companyTitle_(std::move(companyTitle))
{
}

void CategoryListReport::begin()
{
    job_.begin(categoriesHeading(companyTitle_));
    linesOnPage_ = 0;
}

// A full page breaks at once, before the walk looks for a further category: a list whose
// length is a multiple of thirty ends with a page that holds the heading block alone.
void CategoryListReport::addCategory(const QString &description)
{
    job_.printer().printLine(ReportMargin + description);
    if (++linesOnPage_ == CategoryLinesPerPage) {
        job_.StartNextPage();
        linesOnPage_ = 0;
    }
}

void CategoryListReport::finish()
{
    job_.finish();
}

void printCategoryList(ReportPrinter &printer, const QStringList &descriptions, const QString &companyTitle)
{
    CategoryListReport report(printer, companyTitle);
    report.begin();
    for (const QString &description : descriptions)
        report.addCategory(description);
    report.finish();
}

} // namespace lw::reports
