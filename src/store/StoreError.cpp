/*
 * Turns engine result codes into StoreError exceptions, which carry a kind for the program to act
 * on and a translated sentence for the user. throwFailure collects the code, text and system error
 * from the connection, checks whether the file has moved, and otherwise lets describeFailure
 * choose the sentence. That function first looks for a constraint or a lacking table or column it
 * can explain from the engine's text, then goes by the primary code, and ends with the engine's
 * own words. toldWith() makes the choice again once the values being written are known. The
 * patterns match exact English wording and column names, so they must change together with the
 * schema and the messages.
 */
#include "store/StoreError.h"

#include "store/FieldNames.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace lw::store {

// The base class is built before the members, so what() gets its copy of the sentence before the
// sentence is moved away.
StoreError::StoreError(int code, int extendedCode, QString sentence, QString engineText, int systemError)
    : std::runtime_error(sentence.toStdString()),
      kind_(kindOf(extendedCode)),
      code_(code),
      extendedCode_(extendedCode),
      sentence_(std::move(sentence)),
      engineText_(std::move(engineText)),
      systemError_(systemError)
{
}

// Takes an extended code and derives the primary one from its low byte: SQLITE_CONSTRAINT_UNIQUE,
// 2067, gives 19, SQLITE_CONSTRAINT. The other constructor works out a kind from the code, and the
// given kind then replaces it.
StoreError::StoreError(FailureKind kind, int code, QString sentence, QString engineText)
    : StoreError(code & 0xff, code, std::move(sentence), std::move(engineText))
{
    kind_ = kind;
}

bool StoreError::refusesValues() const
{
    // The low byte is the same for each constraint failure, whether unique, foreign key, check or
    // trigger.
    return (extendedCode_ & 0xff) == SQLITE_CONSTRAINT;
}

bool StoreError::heldTooLong() const
{
    // Compares the whole extended code, so a plain SQLITE_BUSY does not count.
    return extendedCode_ == SQLITE_BUSY_TIMEOUT;
}

StoreError StoreError::toldAs(QString sentence) const
{
    StoreError told(code_, extendedCode_, std::move(sentence), engineText_, systemError_);
    // The constructor has just worked out the kind from the code again; copying it keeps a kind
    // that was given explicitly.
    told.kind_ = kind_;
    return told;
}

// Keeps the codes, kind and engine text and writes only the sentence anew, now able to name the
// value refused. The map goes from column name to the value tried.
StoreError StoreError::toldWith(const QVariantMap &written) const
{
    return toldAs(describeFailure(extendedCode_, engineText_, written, systemError_));
}

FailureKind kindOf(int extendedCode)
{
    // The full code is tried first because constraint failures share one low byte yet mean
    // different things. What is not listed here is sorted by its primary code below:
    // SQLITE_CONSTRAINT_CHECK, 275, passes through and ends as TooWide by its low byte, 19.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return FailureKind::Clash;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
    case SQLITE_CONSTRAINT_NOTNULL:
        return FailureKind::Missing;
    default:
        break;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
        return FailureKind::TooWide;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTFOUND:
        return FailureKind::Missing;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT:
        return FailureKind::Busy;
    case SQLITE_FULL:
        return FailureKind::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return FailureKind::ReadOnly;
    case SQLITE_SCHEMA:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_MISMATCH:
        return FailureKind::Schema;
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
        return FailureKind::Misuse;
    default:
        return FailureKind::Other;
    }
}

StoreError roleRefusal(const QString &sentence)
{
    // No engine call has failed here; the code is chosen so that the error behaves like a refused
    // write, and the sentence doubles as the engine text.
    return StoreError(FailureKind::ReadOnly, SQLITE_PERM, sentence, sentence);
}

QString controlCharactersSentence(const QString &table, const QString &column, const QString &value)
{
    return QCoreApplication::translate("lw::store", "%1 cannot hold control characters (invisible codes such as a NUL, a line break or a "
                          "direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.")
        .arg(fieldNameForUser(table, column)).arg(controlCharacters(value));
}

