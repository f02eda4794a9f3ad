/*
 * Turns a failure reported by SQLite into an exception with a sentence for the user. throwFailure
 * takes the code and message from the connection, describeFailure chooses the wording, and
 * StoreError carries both the sentence and the engine's text. Constraints are told apart by the
 * full extended code; what gets no sentence there is tried by its primary code, and the engine's
 * own text is the last resort.
 */
#include "data/store/StoreError.h"

#include "data/store/FieldNames.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace lw::store {

// The base class is initialised first, so it copies the sentence before the member takes it over.
StoreError::StoreError(int code, int extendedCode, QString sentence, QString engineText)
    : std::runtime_error(sentence.toStdString()),
      code_(code),
      extendedCode_(extendedCode),
      sentence_(std::move(sentence)),
      engineText_(std::move(engineText))
{
}

namespace {

// Expects the engine's message to hold text such as "width Cat.CatDesc 30", giving table, column
// and limit. For a check that failed with other text the result is empty, and describeFailure goes
// on.
QString widthSentence(const QString &engineText, const QVariantMap &written)
{
    static const QRegularExpression width(QStringLiteral("width (\\w+)\\.([\\w-]+) (\\d+)"));
    const auto match = width.match(engineText);
    if (!match.hasMatch())
        return {};
    const QString column = match.captured(2);
    QString sentence = QStringLiteral("%1 can hold at most %2 characters")
                           .arg(fieldNameForUser(match.captured(1), column), match.captured(3));
    // Without the written values the sentence still stands, only lacking the length tried.
    if (written.contains(column))
        sentence += QStringLiteral("; this one has %1").arg(storedLength(written.value(column).toString()));
    return sentence + QStringLiteral(". Nothing was saved.");
}

QString categoryClash(const QVariantMap &written)
{
    return QStringLiteral("The category \"%1\" is already on file. Each category description can be "
                          "used only once, whatever its letter case. Nothing was saved.")
        .arg(written.value(QStringLiteral("CatDesc")).toString());
}

QString missingCategory(const QVariantMap &written)
{
    return QStringLiteral("The category \"%1\" is not on file; it may have been deleted in the "
                          "Categories window. Choose a category from the list. Nothing was saved.")
        .arg(written.value(QStringLiteral("CatDesc")).toString());
}

} // namespace

QString describeFailure(int extendedCode, const QString &engineText, const QVariantMap &written)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_CHECK:
        if (QString sentence = widthSentence(engineText, written); !sentence.isEmpty())
            return sentence;
        break;
    case SQLITE_CONSTRAINT_UNIQUE:
        // SQLite's message names the table and column of the clash, which tells a repeated
        // category from other unique columns.
        if (engineText.contains(QLatin1String("Cat.CatDesc")))
            return categoryClash(written);
        break;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        // SQLite does not say which foreign key failed, so the presence of a category among the
        // written values decides.
        if (written.contains(QStringLiteral("CatDesc")))
            return missingCategory(written);
        break;
    default:
        break;
    }
    // The low byte of an extended code is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY. One case thus covers all variants.
    switch (extendedCode & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("The disk is full, so nothing was saved. Free some space on the disk "
                              "and save again.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The database is in use by another program, so nothing was saved. "
                              "Try again when that program has finished with it.");
    case SQLITE_READONLY:
        return QStringLiteral("The database file is read-only, so nothing was saved. Ask for write "
                              "permission on the file and its folder, then save again.");
    case SQLITE_IOERR:
        return QStringLiteral("The database file could not be read or written (%1). Nothing was saved.")
            .arg(engineText);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("The database file is damaged or is not a Lendwise database (%1).")
            .arg(engineText);
    default:
        break;
    }
    return engineText;
}

void throwFailure(sqlite3 *db, int code, const QVariantMap &written)
{
    // The connection keeps only its latest error, so this must run before another call on it.
    // Without a connection the given code and its general text are used.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const QString engineText = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw StoreError(code, extended, describeFailure(extended, engineText, written), engineText);
}

} // namespace lw::store
