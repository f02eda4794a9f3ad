/*
 * Checks the statistics window FrmStats on a small library and a clock fixed at 20 December 2026.
 * Tests put loans in with lend, then build the window, which reads the database as it is built;
 * later loans show up after a refresh. What it displays is read back as text: rows turns a ranking
 * grid into joined lines, and the charts give their numbers in accessible descriptions and axis
 * labels. Printing and saving are followed through a recording printer, scripted file names and
 * the files that result.
 */
#include "gui/stats/FrmStats.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"

#include <QAbstractItemModel>
#include <QBarCategoryAxis>
#include <QComboBox>
#include <QChart>
#include <QChartView>
#include <QImageReader>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace lw;

class TestFrmStats : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnAnEmptyLibraryWithoutAMessage();
    void showsTheRankingsAndTellsTheNumbersBehindEachChart();
    void categoryNamesShowAsWrittenNotAsMarkup();
    void refreshReadsWhatWasLentSinceItOpened();
    void printsTheChartsThenTheRankingsEachPageUnderItsHeading_data();
    void printsTheChartsThenTheRankingsEachPageUnderItsHeading();
    void aPeriodChosenReadsTheLoansOfThatPeriod();
    void theCategoriesChartNamesTheLargestInFullAndSumsTheRest();
    void aPrintedChartHasNoWindowFrame();
    void savesTheChartsAsAPictureOrAPdf_data();
    void savesTheChartsAsAPictureOrAPdf();

private:
    void lend(const QString &title, qint64 person, const QString &out, const QString &in = {});
    QStringList rows(const QString &grid) const;
    // click() runs the connected slots before it returns and doesn't need the window to be shown,
    // so a test can check the outcome on its next line.
    void click(const QString &button) { window_->findChild<QToolButton *>(button)->click(); }

    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<test::ScriptedMessages> messages_;
    std::unique_ptr<test::FixedClock> clock_;
    std::unique_ptr<FrmStats> window_;
    qint64 ann_ = 0;
};

// The clock stands still so that the tests can write out month names and the date on printed
// pages. The window is left to the tests, since it reads the loans as it is built and many of them
// add loans first.
void TestFrmStats::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    messages_ = std::make_unique<test::ScriptedMessages>();
    clock_ = std::make_unique<test::FixedClock>(QDate(2026, 12, 20));
    db_->addCategory(QStringLiteral("Books"));
    ann_ = db_->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
}

// Reverse order of init: the window goes before the clock, the messages and the database it works
// with.
void TestFrmStats::cleanup()
{
    window_.reset();
    clock_.reset();
    messages_.reset();
    db_.reset();
}

void TestFrmStats::lend(const QString &title, qint64 person, const QString &out, const QString &in)
{
    // Looks the title up first, so lending Walden twice makes two loans of one title, not two
    // titles of the same name.
    QVariant titId = db_->scalar(QStringLiteral("SELECT TitID FROM Tit WHERE TitleName = ?"), {title});
    if (titId.isNull())
        titId = db_->addTitle(title, QStringLiteral("Books"));
    // The due date equals the date out, so a return on any later day is late. An empty in leaves
    // DateIn null, which stands for a loan not yet returned. The stored name is Ann Lee whatever
    // person is given.
    db_->insert(QStringLiteral("Loan"), {{QStringLiteral("TitID"), titId}, {QStringLiteral("PeoID"), person},
                                         {QStringLiteral("TitleName"), title}, {QStringLiteral("PeoName"), QStringLiteral("Ann Lee")},
                                         {QStringLiteral("DateOut"), out}, {QStringLiteral("DateDue"), out},
                                         {QStringLiteral("DateIn"), in.isEmpty() ? QVariant() : QVariant(in)}});
}

QStringList TestFrmStats::rows(const QString &grid) const
{
    const QAbstractItemModel *model = window_->findChild<QTableView *>(grid)->model();
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        shown.append(cells.join(QLatin1Char('|')));
    }
    return shown;
}

void TestFrmStats::opensOnAnEmptyLibraryWithoutAMessage()
{
    window_ = std::make_unique<FrmStats>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(messages_->shown().isEmpty());
    QVERIFY(rows(lw::FrmStatsNames::dbgTopTitles).isEmpty());
    for (const char *chart : {"chtLoansByMonth", "chtByCategory"})
        QVERIFY(!window_->findChild<QChartView *>(QLatin1String(chart))->accessibleName().isEmpty());
}