namespace {

// The value tried for a column, by the column's name in any letter case: a server gives its
// plain names in small letters.
QVariant writtenValue(const QVariantMap &written, const QString &column)
{
    // The map's own lookup minds letter case, so the keys are compared one by one.
    for (auto it = written.begin(); it != written.end(); ++it) {
        if (it.key().compare(column, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

// Tells a column that was written as null from one that was not written at all; writtenValue()
// gives an empty value for both.
bool wasWritten(const QVariantMap &written, const QString &column)
{
    return std::any_of(written.keyBegin(), written.keyEnd(),
                       [&column](const QString &key) { return key.compare(column, Qt::CaseInsensitive) == 0; });
}

QString widthSentence(const QString &engineText, const QVariantMap &written)
{
    // Reads the table, column and limit out of a refusal: "width Tit.Barcode 20" gives Tit,
    // Barcode and 20. Text of another form returns an empty sentence, and describeFailure goes on
    // to its other cases.
    static const QRegularExpression width(QStringLiteral("width (\\w+)\\.([\\w-]+) (\\d+)"));
    const auto match = width.match(engineText);
    if (!match.hasMatch())
        return {};
    const QString column = match.captured(2);
    // Checked before the length, because a value can be short enough and still be refused for
    // these; telling its length would then explain nothing.
    if (const QString value = writtenValue(written, column).toString(); controlCharacters(value) > 0)
        return controlCharactersSentence(match.captured(1), column, value);
    const QString field = fieldNameForUser(match.captured(1), column);
    // When the value is not known there is no length to report, so only the limit is told.
    if (!wasWritten(written, column))
        return QCoreApplication::translate("lw::store", "%1 can hold at most %2 characters. Nothing was saved.").arg(field, match.captured(3));
    // Filling the three places in one call keeps a percent sign inside a field name from being
    // taken for a place.
    return QCoreApplication::translate("lw::store", "%1 can hold at most %2 characters; this one has %3. Nothing was saved.")
        .arg(field, match.captured(3), QString::number(storedLength(writtenValue(written, column).toString())));
}

// Names the category from the values written, so the caller has to supply CatDesc, here or later
// through toldWith(), for the name to appear.
QString categoryClash(const QVariantMap &written)
{
    return QCoreApplication::translate("lw::store", "The category \"%1\" is already on file. Each category description can be "
                          "used only once, whatever its letter case. Nothing was saved.")
        .arg(writtenValue(written, QStringLiteral("CatDesc")).toString());
}

QString missingCategory(const QVariantMap &written)
{
    return QCoreApplication::translate("lw::store", "The category \"%1\" is not on file; it may have been deleted in the "
                          "Categories window. Choose a category from the list. Nothing was saved.")
        .arg(writtenValue(written, QStringLiteral("CatDesc")).toString());
}

QString barcodeClash(const QVariant &value)
{
    return QCoreApplication::translate("lw::store", "The barcode \"%1\" is already on another title; each barcode can be on one title only. "
                                       "Nothing was saved.").arg(value.toString());
}

QString cardCodeClash(const QVariant &value)
{
    return QCoreApplication::translate("lw::store", "The card code \"%1\" is already on another person; each card code can be on one person "
                                       "only. Nothing was saved.").arg(value.toString());
}

// A column the window does not fill, made to need a value by a tool other than this program.
QString requiredColumn(const QString &engineText)
{
    // For example, "NOT NULL constraint failed: Tit.Barcode" gives the table Tit and the column
    // Barcode.
    static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (\\w+)\\.(\\S+)$"));
    // The server's words, which name the column first; its plain names are in small letters.
    static const QRegularExpression serverNotNull(QStringLiteral("^null value in column \"(\\S+)\" of relation \"(\\w+)\""));
    QString table;
    QString column;
    if (const auto match = notNull.match(engineText); match.hasMatch()) {
        table = match.captured(1);
        column = match.captured(2);
    } else if (const auto onServer = serverNotNull.match(engineText); onServer.hasMatch()) {
        // The captures are the other way round here: the server's text has the column first and
        // the table second.
        table = onServer.captured(2);
        column = onServer.captured(1);
    } else {
        return {};
    }
    return QCoreApplication::translate("lw::store", "%1 must be filled in: the table %2 in the database does not take a row without it, and this "
                          "window does not fill it in. Nothing was saved.").arg(fieldNameForUser(table, column), table);
}

// A query naming what the file lacks: a table or column dropped or never made by whatever wrote it.
QString missingPart(const QString &engineText)
{
    static const QRegularExpression noTable(QStringLiteral("^no such table: (\\S+)"));
    // The engine has two wordings for this. "no such column: Tit.Barcode" fills the first capture;
    // "table Tit has no column named Barcode" fills the second and third, which are joined to the
    // same Tit.Barcode.
    static const QRegularExpression noColumn(QStringLiteral("^(?:no such column: (\\S+)|table (\\S+) has no column named (\\S+))"));
    if (const auto match = noTable.match(engineText); match.hasMatch())
        return QCoreApplication::translate("lw::store", "The database has no table %1, which this window needs; the file may have been "
                              "changed by another program. Nothing was changed.").arg(match.captured(1));
    if (const auto match = noColumn.match(engineText); match.hasMatch()) {
        const QString column = match.hasCaptured(1) ? match.captured(1) : match.captured(2) + QLatin1Char('.') + match.captured(3);
        return QCoreApplication::translate("lw::store", "The database has no column %1, which this window needs; the file may have been "
                              "changed by another program. Nothing was changed.").arg(column);
    }
    return {};
}

// The engine reports a write the system refused as an I/O failure; its errno tells why.
int failureBySystemError(int extendedCode, int systemError)
{
    const int primary = extendedCode & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)
        return primary;
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return SQLITE_FULL;
    case EPERM:
    case EACCES:
    case EROFS:
        return SQLITE_READONLY;
    default:
        return primary;
    }
}

// These are the same errno values that failureBySystemError() translates; keep the two lists in
// step, or systemErrorOf() will pass over a cause the other could explain.
bool explainsFailure(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EPERM || systemError == EACCES
        || systemError == EROFS;
}

// The engine's errno can belong to a later step of its recovery (looking for a journal it could
// not make) rather than to the refused write; whether the file and its folder can still be
// written tells a file made read-only, immutable or on a read-only mount from other failures.
int systemErrorOf(sqlite3 *db, int extendedCode)
{
    const int reported = sqlite3_system_errno(db);
    const int primary = extendedCode & 0xff;
    // An errno that already explains the failure is kept, and so is that of a failure which is not
    // about reading, writing or opening.
    if ((primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) || explainsFailure(reported))
        return reported;
    const char *file = sqlite3_db_filename(db, "main");
    // A database in memory has no file name, so there is no path to test.
    if (!file || !*file)
        return reported;
    // The folder is tested as well as the file, because the engine has to create its journal there
    // before it can write.
    for (const QString &path : {QString::fromUtf8(file), QFileInfo(QString::fromUtf8(file)).absolutePath()}) {
        // errno means something only after access() has failed, hence the order of the two tests.
        if (::access(path.toLocal8Bit().constData(), W_OK) != 0 && explainsFailure(errno))
            return errno;
    }
    return reported;
}

// A file deleted or replaced under the open connection refuses every write as if it were
// read-only; the engine can tell, by comparing the file it holds with the one the path now names.
QString movedFileSentence(sqlite3 *db, int extendedCode)
{
    const int primary = extendedCode & 0xff;
    if (!db || (primary != SQLITE_READONLY && primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN))
        return {};
    int moved = 0;
    // The engine's own code for a moved file is proof enough. Otherwise the engine is asked, and
    // if it cannot answer, the file counts as not moved and the failure gets its ordinary
    // sentence.
    if (extendedCode != SQLITE_READONLY_DBMOVED
        && (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved))
        return {};
    const QString path = QString::fromUtf8(sqlite3_db_filename(db, "main"));
    // A file at the old path means another one has taken its place; none there means it was moved
    // or deleted. The user has to do something different in each case.
    if (QFileInfo::exists(path))
        return QCoreApplication::translate("lw::store", "The database file %1 was replaced by another file while Lendwise was running, so nothing "
                              "was saved. Close Lendwise and start it again to work with the file now there.").arg(path);
    return QCoreApplication::translate("lw::store", "The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. "
                          "Put the file back in its place (or restore it from a backup), then start Lendwise again.").arg(path);
}

QString unreadableSentence(int systemError)
{
    // Zero means the system gave no reason, and its message would only mislead.
    if (systemError == 0)
        return QCoreApplication::translate("lw::store", "The database file could not be read or written. Nothing was saved.");
    return QCoreApplication::translate("lw::store", "The database file could not be read or written: %1. Nothing was saved.")
        .arg(QString::fromStdString(std::generic_category().message(systemError)));
}

} // namespace

QString describeFailure(int extendedCode, const QString &engineText, const QVariantMap &written, int systemError)
{
    // This switch compares full extended codes and needs the engine's text to be recognised; a
    // case that does not recognise it goes on to the switch below.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_CONSTRAINT_TRIGGER:
        if (QString sentence = widthSentence(engineText, written); !sentence.isEmpty())
            return sentence;
        // A trigger put in by another program while this one runs would otherwise speak in the
        // program's name, with whatever its author wrote.
        if (extendedCode == SQLITE_CONSTRAINT_TRIGGER)
            return QCoreApplication::translate("lw::store", "A rule in the database file that Lendwise did not make refused the change, so nothing "
                                  "was saved; another program has changed the file. Restore it from a backup.");
        break;
    case SQLITE_CONSTRAINT_NOTNULL:
        if (QString sentence = requiredColumn(engineText); !sentence.isEmpty())
            return sentence;
        break;
    case SQLITE_CONSTRAINT_UNIQUE:
        // SQLite names the columns in its text, as in "UNIQUE constraint failed: Cat.CatDesc", and
        // that is the only sign of which rule was broken.
        if (engineText.contains(QLatin1String("Cat.CatDesc")) || engineText.contains(QLatin1String("Cat.CatFold")))
            return categoryClash(written);
        if (engineText.contains(QLatin1String("Tit.Barcode"), Qt::CaseInsensitive))
            return barcodeClash(writtenValue(written, QStringLiteral("Barcode")));
        if (engineText.contains(QLatin1String("Peo.CardCode"), Qt::CaseInsensitive))
            return cardCodeClash(writtenValue(written, QStringLiteral("CardCode")));
        if (engineText.contains(QLatin1String("open Loan.TitID")))
            return QCoreApplication::translate("lw::store", "This title is already checked out; it may have been lent at another desk. "
                                  "Nothing was saved.");
        break;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        // The engine's text does not say which reference failed, so the category is blamed only
        // when the change wrote one.
        if (wasWritten(written, QStringLiteral("CatDesc")))
            return missingCategory(written);
        break;
    case SQLITE_ERROR:
        // SQLITE_ERROR is a general code that also covers faulty SQL; only the text tells that a
        // table or column is lacking.
        if (QString sentence = missingPart(engineText); !sentence.isEmpty())
            return sentence;
        break;
    default:
        break;
    }
    // Works on primary codes, so extended forms such as SQLITE_IOERR_WRITE need no cases of their
    // own. A constraint not explained above matches nothing here and ends with the engine's text.
    switch (failureBySystemError(extendedCode, systemError)) {
    case SQLITE_FULL:
        return QCoreApplication::translate("lw::store", "The disk is full, so nothing was saved. Free some space on the disk "
                              "and save again.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("lw::store", "The database is in use by another program, so nothing was saved. "
                              "Try again when that program has finished with it.");
    case SQLITE_READONLY:
        return QCoreApplication::translate("lw::store", "The database file is read-only, so nothing was saved. Ask for write "
                              "permission on the file and its folder, then save again.");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return unreadableSentence(systemError);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QCoreApplication::translate("lw::store", "The database file is damaged or is not a Lendwise database (%1).")
            .arg(engineText);
    default:
        break;
    }
    return engineText;
}

void throwFailure(sqlite3 *db, int code, const QVariantMap &written)
{
    // The connection keeps details of its latest failure only, so they are read before anything
    // else is asked of it. The code passed in stands in for them when there is no handle.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const QString engineText = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    const int systemError = db ? systemErrorOf(db, extended) : 0;
    // Comes before describeFailure(), which would tell the user to ask for write permission on a
    // file that is no longer there. The code thrown is the one for a moved file, so the kind is
    // ReadOnly even when the engine reported an I/O failure.
    if (QString moved = movedFileSentence(db, extended); !moved.isEmpty())
        throw StoreError(code, SQLITE_READONLY_DBMOVED, moved, engineText, systemError);
    throw StoreError(code, extended, describeFailure(extended, engineText, written, systemError), engineText, systemError);
}

} // namespace lw::store
