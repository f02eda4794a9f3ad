#include "gui/stats/StatsCharts.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>

namespace lw::stats {

namespace {

// The name of a bar of the loans chart, under the bar and in the numbers behind it.
QString monthName(const statistics::Figures &figures, QDate first, bool withYear)
{
    if (figures.byYear)
        return QString::number(first.year());
    return QLocale().toString(first, withYear ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM"));
}

// Beyond this many categories, a chart sums the smaller ones under one bar.
constexpr int CategoriesCharted = 10;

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

// The names along one side and the counts along the other; names are never shortened, since a
// chart of "…" tells nothing.
void attach(QChart *chart, QAbstractBarSeries *series, const QStringList &categories, int largest, Qt::Alignment namesSide)
{
    chart->addSeries(series);
    auto *names = new QBarCategoryAxis;
    // The chart reads its labels as markup, and these are the user's own category names.
    for (const QString &category : categories)
        names->append(category.toHtmlEscaped());
    names->setTruncateLabels(false);
    chart->addAxis(names, namesSide);
    series->attachAxis(names);
    QValueAxis *counts = countAxis(largest);
    chart->addAxis(counts, namesSide == Qt::AlignBottom ? Qt::AlignLeft : Qt::AlignBottom);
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
        months.append(monthName(figures, month.first, false));
        largest = std::max({largest, month.loansStarted, month.returnedLate});
    }
    auto *series = new QBarSeries;
    series->append(started);
    series->append(late);
    attach(chart, series, months, largest, Qt::AlignBottom);
    styleChart(chart, figures.byYear ? QCoreApplication::translate("lw::FrmStats", "Loans per year")
                                     : QCoreApplication::translate("lw::FrmStats", "Loans per month"), palette);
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
    const QVector<statistics::Category> charted = statistics::largestCategories(
        figures.categories, CategoriesCharted, QCoreApplication::translate("lw::FrmStats", "Other"));
    // Horizontal bars grow upwards from the first, so they are added last first to read from the top.
    for (auto category = charted.crbegin(); category != charted.crend(); ++category) {
        *in << category->in;
        *out << category->out;
        *overdue << category->overdue;
        names.append(category->name);
        largest = std::max(largest, category->titles());
    }
    auto *series = new QHorizontalStackedBarSeries;
    series->append(in);
    series->append(out);
    series->append(overdue);
    attach(chart, series, names, largest, Qt::AlignLeft);
    styleChart(chart, QCoreApplication::translate("lw::FrmStats", "Titles per category"), palette);
    return chart;
}

QStringList loansByMonthText(const statistics::Figures &figures)
{
    QStringList lines;
    for (const statistics::Month &month : figures.months)
        lines.append(QCoreApplication::translate("lw::FrmStats", "%1: %2 loans, %3 returned late")
                         .arg(monthName(figures, month.first, true)).arg(month.loansStarted).arg(month.returnedLate));
    return lines;
}

QStringList byCategoryText(const statistics::Figures &figures)
{
    QStringList lines;
    for (const statistics::Category &category : figures.categories)
        lines.append(QCoreApplication::translate("lw::FrmStats", "%1: %2 in, %3 out, %4 overdue")
                         .arg(category.name).arg(category.in).arg(category.out).arg(category.overdue));
    return lines;
}

QString periodName(statistics::Period period)
{
    switch (period) {
    case statistics::Period::ThisYear:
        return QCoreApplication::translate("lw::FrmStats", "This year");
    case statistics::Period::LastYear:
        return QCoreApplication::translate("lw::FrmStats", "Last year");
    case statistics::Period::Everything:
        return QCoreApplication::translate("lw::FrmStats", "Everything");
    case statistics::Period::LastTwelveMonths:
        break;
    }
    return QCoreApplication::translate("lw::FrmStats", "The last 12 months");
}

QPalette paperPalette()
{
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Highlight, QColor(0x2a, 0x5d, 0xb0));
    paper.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    paper.setColor(QPalette::Midlight, QColor(0xd0, 0xd0, 0xd0));
    return paper;
}

QImage chartPicture(QChart *chart, QSize size)
{
    // A view that is never shown lays the chart out at its size; the grab has no frame, since the
    // view draws none and the chart fills it.
    QChartView view(chart);
    view.setFrameShape(QFrame::NoFrame);
    view.setRenderHint(QPainter::Antialiasing);
    view.setBackgroundBrush(chart->backgroundBrush());
    chart->setBackgroundRoundness(0);
    view.resize(size);
    return view.grab().toImage();
}

} // namespace lw::stats