void TestFrmStats::showsTheRankingsAndTellsTheNumbersBehindEachChart()
{
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-11-02"), QStringLiteral("2026-11-20"));
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-12-01"));
    lend(QStringLiteral("Atlas"), ann_, QStringLiteral("2026-12-03"), QStringLiteral("2026-12-04"));

    window_ = std::make_unique<FrmStats>();

    QCOMPARE(window_->findChild<QTableView *>(lw::FrmStatsNames::dbgTopTitles)->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Title"));
    // The parentheses keep the preprocessor from splitting the list at its comma into two macro
    // arguments.
    QCOMPARE(rows(lw::FrmStatsNames::dbgTopTitles), (QStringList{"Walden|2", "Atlas|1"}));
    // Three loans, then 1 for the loan still open; the two late returns aren't what the last
    // column counts.
    QCOMPARE(rows(lw::FrmStatsNames::dbgTopPeople), QStringList{"Ann Lee|3|1"});
    const QString months = window_->findChild<QChartView *>(lw::FrmStatsNames::chtLoansByMonth)->accessibleDescription();
    QVERIFY2(months.contains(QStringLiteral("Nov 2026: 1 loans, 1 returned late")), qPrintable(months));
    // Two loans went out in December. Atlas, due on the 3rd, came back on the 4th and is late;
    // Walden isn't back, so it doesn't count as returned late.
    QVERIFY2(months.contains(QStringLiteral("Dec 2026: 2 loans, 1 returned late")), qPrintable(months));
    QVERIFY(months.contains(QStringLiteral("Jan 2026: 0 loans, 0 returned late")));
}

void TestFrmStats::categoryNamesShowAsWrittenNotAsMarkup()
{
    // Read as markup, the name would have the chart load an endless picture.
    const QString name = QStringLiteral("<img src=/dev/zero>");
    db_->addCategory(name);
    db_->addTitle(QStringLiteral("Walden"), name);

    window_ = std::make_unique<FrmStats>();

    const QChartView *view = window_->findChild<QChartView *>(lw::FrmStatsNames::chtByCategory);
    // The bars lie flat, so the names are on the vertical axis. value(0) and the cast give null if
    // there is no such axis, which the check below catches.
    auto *axis = qobject_cast<QBarCategoryAxis *>(view->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(axis);
    QVERIFY2(axis->categories().contains(name.toHtmlEscaped()), qPrintable(axis->categories().join(QLatin1Char(','))));
    // Qt renders a tooltip that looks like rich text as markup, so the name must be escaped there
    // as well; the second half makes sure the raw form is absent.
    QVERIFY2(view->toolTip().contains(name.toHtmlEscaped()) && !view->toolTip().contains(name), qPrintable(view->toolTip()));
}

void TestFrmStats::refreshReadsWhatWasLentSinceItOpened()
{
    window_ = std::make_unique<FrmStats>();
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-12-01"));
    QVERIFY(rows(lw::FrmStatsNames::dbgTopTitles).isEmpty());

    click(lw::FrmStatsNames::CmdStatsRefresh);

    QCOMPARE(rows(lw::FrmStatsNames::dbgTopTitles), QStringList{"Walden|1"});
}

void TestFrmStats::printsTheChartsThenTheRankingsEachPageUnderItsHeading_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("previews");
    QTest::newRow("print") << lw::FrmStatsNames::CmdStatsPrint << 0;
    QTest::newRow("preview") << lw::FrmStatsNames::CmdStatsPreview << 1;
}

void TestFrmStats::printsTheChartsThenTheRankingsEachPageUnderItsHeading()
{
    QFETCH(QString, button);
    QFETCH(int, previews);
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-12-01"));
    test::RecordingPrinterSource printers;
    window_ = std::make_unique<FrmStats>();

    click(button);

    // Both buttons yield the same single job of two pages; the number of previews tells them
    // apart.
    QCOMPARE(printers.previews(), previews);
    QCOMPARE(int(printers.jobs().size()), 1);
    const QList<QStringList> &pages = printers.jobs().front()->pages();
    QCOMPARE(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        const QString printed = pages[page].join(QLatin1Char('\n'));
        QVERIFY2(printed.contains(QStringLiteral("     Lendwise statistics  Page #:  %1").arg(page + 1)), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("The last 12 months, as of 12/20/2026")), qPrintable(printed));
    }
    const QString charts = pages[0].join(QLatin1Char('\n'));
    // Books counts its title as in although the loan is open: lend adds a Loan row and doesn't
    // change the title's own row, and this chart's counts don't follow the open loan.
    for (const QString &expected : {QStringLiteral("Dec 2026: 1 loans, 0 returned late"), QStringLiteral("Books: 1 in, 0 out, 0 overdue")})
        QVERIFY2(charts.contains(expected), qPrintable(charts));
    const QString rankings = pages[1].join(QLatin1Char('\n'));
    for (const QString &expected : {QStringLiteral("Walden"), QStringLiteral("Ann Lee")})
        QVERIFY2(rankings.contains(expected), qPrintable(rankings));
    QVERIFY(printers.jobs().front()->ended());
}

