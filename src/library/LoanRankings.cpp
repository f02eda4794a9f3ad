#include "library/LoanRankings.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace lw::statistics {

namespace {

// The table of counts of one kind (resources/migrations/016.sql) and the key of its rows.
struct KeptCounts {
    QString table;
    QString key;
};

KeptCounts keptCountsOf(Ranked ranked)
{
    return ranked == Ranked::Titles ? KeptCounts{QStringLiteral("TitleLoans"), QStringLiteral("TitID")}
                                    : KeptCounts{QStringLiteral("PersonLoans"), QStringLiteral("PeoID")};
}

struct YearEntry {
    qint64 id = 0;
    int loans = 0;
    QString name;
};

// One year's counts in the order of their index, most loans first, then by name, read a block
// at a time as far as the ranking needs.
class YearWalk {
public:
    YearWalk(const store::Connection &connection, const KeptCounts &kept, int year)
        : connection_(&connection), kept_(&kept), year_(QString::number(year))
    {
    }

    // The first entry not yet taken; none once the year has no more.
    const YearEntry *next()
    {
        if (position_ == read_.size() && !ended_)
            readBlock();
        return position_ < read_.size() ? &read_[position_] : nullptr;
    }
    void take() { ++position_; }

private:
    void readBlock()
    {
        const std::size_t wanted = std::max<std::size_t>(16, read_.size());
        store::Statement block(*connection_, QStringLiteral("SELECT %1, Loans, Name FROM %2 WHERE Year = ? AND Loans > 0 "
                                                            "ORDER BY Loans DESC, Name, %1 LIMIT ? OFFSET ?")
                                                 .arg(kept_->key, kept_->table));
        block.bindAll({year_, qint64(wanted), qint64(read_.size())});
        std::size_t got = 0;
        while (block.step()) {
            read_.push_back({block.int64(0), int(block.int64(1)), block.value(2).toString()});
            ++got;
        }
        ended_ = got < wanted;
    }

    const store::Connection *connection_;
    const KeptCounts *kept_;
    QString year_;
    std::vector<YearEntry> read_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

qint64 loansBegun(const store::Connection &connection, QDate from, QDate until)
{
    store::Statement begun(connection, QStringLiteral("SELECT coalesce(sum(Started), 0) FROM LoanMonth WHERE Month >= ? AND Month < ?"));
    begun.bindAll({from.toString(QStringLiteral("yyyy-MM")), until.toString(QStringLiteral("yyyy-MM"))});
    return begun.step() ? begun.int64(0) : 0;
}

// The places of the ids in the store's order of their names, the id after the name, as the
// index orders them.
QHash<qint64, int> placesByName(const store::Connection &connection, const KeptCounts &kept, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    QStringList marks;
    QVariantList values;
    for (const qint64 id : ids) {
        marks.append(QStringLiteral("?"));
        values.append(id);
    }
    store::Statement named(connection, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) GROUP BY %1 ORDER BY min(Name), %1")
                                           .arg(kept.key, kept.table, marks.join(QLatin1Char(','))));
    named.bindAll(values);
    QHash<qint64, int> places;
    while (named.step())
        places.insert(named.int64(0), int(places.size()));
    return places;
}

// The leaders so far and those just read with loans in the stretch, most loans first and then
// by name, cut to the first `count`: one cut off can never come back, its count being exact.
// The names are put in order by the store a bounded number at a time.
QVector<RankedLoans> bestOf(const store::Connection &connection, const KeptCounts &kept, QVector<RankedLoans> leaders,
                            const QVector<RankedLoans> &read, int count)
{
    constexpr int NamesAtOnce = 500;
    for (qsizetype start = 0; start < read.size(); start += NamesAtOnce) {
        QVector<RankedLoans> candidates = leaders;
        for (const RankedLoans &one : read.mid(start, NamesAtOnce))
            if (one.loans > 0 && (leaders.size() < count || one.loans >= leaders.last().loans))
                candidates.append(one);
        QList<qint64> ids;
        for (const RankedLoans &one : std::as_const(candidates))
            ids.append(one.id);
        const QHash<qint64, int> places = placesByName(connection, kept, ids);
        std::sort(candidates.begin(), candidates.end(), [&](const RankedLoans &a, const RankedLoans &b) {
            return a.loans != b.loans ? a.loans > b.loans : places.value(a.id) < places.value(b.id);
        });
        if (candidates.size() > count)
            candidates.resize(count);
        leaders = std::move(candidates);
    }
    return leaders;
}

// A block of each year's walk a round, larger each round up to this.
constexpr int LargestBlock = 4096;

} // namespace

// The years' counts bound what any one not yet read can have in the stretch: no more than the
// sum of the counts each year's walk has reached. So the walks stop as soon as the leaders found
// are ahead of that bound, and each one read is counted exactly from its own loans.
QVector<RankedLoans> mostLoans(const store::Connection &connection, Ranked ranked, QDate from, QDate until, int count)
{
    const qint64 inStretch = from < until && count > 0 ? loansBegun(connection, from, until) : 0;
    if (inStretch == 0)
        return {};
    const KeptCounts kept = keptCountsOf(ranked);
    std::vector<YearWalk> walks;
    for (int year = from.year(); year <= until.addDays(-1).year(); ++year)
        walks.emplace_back(connection, kept, year);
    store::Statement counted(connection, QStringLiteral("SELECT count(*) FROM Loan WHERE %1 = ? AND DateOut >= ? AND DateOut < ?").arg(kept.key));
    QSet<qint64> seen;
    qint64 found = 0;
    QVector<RankedLoans> leaders;

    for (int block = count + 2;; block = std::min(2 * block, LargestBlock)) {
        QVector<RankedLoans> read;
        bool readAny = false;
        for (YearWalk &walk : walks) {
            for (int taken = 0; taken < block; ++taken) {
                const YearEntry *entry = walk.next();
                if (!entry)
                    break;
                readAny = true;
                if (!seen.contains(entry->id)) {
                    counted.reset();
                    counted.bindAll({entry->id, iso(from), iso(until)});
                    const int loans = counted.step() ? int(counted.int64(0)) : 0;
                    seen.insert(entry->id);
                    read.append({entry->id, entry->name, loans});
                    found += loans;
                }
                walk.take();
            }
        }
        leaders = bestOf(connection, kept, std::move(leaders), read, count);
        if (!readAny || found >= inStretch)
            return leaders;
        if (leaders.size() < count)
            continue;
        const RankedLoans &lastShown = leaders.last();
        int bound = 0;
        QList<qint64> named{lastShown.id};
        for (YearWalk &walk : walks) {
            if (const YearEntry *reached = walk.next()) {
                bound += reached->loans;
                named.append(reached->id);
            }
        }
        if (lastShown.loans > bound)
            return leaders;
        // One not yet read with as many loans as the bound stands, in every year's walk, after
        // the entry the walk reached: it comes later by name than the last shown once any of
        // those does.
        if (lastShown.loans == bound) {
            const QHash<qint64, int> places = placesByName(connection, kept, named);
            for (YearWalk &walk : walks) {
                const YearEntry *reached = walk.next();
                if (reached && places.value(lastShown.id) < places.value(reached->id))
                    return leaders;
            }
        }
    }
}

} // namespace lw::statistics
