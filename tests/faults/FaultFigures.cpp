/*
 * Keeps a tally of named figures for the running test program and reads test databases as plain
 * text. Test code adds to the one shared Figures object; save() writes it as tab-separated lines
 * into a common folder, and gathered() sums the files it finds there, so it sees a run's figures
 * only after that run has saved. The database readers all go through texts(), whose strings can be
 * compared before and after a step. integrityOf() and rawEngineMessages() add to the tally as well
 * as answering, so a second call on the same state counts it again.
 */
#include "FaultFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace lw::faults {

namespace {

QDir figuresFolder()
{
    // mkpath() also succeeds when the folder exists, so whichever of save() and gathered() comes
    // first can create it.
    QDir folder(QStringLiteral(LENDWISE_FAULT_FIGURES_DIR));
    folder.mkpath(QStringLiteral("."));
    return folder;
}

// One string per row, columns joined with '|': 1, NULL, 'a' gives "1|<null>|a". NULL has its own
// mark because toString() would make it look like an empty string.
QStringList texts(const store::SqliteConnection &connection, const QString &sql)
{
    QStringList values;
    store::SqliteStatement statement(connection, sql);
    while (statement.step()) {
        QStringList row;
        for (int c = 0; c < statement.columnCount(); ++c) {
            const QVariant value = statement.value(c);
            row.append(value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        values.append(row.join(QLatin1Char('|')));
    }
    return values;
}

} // namespace

Figures &Figures::instance()
{
    static Figures figures;
    return figures;
}

void Figures::save() const
{
    // A test run one function at a time writes one file a function, so runs side by side keep theirs.
    const QStringList run = QStringList{QCoreApplication::applicationName()} + QCoreApplication::arguments().mid(1);
    // The arguments become part of the name: program tst_x with argument f writes tst_x.f.txt. The
    // same run repeated replaces its own file, so gathered() does not add it twice.
    QFile file(figuresFolder().filePath(run.join(QLatin1Char('.')) + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    // Costs come first and are written even at zero, as value() gives 0 for a figure that was
    // never added. The second loop skips them, otherwise gathered() would add them twice.
    for (const QString &cost : costs())
        out << cost << '\t' << figures_.value(cost) << '\n';
    for (auto it = figures_.begin(); it != figures_.end(); ++it) {
        if (!costs().contains(it.key()))
            out << it.key() << '\t' << it.value() << '\n';
    }
}

QMap<QString, qint64> Figures::gathered()
{
    QMap<QString, qint64> sums;
    for (const QString &name : figuresFolder().entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(figuresFolder().filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(QLatin1Char('\t'));
            if (parts.size() == 2)
                sums[parts.at(0)] += parts.at(1).toLongLong();
        }
    }
    return sums;
}

QStringList Figures::costs()
{
    return {QStringLiteral("integrity failures"), QStringLiteral("saves lost"), QStringLiteral("raw engine messages shown")};
}

// One phrase anywhere in the text is enough, whatever its case: "UNIQUE constraint failed:
// Cat.CatDesc" is raw through "constraint failed". Sentences meant for the user must therefore
// avoid these phrases.
bool isRawEngineText(const QString &text)
{
    static const QStringList engineWords = {
        QStringLiteral("constraint failed"), QStringLiteral("SQLITE_"), QStringLiteral("database is locked"),
        QStringLiteral("disk I/O error"), QStringLiteral("database or disk is full"),
        QStringLiteral("attempt to write a readonly database"), QStringLiteral("unable to open database file"),
        QStringLiteral("no such table"), QStringLiteral("no such column"), QStringLiteral("has no column named"),
        QStringLiteral("foreign key mismatch"), QStringLiteral("malformed"),
    };
    for (const QString &words : engineWords) {
        if (text.contains(words, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int rawEngineMessages(const test::ScriptedMessages &messages)
{
    int raw = 0;
    for (const test::ScriptedMessages::Shown &shown : messages.shown()) {
        if (isRawEngineText(shown.text)) {
            ++raw;
            Figures::instance().rawEngineMessage();
        }
    }
    return raw;
}

QString integrityOf(const store::SqliteConnection &connection)
{
    // A sound database answers with the single row "ok". Several problems come as several rows,
    // but count as one failure.
    const QString verdict = texts(connection, QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char('\n'));
    if (verdict != QLatin1String("ok"))
        Figures::instance().integrityFailure();
    return verdict;
}

QStringList schemaOf(const store::SqliteConnection &connection)
{
    // The fixed order lets two readings be compared as lists. Indexes the engine makes by itself
    // have no SQL and show as "<null>".
    return texts(connection, QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY name"));
}

QStringList storeContent(const store::SqliteConnection &connection)
{
    QStringList content = schemaOf(connection);
    // The search indexes are made from the tables' rows (some of their own tables have no rowid).
    for (const QString &table : texts(connection, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                                                 "AND name NOT LIKE '%Fts%' ORDER BY name"))) {
        // The heading ties the rows below it to their table, so equal rows in two tables stay
        // distinguishable.
        content.append(QStringLiteral("table ") + table);
        content += texts(connection, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    }
    return content;
}

QMap<QString, qint64> rowCounts(const store::SqliteConnection &connection)
{
    QMap<QString, qint64> counts;
    // Unlike storeContent(), this also leaves out the engine's own tables, such as
    // sqlite_sequence.
    const QString ownTables = QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                             "AND name NOT LIKE '%Fts%' ORDER BY name");
    for (const QString &table : texts(connection, ownTables))
        counts.insert(table, texts(connection, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).value(0).toLongLong());
    return counts;
}

} // namespace lw::faults
