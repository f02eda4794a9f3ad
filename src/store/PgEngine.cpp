#include "store/PgEngine.h"

#include "store/SqliteEngine.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace lw::store {

namespace {

// The channel the server's triggers (resources/postgres/changes.sql) tell changes on.
const QString ChangesChannel = QStringLiteral("lendwise_changes");

// The server answers a statement whole: it runs at its first step, with every row it gives.
class PgEngineStatement final : public EngineStatement {
public:
    PgEngineStatement(PgConnection &server, const QString &sql) : server_(server), sql_(numberedPlaceholders(sql, &placeholders_)) {}

    void bind(int position, const QVariant &value) override
    {
        while (values_.size() < position)
            values_.append(QVariant());
        values_[position - 1] = value;
    }
    void reset() override
    {
        values_.clear();
        result_ = PgResult();
        ran_ = false;
        row_ = -1;
    }
    bool step() override
    {
        runOnce();
        if (row_ < result_.rowCount())
            ++row_;
        return row_ < result_.rowCount();
    }
    void run() override
    {
        runOnce();
        // A statement run again with new values is run anew.
        ran_ = false;
    }
    qint64 changes() const override { return changes_; }
    int columnCount() const override
    {
        runOnce();
        return result_.columnCount();
    }
    QString columnName(int column) const override
    {
        runOnce();
        return result_.columnName(column);
    }
    QVariant value(int column) const override
    {
        return row_ >= 0 && row_ < result_.rowCount() ? result_.value(row_, column) : QVariant();
    }
    qint64 int64(int column) const override { return value(column).toLongLong(); }

private:
    // Runs the statement with the values bound so far, unless it has run already.
    void runOnce() const
    {
        if (ran_)
            return;
        // Places left without a value hold none, as they do in the file's engine.
        QVariantList values = values_;
        while (values.size() < placeholders_)
            values.append(QVariant());
        result_ = server_.query(sql_, values);
        changes_ = result_.affectedRows();
        ran_ = true;
        row_ = -1;
    }

    PgConnection &server_;
    int placeholders_ = 0;
    QString sql_;
    QVariantList values_;
    mutable PgResult result_;
    mutable bool ran_ = false;
    mutable int row_ = -1;
    mutable qint64 changes_ = 0;
};

// The server's transaction rolls itself back when it ends uncommitted.
class ServerTransaction final : public EngineTransaction {
public:
    explicit ServerTransaction(PgConnection &server) : transaction_(server) {}
    void commit() override { transaction_.commit(); }

private:
    PgTransaction transaction_;
};

} // namespace

QString numberedPlaceholders(const QString &sql, int *count)
{
    QString numbered;
    numbered.reserve(sql.size() + 16);
    QChar quote;
    int placeholder = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            // ?NNN names its place, as $NNN does on the server; a bare ? takes the next.
            qsizetype digits = i + 1;
            while (digits < sql.size() && sql.at(digits).isDigit())
                ++digits;
            if (digits > i + 1) {
                const int named = sql.mid(i + 1, digits - i - 1).toInt();
                placeholder = std::max(placeholder, named);
                numbered += QLatin1Char('$') + QString::number(named);
                i = digits - 1;
                continue;
            }
            numbered += QLatin1Char('$') + QString::number(++placeholder);
            continue;
        }
        numbered += c;
    }
    if (count)
        *count = placeholder;
    return numbered;
}

PgEngine::PgEngine(PgConnection server) : server_(std::move(server)) {}

Capabilities PgEngine::capabilities() const
{
    return {.listenNotify = true, .trigramFind = true, .serverSortLanguage = true};
}

QString PgEngine::place() const
{
    return QCoreApplication::translate("lw::store", "the database server (%1)").arg(server_.serverName());
}

std::unique_ptr<EngineStatement> PgEngine::prepare(const QString &sql) const
{
    return std::make_unique<PgEngineStatement>(server_, sql);
}

std::unique_ptr<EngineTransaction> PgEngine::begin() const
{
    return std::make_unique<ServerTransaction>(server_);
}

QString PgEngine::quoted(const QString &identifier) const
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(identifier).hasMatch())
        return identifier.toLower();
    return sqliteQuoted(identifier);
}

QString PgEngine::tableNamed(const QString &name) const
{
    // The name the program uses is kept: the server matches a plain name whatever its case.
    const PgResult found = server_.query(QStringLiteral("SELECT to_regclass($1) IS NOT NULL"), {quoted(name)});
    return found.value(0, 0).toBool() ? name : QString();
}

QList<TableColumn> PgEngine::columnsOf(const QString &table) const
{
    QList<TableColumn> columns;
    const PgResult info = server_.query(QStringLiteral(
        "SELECT a.attname, format_type(a.atttypid, NULL) IN ('integer', 'bigint', 'smallint'), "
        "       coalesce(a.attnum = ANY (i.indkey), false) "
        "FROM pg_attribute a LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary "
        "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
        {quoted(table)});
    for (int row = 0; row < info.rowCount(); ++row)
        columns.append({info.value(row, 0).toString(), info.value(row, 1).toBool(), info.value(row, 2).toBool()});
    return columns;
}

qint64 PgEngine::nextKey(const QString &table, const QString &keyColumn) const
{
    // The sequence's last number, when it has given one, or else the highest key on file; a
    // desk adding at the same moment may take it first, and the stored key is shown after the save.
    const PgResult next = server_.query(
        QStringLiteral("SELECT greatest(coalesce(pg_sequence_last_value(pg_get_serial_sequence($1, $2)), 0), "
                       "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
            .arg(quoted(keyColumn), quoted(table)),
        {quoted(table), keyColumn.toLower()});
    return next.value(0, 0).toLongLong();
}

qint64 PgEngine::insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const
{
    const PgResult stored = server_.query(numberedPlaceholders(insert) + QStringLiteral(" RETURNING ") + quoted(keyColumn), values);
    return stored.value(0, 0).toLongLong();
}

void PgEngine::watchChanges() const
{
    server_.listen(ChangesChannel);
}

} // namespace lw::store
