#include "store/LoanMigration.h"

#include "store/Progress.h"
#include "store/SetAside.h"
#include "store/StoredDates.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QVariant>

namespace lw::store {

namespace {

// How each text found in a date column reads; the statements below take it from here.
enum ReadingKind { ReadKind = 0, BlankKind = 1, UnreadKind = 2 };

// A borrower's name as the loan keeps it: without the blanks around it, as the program trims.
void trimmedName(sqlite3_context *context, int, sqlite3_value **values)
{
    const void *units = sqlite3_value_text16(values[0]);
    const QString name = units ? QString(static_cast<const QChar *>(units), sqlite3_value_bytes16(values[0]) / 2).trimmed() : QString();
    sqlite3_result_text16(context, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
}

class TrimmedNames {
public:
    explicit TrimmedNames(const SqliteConnection &connection) : connection_(connection)
    {
        const int rc = sqlite3_create_function_v2(connection.handle(), "lw_trimmed", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                                  nullptr, &trimmedName, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throwFailure(connection.handle(), rc);
    }
    ~TrimmedNames()
    {
        sqlite3_create_function_v2(connection_.handle(), "lw_trimmed", 1, SQLITE_UTF16, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    TrimmedNames(const TrimmedNames &) = delete;
    TrimmedNames &operator=(const TrimmedNames &) = delete;

private:
    const SqliteConnection &connection_;
};

// A library holds few distinct dates however many titles it has: each text is read once, and
// the rows are then rewritten by statements that look their text up.
void readEveryDateText(const SqliteConnection &connection, const QLocale &locale, QDate today)
{
    connection.execute(QStringLiteral("CREATE TEMP TABLE DateReading (Stored TEXT COLLATE BINARY PRIMARY KEY, Iso TEXT, "
                                      "Kind INTEGER NOT NULL) WITHOUT ROWID"));
    SqliteStatement texts(connection, QStringLiteral("SELECT DateOut COLLATE BINARY FROM Tit WHERE DateOut IS NOT NULL "
                                                     "UNION SELECT DateDue COLLATE BINARY FROM Tit WHERE DateDue IS NOT NULL"));
    SqliteStatement reading(connection, QStringLiteral("INSERT INTO temp.DateReading (Stored, Iso, Kind) VALUES (?, ?, ?)"));
    while (texts.step()) {
        const QString stored = texts.value(0).toString();
        const StoredDateReading read = readStoredDate(stored, locale, today);
        QVariant iso;
        int kind = BlankKind;
        if (read.kind == StoredDateReading::Kind::Read) {
            iso = isoDate(read.date);
            kind = ReadKind;
        } else if (read.kind != StoredDateReading::Kind::Blank) {
            // Left as it was, for the user to correct.
            iso = stored;
            kind = UnreadKind;
        }
        reading.reset();
        reading.bindAll({stored, iso, kind});
        reading.run();
    }
}

} // namespace

void convertDatesAndOpenLoans(const SqliteConnection &connection, const QLocale &locale, QDate today)
{
    beginStage(QCoreApplication::translate("lw::store", "Reading the dates of the titles"));
    readEveryDateText(connection, locale, today);
    const TrimmedNames names(connection);
    beginStage(QCoreApplication::translate("lw::store", "Writing a loan for every title that is out"));
    // The loans are written all at once, so their indexes are made once they are in.
    SetAside loanIndexes(connection, QStringLiteral("index"), QStringLiteral("Loan"), QStringLiteral("%"));
    connection.execute(QStringLiteral(
        "INSERT INTO UnreadDate (TitID, TitleName, Field, Stored) "
        "SELECT TitID, TitleName, Field, Stored FROM ("
        "  SELECT t.TitID, IFNULL(t.TitleName, '') AS TitleName, 'DateOut' AS Field, t.DateOut AS Stored, 0 AS Place FROM Tit t "
        "  JOIN temp.DateReading r ON r.Stored = t.DateOut COLLATE BINARY WHERE r.Kind = %1 "
        "  UNION ALL "
        "  SELECT t.TitID, IFNULL(t.TitleName, ''), 'DateDue', t.DateDue, 1 FROM Tit t "
        "  JOIN temp.DateReading r ON r.Stored = t.DateDue COLLATE BINARY WHERE r.Kind = %1"
        ") ORDER BY TitID, Place;"
        // A title out whose date out cannot be read gets its loan when it is next checked in or renewed.
        "INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) "
        "SELECT t.TitID, IFNULL(t.PeoID, 0), IFNULL(t.TitleName, ''), lw_trimmed(t.PeoName), o.Iso, "
        "       CASE WHEN d.Kind = %2 THEN d.Iso END "
        "FROM Tit t JOIN temp.DateReading o ON o.Stored = t.DateOut COLLATE BINARY AND o.Kind = %2 "
        "LEFT JOIN temp.DateReading d ON d.Stored = t.DateDue COLLATE BINARY "
        "WHERE t.Status = 'Out' ORDER BY t.TitID;"
        "UPDATE Tit SET DateOut = (SELECT Iso FROM temp.DateReading WHERE Stored = Tit.DateOut COLLATE BINARY), "
        "               DateDue = (SELECT Iso FROM temp.DateReading WHERE Stored = Tit.DateDue COLLATE BINARY) "
        "WHERE DateOut IS NOT NULL OR DateDue IS NOT NULL;"
        "DROP TABLE temp.DateReading;").arg(UnreadKind).arg(ReadKind));
    loanIndexes.restore();
}

} // namespace lw::store
