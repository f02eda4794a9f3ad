// An import of titles from a comma-separated file, through the library's own operation as the
// main window's Import runs it once its preview has been answered.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"

#include "gui/app/Globals.h"
#include "library/Csv.h"
#include "library/Transfer.h"
#include "store/TextKeys.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace lw::bench {

namespace {

// Sets the rows of the file and of the baseline, and the count the final check expects.
constexpr int ImportedTitles = 10000;

// One row as the file gives it, together with the two derived values that the bare INSERT binds
// ready-made.
struct ImportedTitle {
    QString title;
    QString cost;
    QString field1;
    QByteArray sortKey;
    QString searchText;
};

// Numbers the titles and lets costs and shelves repeat: row 405 costs 45.50 (405 % 90) and stands
// on Shelf 5 (405 % 400). The keys are made here, outside any timing, so that the baseline does
// not pay for them.
std::vector<ImportedTitle> importedTitles()
{
    std::vector<ImportedTitle> titles;
    for (int n = 0; n < ImportedTitles; ++n) {
        ImportedTitle title{QStringLiteral("Imported Élégie %1").arg(n), QStringLiteral("%1.50").arg(n % 90),
                            QStringLiteral("Shelf %1").arg(n % 400), {}, {}};
        const QVariantMap derived = store::textkeys::derivedColumns(
            QStringLiteral("Tit"), {{QStringLiteral("TitleName"), title.title}, {QStringLiteral("TitleCost"), title.cost},
                                    {QStringLiteral("T1"), title.field1}});
        title.sortKey = derived.value(QStringLiteral("TitSort")).toByteArray();
        title.searchText = derived.value(QStringLiteral("TitFind")).toString();
        titles.push_back(std::move(title));
    }
    return titles;
}

// Writes twelve fields a row, which must stand in the order of the headings for titles. The file
// is closed when the function returns, so its contents are complete before the import is planned.
void writeFile(const QString &path, const QString &category, const std::vector<ImportedTitle> &titles)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the file to import cannot be written");
    file.write(csv::ByteOrderMark);
    file.write(csv::recordLine(transfer::headings(transfer::Kind::Titles)));
    for (const ImportedTitle &title : titles)
        file.write(csv::recordLine({category, title.title, title.cost, title.field1, {}, {}, QStringLiteral("In"), {}, {}, {}, {}, {}}));
}

// What the engine cannot do with less: the same rows, with their keys already made, inserted by
// one prepared statement in one transaction, the search index kept by its trigger as the
// import's are.
void insertDirectly(sqlite3 *db, qint64 catNumb, const QString &category, const std::vector<ImportedTitle> &titles)
{
    sqlite3_stmt *insert = nullptr;
    const char *sql = "INSERT INTO Tit (CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, PeoID, DateOut, DateDue, "
                      "Barcode, TitSort, TitFind) VALUES (?, ?, ?, ?, ?, NULL, NULL, 'In', NULL, NULL, NULL, NULL, NULL, ?, ?)";
    // Takes the write lock at the start and spares a commit for each row.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    // SQLITE_STATIC makes SQLite read these buffers without copying them, so each must live until
    // the row's step is done. The category is the same for all rows and is converted once.
    const QByteArray categoryText = category.toUtf8();
    for (const ImportedTitle &title : titles) {
        const QByteArray name = title.title.toUtf8();
        const QByteArray cost = title.cost.toUtf8();
        const QByteArray field1 = title.field1.toUtf8();
        const QByteArray find = title.searchText.toUtf8();
        sqlite3_bind_int64(insert, 1, catNumb);
        sqlite3_bind_text(insert, 2, categoryText.constData(), int(categoryText.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, cost.constData(), int(cost.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, field1.constData(), int(field1.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 6, title.sortKey.constData(), int(title.sortKey.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 7, find.constData(), int(find.size()), SQLITE_STATIC);
        // An INSERT returns no rows, so success is SQLITE_DONE and not SQLITE_ROW.
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

qint64 lastTitle(const store::SqliteConnection &db)
{
    // An empty table gives 0, so a later delete of all greater ids still finds every row added.
    store::SqliteStatement last(db, QStringLiteral("SELECT coalesce(max(TitID), 0) FROM Tit"));
    last.step();
    return last.int64(0);
}

} // namespace

// Makes the rows and the file, notes the highest title id, plans the import and then times only
// runImport. Each round deletes the titles above that id, imports the file, and inserts the same
// rows directly on top of the imported ones. The cleanup relies on new titles getting ids greater
// than the one noted.
void measureImport(BenchContext &c)
{
    const std::vector<ImportedTitle> titles = importedTitles();
    const QString path = QDir(c.folder).filePath(QStringLiteral("import.csv"));
    writeFile(path, c.facts.sampleCategoryName, titles);
    const qint64 before = lastTitle(c.db);
    // Planned once, before the timing, and used again by every run.
    const transfer::ImportPlan plan = transfer::planImport(globals().AppDatabase, transfer::Kind::Titles, path);
    // Each run overwrites this, so the check below sees the last one. If the filter leaves the
    // import out it keeps its initial value, and the sink skips the check.
    transfer::ImportResult result;
    c.sink.measure(QStringLiteral("import 10,000 titles from a file, beside the bare INSERT of the same rows"), OperationKind::BulkWrite,
                   [&] { result = transfer::runImport(globals().AppDatabase, plan, false); },
                   [&] { runStatementDirectly(c.db.handle(), QStringLiteral("DELETE FROM Tit WHERE TitID > ?"), {before}); },
                   [&] { insertDirectly(c.db.handle(), c.facts.sampleCategory, c.facts.sampleCategoryName, titles); });
    c.sink.check(result.stored() && result.added == ImportedTitles,
                 QStringLiteral("the import stored %1 titles and refused %2").arg(result.added).arg(result.refusedCount));
    // The preparation clears up only before a run, so the rows of the last import and the last
    // baseline are still there.
    runStatementDirectly(c.db.handle(), QStringLiteral("DELETE FROM Tit WHERE TitID > ?"), {before});
    QFile::remove(path);
}

} // namespace lw::bench