void TestFrmStats::aPeriodChosenReadsTheLoansOfThatPeriod()
{
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-12-01"));
    lend(QStringLiteral("Atlas"), ann_, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-02"));
    window_ = std::make_unique<FrmStats>();
    auto *period = window_->findChild<QComboBox *>(lw::FrmStatsNames::CmbStatsPeriod);
    QCOMPARE(period->currentText(), QStringLiteral("The last 12 months"));
    QCOMPARE(rows(lw::FrmStatsNames::dbgTopTitles), QStringList{"Walden|1"});

    period->setCurrentIndex(period->findText(QStringLiteral("Last year")));
    // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user, so the
    // test emits it itself.
    emit period->activated(period->currentIndex());

    QCOMPARE(rows(lw::FrmStatsNames::dbgTopTitles), QStringList{"Atlas|1"});
    const QString months = window_->findChild<QChartView *>(lw::FrmStatsNames::chtLoansByMonth)->accessibleDescription();
    // Last year is the calendar year before the clock's, so the months start with January 2025 and
    // Walden's loan of 2026 is left out.
    QVERIFY2(months.startsWith(QStringLiteral("Jan 2025: 0 loans")) && months.contains(QStringLiteral("Mar 2025: 1 loans")),
             qPrintable(months));
}

void TestFrmStats::theCategoriesChartNamesTheLargestInFullAndSumsTheRest()
{
    // Twelve categories with long names: the ten largest are named, the rest are summed.
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits, so that 03 comes before 12 when the names are sorted
        // as text.
        const QString name = QStringLiteral("Long category name %1").arg(i, 2, 10, QLatin1Char('0'));
        db_->addCategory(name);
        // Category i gets i titles, from 1 to 12. The ten largest are therefore 03 to 12, while 01
        // and 02 fall under Other.
        for (int title = 0; title < i; ++title)
            db_->addTitle(QStringLiteral("T%1-%2").arg(i).arg(title), name);
    }

    window_ = std::make_unique<FrmStats>();

    const QChartView *view = window_->findChild<QChartView *>(lw::FrmStatsNames::chtByCategory);
    auto *axis = qobject_cast<QBarCategoryAxis *>(view->chart()->axes(Qt::Vertical).value(0));
    QVERIFY2(axis, "the names stand beside horizontal bars");
    QVERIFY(!axis->truncateLabels());
    QStringList expected{QStringLiteral("Other")};
    // Runs from 12 down to 3 because the axis counts from the bottom: Other lies lowest, then 12,
    // and 03 is on top. The order is by name, not largest first.
    for (int i = 12; i >= 3; --i)
        expected.append(QStringLiteral("Long category name %1").arg(i, 2, 10, QLatin1Char('0')));
    // The first in the language's order stands at the top, which is the axis's last.
    QCOMPARE(axis->categories(), expected);
}

void TestFrmStats::aPrintedChartHasNoWindowFrame()
{
    lend(QStringLiteral("Walden"), ann_, QStringLiteral("2026-12-01"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("charts.png"));
    window_ = std::make_unique<FrmStats>();
    // The answer to the file question is laid down beforehand, because the click below asks for it
    // and has saved the picture when it returns.
    messages_->chooseFileNext(path);

    click(lw::FrmStatsNames::CmdStatsSave);

    const QImage saved(path);
    QVERIFY(!saved.isNull());
    // Every edge of the picture is paper white, where a grabbed window drew its grey frame.
    for (const QPoint corner : {QPoint(0, 0), QPoint(saved.width() - 1, 0), QPoint(0, saved.height() - 1),
                                QPoint(saved.width() - 1, saved.height() - 1), QPoint(saved.width() / 2, 0)})
        QCOMPARE(saved.pixelColor(corner), QColor(Qt::white));
}

void TestFrmStats::savesTheChartsAsAPictureOrAPdf_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("signature");
    // The first bytes of a file show its real format, whatever its name says. The input of the two
    // rows differs in the extension alone, so it is the extension that picks the format.
    QTest::newRow("png") << QStringLiteral("charts.png") << QByteArray("\x89PNG");
    QTest::newRow("pdf") << QStringLiteral("charts.pdf") << QByteArray("%PDF");
}

void TestFrmStats::savesTheChartsAsAPictureOrAPdf()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, signature);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    window_ = std::make_unique<FrmStats>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    messages_->chooseFileNext(path);

    click(lw::FrmStatsNames::CmdStatsSave);

    QCOMPARE(messages_->described(), QStringList{test::notice(QStringLiteral("The charts were saved to %1.").arg(path))});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.read(signature.size()), signature);
    QCOMPARE(folder.path(), QFileInfo(path).absolutePath());
    // The folder holds the chosen file and nothing else, so saving leaves no helper file beside
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{fileName});
}

QTEST_MAIN(TestFrmStats)
#include "tst_frmstats.moc"
