#pragma once

#include "gui/reports/ListReportJob.h"

#include <QStringList>

namespace lw::reports {

inline constexpr int CategoryLinesPerPage = 30;

// The category list, thirty descriptions to a page, fed one category at a time while the window
// walks its list.
class CategoryListReport {
public:
    CategoryListReport(ReportPrinter &printer, QString companyTitle);

    void begin();
    // The description as the window shows it, neither stripped nor filled out.
    void addCategory(const QString &description);
    void finish();

private:
    ListReportJob job_;
    QString companyTitle_;
    int linesOnPage_ = 0;
};

void printCategoryList(ReportPrinter &printer, const QStringList &descriptions, const QString &companyTitle);

} // namespace lw::reports
