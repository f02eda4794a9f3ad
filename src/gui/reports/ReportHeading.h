#pragma once

#include <QString>

#include <optional>

namespace lw::reports {

// What a list report prints at the top of every page. The texts follow the margin.
struct ReportHeading {
    std::optional<QString> companyLine;
    QString headingText;
    QString gap;
    QString pageLabel;
    std::optional<QString> secondLine;
    int dashes = 0;
    int blankLinesAfterRule = 0;
};

ReportHeading titlesHeading(const QString &category);
ReportHeading peopleHeading();
ReportHeading categoriesHeading(const QString &companyTitle);
ReportHeading overdueHeading(const QString &asOf);
ReportHeading dueSoonHeading(const QString &asOf);
ReportHeading allOutHeading(const QString &asOf);

} // namespace lw::reports
