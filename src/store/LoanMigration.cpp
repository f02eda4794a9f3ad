#include "store/LoanMigration.h"

#include "store/StoredDates.h"

#include <QVariant>

#include <vector>

namespace lw::store {

namespace {

struct TitleDates {
    qint64 titId;
    QString titleName;
    bool out;
    qint64 peoId;
    QString peoName;
    QString dateOut;
    QString dateDue;
};

std::vector<TitleDates> everyTitle(const SqliteConnection &connection)
{
    std::vector<TitleDates> titles;
    SqliteStatement statement(connection, QStringLiteral("SELECT TitID, TitleName, Status = 'Out', IFNULL(PeoID, 0), PeoName, "
                                                         "DateOut, DateDue FROM Tit ORDER BY TitID"));
    while (statement.step())
        titles.push_back({statement.int64(0), statement.value(1).toString(), statement.int64(2) == 1, statement.int64(3),
                          statement.value(4).toString(), statement.value(5).toString(), statement.value(6).toString()});
    return titles;
}

class DateConverter {
public:
    DateConverter(const SqliteConnection &connection, const QLocale &locale, QDate today)
        : locale_(locale), today_(today),
          setOut_(connection, QStringLiteral("UPDATE Tit SET DateOut = ? WHERE TitID = ?")),
          setDue_(connection, QStringLiteral("UPDATE Tit SET DateDue = ? WHERE TitID = ?")),
          noteUnread_(connection, QStringLiteral("INSERT INTO UnreadDate (TitID, TitleName, Field, Stored) VALUES (?, ?, ?, ?)"))
    {
    }

    // The ISO date now stored, or nothing when the column holds no date or one left as it was.
    QVariant convert(const TitleDates &title, const QString &column, const QString &stored)
    {
        const StoredDateReading reading = readStoredDate(stored, locale_, today_);
        if (reading.kind == StoredDateReading::Kind::Unreadable || reading.kind == StoredDateReading::Kind::Ambiguous) {
            noteUnread_.reset();
            noteUnread_.bindAll({title.titId, title.titleName, column, stored});
            noteUnread_.run();
            return {};
        }
        const QVariant iso = reading.kind == StoredDateReading::Kind::Read ? QVariant(isoDate(reading.date)) : QVariant();
        SqliteStatement &set = column == QLatin1String("DateOut") ? setOut_ : setDue_;
        set.reset();
        set.bindAll({iso, title.titId});
        set.run();
        return iso;
    }

private:
    QLocale locale_;
    QDate today_;
    SqliteStatement setOut_;
    SqliteStatement setDue_;
    SqliteStatement noteUnread_;
};

} // namespace

void convertDatesAndOpenLoans(const SqliteConnection &connection, const QLocale &locale, QDate today)
{
    DateConverter converter(connection, locale, today);
    SqliteStatement openLoan(connection, QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) "
                                                        "VALUES (?, ?, ?, ?, ?, ?)"));
    for (const TitleDates &title : everyTitle(connection)) {
        const QVariant out = converter.convert(title, QStringLiteral("DateOut"), title.dateOut);
        const QVariant due = converter.convert(title, QStringLiteral("DateDue"), title.dateDue);
        if (!title.out || out.isNull())
            continue;
        openLoan.reset();
        openLoan.bindAll({title.titId, title.peoId, title.titleName, title.peoName.trimmed(), out, due});
        openLoan.run();
    }
}

} // namespace lw::store
