#include "gui/stats/StatsCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QLegend>
#include <QLocale>
#include <QPalette>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace lw::stats {

namespace {

QString monthName(QDate first)
{
    return QLocale().toString(first, QStringLiteral("MMM yyyy"));
}

QBarSet *barSet(const QString &label, const QColor &colour)
{
    auto *set = new QBarSet(label);
    set->setColor(colour);
    set->setBorderColor(colour);
    return set;
}

void styleChart(QChart *chart, const QString &title, const QPalette &palette)
{
    chart->setTitle(title);
    chart->setBackgroundBrush(palette.base());
    chart->setTitleBrush(palette.text());
    chart->legend()->setLabelBrush(palette.text());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axes in the desktop's plain font, a size smaller, so that twelve month names fit side by side.
    QFont labels;
    labels.setPointSizeF(std::max(6.0, labels.pointSizeF() - 1));
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(labels);
        axis->setLabelsBrush(palette.text());
        axis->setLinePenColor(palette.color(QPalette::Mid));
        axis->setGridLineColor(palette.color(QPalette::Midlight));
    }
}

// Whole numbers on the count axis, with room above the tallest bar.
QValueAxis *countAxis(int largest)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, std::max(largest, 1) + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickInterval(std::max(1, (largest + 5) / 5));
    return axis;
}

void attach(QChart *chart, QAbstractBarSeries *series, const QStringList &categories, int largest)
{
    chart->addSeries(series);
    auto *names = new QBarCategoryAxis;
    // The chart reads its labels as markup, and these are the user's own category names.
    for (const QString &category : categories)
        names->append(category.toHtmlEscaped());
    chart->addAxis(names, Qt::AlignBottom);
    series->attachAxis(names);
    QValueAxis *counts = countAxis(largest);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
}

} // namespace

QChart *loansByMonthChart(const statistics::Figures &figures, const QPalette &palette)
{
    auto *chart = new QChart;
    QBarSet *started = barSet(QCoreApplication::translate("lw::FrmStats", "Loans"), palette.color(QPalette::Highlight));
    QBarSet *late = barSet(QCoreApplication::translate("lw::FrmStats", "Returned late"), QColor(0xc0, 0x30, 0x30));
    QStringList months;
    int largest = 0;
    for (const statistics::Month &month : figures.months) {
        *started << month.loansStarted;
        *late << month.returnedLate;
        months.append(QLocale().toString(month.first, QStringLiteral("MMM")));
        largest = std::max({largest, month.loansStarted, month.returnedLate});
    }
    auto *series = new QBarSeries;
    series->append(started);
    series->append(late);
    attach(chart, series, months, largest);
    styleChart(chart, QCoreApplication::translate("lw::FrmStats", "Loans per month"), palette);
    return chart;
}

QChart *byCategoryChart(const statistics::Figures &figures, const QPalette &palette)
{
    auto *chart = new QChart;
    QBarSet *in = barSet(QCoreApplication::translate("lw::FrmStats", "In"), QColor(0x3a, 0x8f, 0x4a));
    QBarSet *out = barSet(QCoreApplication::translate("lw::FrmStats", "Out"), palette.color(QPalette::Highlight));
    QBarSet *overdue = barSet(QCoreApplication::translate("lw::FrmStats", "Overdue"), QColor(0xc0, 0x30, 0x30));
    QStringList names;
    int largest = 0;
    for (const statistics::Category &category : figures.categories) {
        *in << category.in;
        *out << category.out;
        *overdue << category.overdue;
        names.append(category.name);
        largest = std::max(largest, category.in + category.out + category.overdue);
    }
    auto *series = new QStackedBarSeries;
    series->append(in);
    series->append(out);
    series->append(overdue);
    attach(chart, series, names, largest);
    styleChart(chart, QCoreApplication::translate("lw::FrmStats", "Titles per category"), palette);
    return chart;
}

QStringList loansByMonthText(const statistics::Figures &figures)
{
    QStringList lines;
    for (const statistics::Month &month : figures.months)
        lines.append(QCoreApplication::translate("lw::FrmStats", "%1: %2 loans, %3 returned late").arg(monthName(month.first)).arg(month.loansStarted).arg(month.returnedLate));
    return lines;
}

QStringList byCategoryText(const statistics::Figures &figures)
{
    QStringList lines;
    for (const statistics::Category &category : figures.categories)
        lines.append(QStringLiteral("%1: %2 in, %3 out, %4 overdue").arg(category.name).arg(category.in).arg(category.out).arg(category.overdue));
    return lines;
}

} // namespace lw::stats
