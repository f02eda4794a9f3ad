// The operations of the windows as the store carries them out, without any widget: what the
// record sources and the shared snapshot cost, and the engine's own cost beside them.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/LibraryGenerator.h"
#include "benchmarks/Measurements.h"

#include "gui/app/Globals.h"
#include "store/DataControl.h"
#include "store/Queries.h"
#include "gui/reports/CategoryListReport.h"
#include "gui/reports/PeopleReport.h"
#include "gui/reports/TitlesReport.h"

#include <QStringList>

namespace lw::bench {

namespace {

// Gives the first column of the first row, or an invalid QVariant when there is no row, which the
// callers' toLongLong() turns into 0.
QVariant scalar(const store::SqliteConnection &db, const QString &sql, const QVariantList &values = {})
{
    store::SqliteStatement statement(db, sql);
    statement.bindAll(values);
    return statement.step() ? statement.value(0) : QVariant();
}

// The record set of a list read again, with every column of the current row as its boxes show it.
QVariantMap currentRowAsText(const store::DataControl &control)
{
    QVariantMap row;
    for (const QString &column : control.columns()) {
        // The key is left out because the row is later written back column by column, and the key
        // then belongs in the WHERE clause alone.
        if (column != control.keyColumn())
            row.insert(column, control.field(column).toString());
    }
    return row;
}

// The keys a record source asks for at a refresh, or in a letter jump or a search with the
// criteria, as DataControl words it.
QString keysText(const QString &listSql, const QString &criteria = {})
{
    // The list becomes a subquery, so the criteria can be added without knowing whether the list
    // has a WHERE of its own. A list S with criteria C gives SELECT "TitID" FROM (S) WHERE C;
    // empty criteria leave the WHERE out altogether.
    return QStringLiteral("SELECT \"TitID\" FROM (%1)").arg(listSql)
        + (criteria.isEmpty() ? QString() : QStringLiteral(" WHERE ") + criteria);
}

// Sets the refresh of each list beside a direct walk of the same SQL. The plan noted is that of
// the key query wrapped around the list, not of the list's own text.
void measureLists(BenchContext &c)
{
    for (const TitleList &list : titleLists(c.facts)) {
        store::DataControl titles(c.db);
        titles.setRecordSource(list.sql);
        c.sink.measure(QStringLiteral("store: refresh ") + list.label, OperationKind::List, [&] { titles.refresh(); },
                       {}, [&] { walkQueryDirectly(c.db.handle(), list.sql); });
        c.sink.note(QStringLiteral("plan of the refresh of %1: %2").arg(list.label, queryPlan(c.db.handle(), keysText(list.sql))));
    }
}

void measureFinds(BenchContext &c)
{
    store::DataControl titles(c.db);
    // The one typed text serves both the plan and the search itself, so the plan is made with the
    // values the timed search binds.
    const QVariantList typed{QStringLiteral("mo")};
    for (const TitleList &list : titleLists(c.facts)) {
        c.sink.note(QStringLiteral("plan of a search in %1: %2")
                        .arg(list.label, queryPlan(c.db.handle(), keysText(list.sql, queries::titleSearch()), typed)));
        // Only the two lists with status 0 go on to be timed. The In and Out lists contribute the
        // plan of their search and nothing more, so six lists give six search plans but two
        // letter-jump plans.
        if (list.status != 0)
            continue;
        c.sink.note(QStringLiteral("plan of a letter jump in %1: %2")
                        .arg(list.label, queryPlan(c.db.handle(), keysText(list.sql, queries::letterJump(QLatin1Char('M'))))));
        titles.setRecordSource(list.sql);
        titles.refresh();
        for (const QChar letter : {QLatin1Char('M'), QLatin1Char('Z')}) {
            // The setup goes back to the first row; otherwise a second run would start on the very
            // title the first one had found.
            c.sink.measure(QStringLiteral("store: jump to %1 in %2").arg(letter).arg(list.label), OperationKind::Jump,
                           [&] { titles.findFirst(queries::letterJump(letter)); }, [&] { titles.moveFirst(); });
        }
        c.sink.measure(QStringLiteral("store: search \"mo\" in ") + list.label, OperationKind::Jump,
                       [&] { titles.findFirst(queries::titleSearch(), typed); }, [&] { titles.moveFirst(); });
    }
}

void measureTitleWrite(BenchContext &c)
{
    store::DataControl titles(c.db);
    titles.setRecordSource(queries::allTitles());
    titles.refresh();
    // Takes a row from the middle of the list: of 1000 titles, the one at position 500. The row
    // and its key are read once here and serve all the writes below.
    titles.moveTo(titles.recordCount() / 2);
    QVariantMap row = currentRowAsText(titles);
    const qint64 key = titles.field(titles.keyColumn()).toLongLong();
    bool out = false;
    // Switches the row between lent and returned, so no two writes in a row store the same values.
    // The first call makes it Out with a borrower; the second makes it In again with PeoID 0 and a
    // single space as the name.
    auto nextLoan = [&] {
        out = !out;
        row.insert(QStringLiteral("Status"), out ? QStringLiteral("Out") : QStringLiteral("In"));
        row.insert(QStringLiteral("PeoID"), out ? QString::number(c.facts.personWithTitles) : QStringLiteral("0"));
        row.insert(QStringLiteral("PeoName"), out ? QStringLiteral("Ann Smith") : QStringLiteral(" "));
    };

    QStringList assignments;
    QVariantList values;
    auto directUpdate = [&] {
        nextLoan();
        assignments.clear();
        values.clear();
        // Columns and values are appended in the same pass, so the nth question mark belongs to
        // the nth value. The key is added after the loop because its question mark, in the WHERE
        // clause, comes last.
        for (auto it = row.begin(); it != row.end(); ++it) {
            assignments.append(QLatin1Char('"') + it.key() + QStringLiteral("\" = ?"));
            values.append(it.value());
        }
        values.append(key);
        runStatementDirectly(c.db.handle(), QStringLiteral("UPDATE Tit SET %1 WHERE TitID = ?").arg(assignments.join(QLatin1String(", "))),
                             values);
    };
    // Switching the loan and opening the row for editing are setup, so only update() is timed. The
    // direct update below does its switching and builds its SQL inside the timed part.
    c.sink.measure(QStringLiteral("store: store one title, every column"), OperationKind::TitleWrite,
                   [&] { titles.update(row); }, [&] { nextLoan(); titles.edit(); }, c.bareCommit);
    c.sink.measure(QStringLiteral("engine: the same update of every column"), OperationKind::Other, directUpdate, {},
                   c.bareCommit);
}

void measurePeopleGuard(BenchContext &c)
{
    auto guard = [&](qint64 person) {
        store::Snapshot &lent = OpenSharedRecordset(queries::titlesLentTo(person));
        // An empty snapshot has no last row to move to, hence the test. The snapshot is held by
        // reference and is not owned here.
        if (lent.recordCount() > 0)
            lent.moveLast();
        return lent.recordCount();
    };
    c.sink.measure(QStringLiteral("store: delete guard, person without titles"), OperationKind::Other,
                   [&] { guard(c.facts.personWithoutTitles); });
    c.sink.measure(QStringLiteral("store: delete guard, person with titles"), OperationKind::Other,
                   [&] { guard(c.facts.personWithTitles); });
    c.sink.note(QStringLiteral("plan of the delete guard: ")
                + queryPlan(c.db.handle(), queries::titlesLentTo(c.facts.personWithTitles)));
}

void measureRename(BenchContext &c)
{
    store::DataControl categories(c.db);
    categories.setRecordSource(queries::categoriesByDescription());
    categories.refresh();
    // Finds the category by its original name, so this has to happen before the first rename.
    // Later updates rely on the control staying on that row and do not search again.
    categories.findFirst(queries::categoryNamed(), {c.facts.busiestCategoryName});
    // Both renames read and set this one variable, so it follows the name in the database
    // whichever of them ran last. That lets them take turns in any order and still change the name
    // each time.
    QString current = c.facts.busiestCategoryName;
    auto renameThroughStore = [&] {
        current = otherName(current);
        categories.update({{QStringLiteral("CatDesc"), current}});
    };
    auto renameStraight = [&] {
        current = otherName(current);
        runStatementDirectly(c.db.handle(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"),
                             {current, c.facts.busiestCategory});
    };
    c.sink.measure(QStringLiteral("store: rename the category of 10% of titles"), OperationKind::Other, renameThroughStore,
                   [&] { categories.edit(); }, renameStraight);
    // An odd number of renames leaves the starred name behind. After three, X has become X*, and
    // one more direct rename brings X back, so that later lookups by the original name still find
    // the category.
    if (current != c.facts.busiestCategoryName)
        renameStraight();
}

// The fields the titles report takes of the current title.
reports::TitleEntry currentTitle(const store::DataControl &titles)
{
    const auto text = [&](const char *column) { return titles.field(QString::fromLatin1(column)).toString(); };
    // The members are filled by position, so this order has to match the one in TitleEntry.
    return {text("TitleName"), text("TitleCost"), text("T1"), text("T2"), text("T3"), text("Status"), text("PeoName"),
            text("DateDue")};
}

// What a titles report reads of its list, without printing: the record set's own cost of a walk.
void measureWalk(BenchContext &c)
{
    store::DataControl titles(c.db);
    titles.setRecordSource(queries::allTitles());
    qsizetype read = 0;
    // A walk leaves the record set past its last row. Without the refresh in the setup, a second
    // run would find no current row and time an empty loop.
    c.sink.measure(QStringLiteral("store: walk All Categories/All, reading the report's fields"), OperationKind::List,
                   [&] {
                       for (; titles.hasCurrent(); titles.moveNext())
                           read += currentTitle(titles).title.size();
                   },
                   [&] { titles.refresh(); }, [&] { walkQueryDirectly(c.db.handle(), queries::allTitles()); });
}

// Every field ticked, as the print options start when the setup window has labelled them.
reports::TitlesReportOptions everyTitleField()
{
    reports::TitlesReportOptions options;
    options.fields = {{{QStringLiteral("Cost"), true}, {QStringLiteral("Author"), true}, {QStringLiteral("ISBN"), true},
                       {QStringLiteral("Shelf"), true}}};
    return options;
}

// The counterpart for people of the options above: four labels, each with its tick set, so the
// report has the most columns to print.
reports::PeopleReportOptions everyPersonField()
{
    reports::PeopleReportOptions options;
    options.fields = {{{QStringLiteral("Dept"), true}, {QStringLiteral("Phone"), true}, {QStringLiteral("Room"), true},
                       {QStringLiteral("E-mail"), true}}};
    return options;
}

void measureReports(BenchContext &c)
{
    store::DataControl titles(c.db);
    titles.setRecordSource(queries::allTitles());
    // This report counts on the setup for a record set standing at its start. The people and
    // category reports below refresh within their own timed work, so their times include reading
    // the list again.
    auto titlesReport = [&] {
        // Each run has a printer of its own. It is declared before the report, which holds on to
        // it by reference, and so is destroyed after it.
        auto printer = reports::printerSource().defaultPrinter();
        reports::TitlesReport report(*printer, everyTitleField());
        report.begin(QStringLiteral("All Categories"));
        for (; titles.hasCurrent(); titles.moveNext())
            report.addEntry(currentTitle(titles));
        report.finish();
    };
    c.sink.measure(QStringLiteral("store: titles report walk, All Categories"), OperationKind::List, titlesReport,
                   [&] { titles.refresh(); }, [&] { walkQueryDirectly(c.db.handle(), queries::allTitles()); });

    store::DataControl people(c.db);
    people.setRecordSource(queries::peopleAsStored());
    auto peopleReport = [&] {
        people.refresh();
        auto printer = reports::printerSource().defaultPrinter();
        reports::PeopleReport report(*printer, everyPersonField());
        report.begin();
        const auto text = [&](const char *column) { return people.field(QString::fromLatin1(column)).toString(); };
        for (; people.hasCurrent(); people.moveNext())
            report.addEntry({text("PeoFname"), text("PeoLname"), text("PeoT1"), text("PeoT2"), text("PeoT3"), text("PeoT4")});
        report.finish();
    };
    // The bare pass reads whole rows of Peo in no stated order, as the report's names and four
    // further fields all come from that table.
    c.sink.measure(QStringLiteral("store: people report walk"), OperationKind::List, peopleReport, {},
                   [&] { walkQueryDirectly(c.db.handle(), QStringLiteral("SELECT * FROM Peo")); });

    store::DataControl categories(c.db);
    categories.setRecordSource(queries::categoriesByDescription());
    auto categoryReport = [&] {
        categories.refresh();
        auto printer = reports::printerSource().defaultPrinter();
        reports::CategoryListReport report(*printer, globals().CompanyTitle);
        report.begin();
        for (; categories.hasCurrent(); categories.moveNext())
            report.addCategory(categories.field(QStringLiteral("CatDesc")).toString());
        report.finish();
        // This second refresh is timed along with the report and leaves the list readable again
        // after the walk has run past its end.
        categories.refresh();
    };
    c.sink.measure(QStringLiteral("store: category report walk"), OperationKind::List, categoryReport, {},
                   [&] { walkQueryDirectly(c.db.handle(), queries::categoriesByDescription()); });
}

} // namespace

// Looks up once the rows that the measurements work on. A category or person that is not found
// gets the number 0, as scalar() then has no value to give.
LibraryFacts readLibraryFacts(const store::SqliteConnection &db)
{
    LibraryFacts facts;
    facts.sampleCategoryName = QString::fromUtf8(SampleCategory);
    facts.sampleCategory = scalar(db, QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {facts.sampleCategoryName}).toLongLong();
    facts.busiestCategoryName = QString::fromUtf8(BusiestCategory);
    facts.busiestCategory = scalar(db, QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {facts.busiestCategoryName}).toLongLong();
    // NOT EXISTS stays right when some titles have no PeoID; a NOT IN over the same column would
    // find nobody as soon as one of them is NULL.
    facts.personWithoutTitles = scalar(db, QStringLiteral("SELECT min(PeoID) FROM Peo WHERE NOT EXISTS "
                                                          "(SELECT 1 FROM Tit WHERE Tit.PeoID = Peo.PeoID)")).toLongLong();
    facts.personWithTitles = scalar(db, QStringLiteral("SELECT min(PeoID) FROM Tit WHERE Status = 'Out'")).toLongLong();
    return facts;
}

// The number in each entry means 0 for all, 1 for in and 2 for out. The titles window uses it as
// an index into its option buttons, and the searches test it for 0, so the numbers and the queries
// must stay paired.
std::vector<TitleList> titleLists(const LibraryFacts &facts)
{
    const QString category = facts.sampleCategoryName;
    return {
        {QStringLiteral("All Categories/All"), true, 0, queries::allTitles()},
        {QStringLiteral("All Categories/In"), true, 1, queries::allTitlesIn()},
        {QStringLiteral("All Categories/Out"), true, 2, queries::allTitlesOut()},
        {category + QStringLiteral("/All"), false, 0, queries::titlesOfCategory(facts.sampleCategory)},
        {category + QStringLiteral("/In"), false, 1, queries::titlesOfCategoryIn(facts.sampleCategory)},
        {category + QStringLiteral("/Out"), false, 2, queries::titlesOfCategoryOut(facts.sampleCategory)},
    };
}

// Adds a star or takes it away, so applying it twice gives the first name back: Travel becomes
// Travel*, then Travel.
QString otherName(const QString &description)
{
    return description.endsWith(QLatin1Char('*')) ? description.chopped(1) : description + QLatin1Char('*');
}

// The function returned keeps a reference to the connection, which therefore has to outlive it.
std::function<void()> makeBareCommit(const store::SqliteConnection &db)
{
    // The last title, which no other measurement touches.
    const qint64 key = scalar(db, QStringLiteral("SELECT max(TitID) FROM Tit")).toLongLong();
    // The flag is shared, so copies of the function go on alternating together instead of each
    // starting anew and writing a status already there.
    auto out = std::make_shared<bool>(false);
    return [&db, key, out] {
        *out = !*out;
        // No transaction is opened here, so SQLite commits this one-row update by itself. That
        // makes the call a measure of what a smallest possible write costs.
        runStatementDirectly(db.handle(), QStringLiteral("UPDATE Tit SET Status = ? WHERE TitID = ?"),
                             {*out ? QStringLiteral("Out") : QStringLiteral("In"), key});
    };
}

// The lists and searches are read before the title writes and the rename change any rows. The
// rename puts the category's name back when it is done.
void measureStoreOperations(BenchContext &c)
{
    measureLists(c);
    measureFinds(c);
    measureTitleWrite(c);
    measurePeopleGuard(c);
    measureRename(c);
}

void measureStoreReports(BenchContext &c)
{
    measureWalk(c);
    measureReports(c);
}

} // namespace lw::bench
