#include "store/Connection.h"

#include "store/StoreError.h"

#include <QRegularExpression>
#include <QCoreApplication>

#include <algorithm>

namespace lw::store {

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

Connection::Connection(SqliteConnection file) : file_(std::move(file)) {}

Connection::Connection(PgConnection server) : server_(std::make_unique<PgConnection>(std::move(server))) {}

Connection::~Connection() = default;
Connection::Connection(Connection &&) noexcept = default;
Connection &Connection::operator=(Connection &&) noexcept = default;

bool Connection::isOpen() const
{
    return server_ ? server_->isOpen() : file_.isOpen();
}

QString Connection::place() const
{
    return server_ ? QCoreApplication::translate("lw::store", "the database server (%1)").arg(server_->serverName()) : file_.path();
}

QString Connection::name() const
{
    return server_ ? server_->serverName() : file_.path();
}

void Connection::execute(const QString &sql) const
{
    if (server_)
        server_->execute(sql);
    else
        file_.execute(sql);
}

QString Connection::quoted(const QString &identifier) const
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (server_ && plain.match(identifier).hasMatch())
        return identifier.toLower();
    return fileQuoted(identifier);
}

QString Connection::fileQuoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString Connection::binaryCollation() const
{
    return server_ ? QStringLiteral("\"C\"") : QStringLiteral("BINARY");
}

QString Connection::lockingRead() const
{
    return server_ ? QStringLiteral(" FOR UPDATE") : QString();
}

QString Connection::tableNamed(const QString &name) const
{
    if (server_) {
        // The name the program uses is kept: the server matches a plain name whatever its case.
        const PgResult found = server_->query(QStringLiteral("SELECT to_regclass($1) IS NOT NULL"), {quoted(name)});
        return found.value(0, 0).toBool() ? name : QString();
    }
    SqliteStatement found(file_, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    found.bind(1, name);
    return found.step() ? found.value(0).toString() : QString();
}

QList<Connection::Column> Connection::columnsOf(const QString &table) const
{
    QList<Column> columns;
    if (server_) {
        const PgResult info = server_->query(QStringLiteral(
            "SELECT a.attname, format_type(a.atttypid, NULL) IN ('integer', 'bigint', 'smallint'), "
            "       coalesce(a.attnum = ANY (i.indkey), false) "
            "FROM pg_attribute a LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary "
            "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
            {quoted(table)});
        for (int row = 0; row < info.rowCount(); ++row)
            columns.append({info.value(row, 0).toString(), info.value(row, 1).toBool(), info.value(row, 2).toBool()});
        return columns;
    }
    SqliteStatement info(file_, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
    info.bind(1, table);
    while (info.step())
        columns.append({info.value(0).toString(),
                        info.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0, info.int64(2) == 1});
    return columns;
}

qint64 Connection::nextKey(const QString &table, const QString &keyColumn) const
{
    if (server_) {
        // The sequence's last number, when it has given one, or else the highest key on file; a
        // desk adding at the same moment may take it first, and the stored key is shown after the save.
        const PgResult next = server_->query(
            QStringLiteral("SELECT greatest(coalesce(pg_sequence_last_value(pg_get_serial_sequence($1, $2)), 0), "
                           "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                .arg(quoted(keyColumn), quoted(table)),
            {quoted(table), keyColumn.toLower()});
        return next.value(0, 0).toLongLong();
    }
    SqliteStatement next(file_, QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                               "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                                    .arg(quoted(keyColumn), quoted(table)));
    next.bind(1, table);
    next.step();
    return next.int64(0);
}

qint64 Connection::insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const
{
    if (server_) {
        const PgResult stored = server_->query(numberedPlaceholders(insert) + QStringLiteral(" RETURNING ") + quoted(keyColumn), values);
        return stored.value(0, 0).toLongLong();
    }
    SqliteStatement statement(file_, insert);
    statement.bindAll(values);
    statement.run();
    return file_.lastInsertRowId();
}

namespace {
// The channel the server's triggers (resources/postgres/changes.sql) tell changes on.
const QString ChangesChannel = QStringLiteral("lendwise_changes");
} // namespace

void Connection::watchChanges() const
{
    if (server_)
        server_->listen(ChangesChannel);
    else if (file_.isOpen() && !fileChanges_)
        fileChanges_ = std::make_unique<FileChanges>(file_.handle());
}

int Connection::changeSocket() const
{
    return server_ ? server_->socket() : -1;
}

QStringList Connection::takeChangedTables() const
{
    if (server_)
        return server_->takeNotifications();
    return fileChanges_ ? fileChanges_->take() : QStringList();
}

bool Connection::reconnectIfLost() const
{
    return !server_ || server_->reconnectIfLost();
}

Statement::Statement(const Connection &connection, const QString &sql) : connection_(connection), sql_(sql)
{
    if (connection.isServer())
        serverSql_ = numberedPlaceholders(sql, &placeholders_);
    else
        file_ = std::make_unique<SqliteStatement>(connection.file(), sql);
}

Statement::~Statement() = default;

void Statement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void Statement::bind(int position, const QVariant &value)
{
    if (file_) {
        file_->bind(position, value);
        return;
    }
    while (values_.size() < position)
        values_.append(QVariant());
    values_[position - 1] = value;
}

void Statement::reset()
{
    if (file_) {
        file_->reset();
        return;
    }
    values_.clear();
    result_ = PgResult();
    ran_ = false;
    row_ = -1;
}

void Statement::runOnServer() const
{
    if (ran_)
        return;
    // Places left without a value hold none, as they do in the file's engine.
    QVariantList values = values_;
    while (values.size() < placeholders_)
        values.append(QVariant());
    result_ = connection_.server().query(serverSql_, values);
    changes_ = result_.affectedRows();
    ran_ = true;
    row_ = -1;
}

bool Statement::step()
{
    if (file_)
        return file_->step();
    runOnServer();
    if (row_ < result_.rowCount())
        ++row_;
    return row_ < result_.rowCount();
}

void Statement::run()
{
    if (file_) {
        file_->run();
        changes_ = sqlite3_changes(connection_.file().handle());
        return;
    }
    runOnServer();
    // A statement run again with new values is run anew.
    ran_ = false;
}

qint64 Statement::changes() const
{
    return changes_;
}

int Statement::columnCount() const
{
    if (file_)
        return file_->columnCount();
    runOnServer();
    return result_.columnCount();
}

QString Statement::columnName(int column) const
{
    if (file_)
        return file_->columnName(column);
    runOnServer();
    return result_.columnName(column);
}

QVariant Statement::value(int column) const
{
    if (file_)
        return file_->value(column);
    return row_ >= 0 && row_ < result_.rowCount() ? result_.value(row_, column) : QVariant();
}

qint64 Statement::int64(int column) const
{
    return file_ ? file_->int64(column) : value(column).toLongLong();
}

} // namespace lw::store
