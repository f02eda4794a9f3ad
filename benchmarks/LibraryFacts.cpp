// What the measurements need to know of a generated library, and the engine's own cost of a write.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/LibraryGenerator.h"
#include "benchmarks/Measurements.h"

#include "library/TitleLists.h"

#include <memory>

namespace lw::bench {

namespace {

// Gives the first column of the first row, or an invalid QVariant when there is no row, which the
// callers' toLongLong turns into 0.
QVariant scalar(const store::SqliteConnection &db, const QString &sql, const QVariantList &values = {})
{
    store::SqliteStatement statement(db, sql);
    statement.bindAll(values);
    return statement.step() ? statement.value(0) : QVariant();
}

} // namespace

// Looks up the ids behind the names the generator wrote; a category that is not found gives 0. The
// generator lets every fourth person borrow nothing, so with four people or more there is a person
// without titles.
LibraryFacts readLibraryFacts(const store::SqliteConnection &db)
{
    LibraryFacts facts;
    facts.sampleCategoryName = QString::fromUtf8(SampleCategory);
    facts.sampleCategory = scalar(db, QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {facts.sampleCategoryName}).toLongLong();
    facts.busiestCategoryName = QString::fromUtf8(BusiestCategory);
    facts.busiestCategory = scalar(db, QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {facts.busiestCategoryName}).toLongLong();
    facts.personWithoutTitles = scalar(db, QStringLiteral("SELECT min(PeoID) FROM Peo WHERE NOT EXISTS "
                                                          "(SELECT 1 FROM Tit WHERE Tit.PeoID = Peo.PeoID)")).toLongLong();
    facts.personWithTitles = scalar(db, QStringLiteral("SELECT min(PeoID) FROM Tit WHERE Status = 'Out'")).toLongLong();
    return facts;
}

// Three lists over all categories and the same three for the sample category, where std::nullopt
// means no limit to one category. The numbers 0, 1 and 2 go with All, In and Out in both groups
// and must stay in step with the status beside them.
std::vector<TitleList> titleLists(const LibraryFacts &facts)
{
    const QString category = facts.sampleCategoryName;
    return {
        {QStringLiteral("All Categories/All"), true, 0, titles::list(std::nullopt, titles::Status::All)},
        {QStringLiteral("All Categories/In"), true, 1, titles::list(std::nullopt, titles::Status::In)},
        {QStringLiteral("All Categories/Out"), true, 2, titles::list(std::nullopt, titles::Status::Out)},
        {category + QStringLiteral("/All"), false, 0, titles::list(facts.sampleCategory, titles::Status::All)},
        {category + QStringLiteral("/In"), false, 1, titles::list(facts.sampleCategory, titles::Status::In)},
        {category + QStringLiteral("/Out"), false, 2, titles::list(facts.sampleCategory, titles::Status::Out)},
    };
}

// Adds a trailing star or takes it away, so "Tapes" becomes "Tapes*" and the next call gives
// "Tapes" again. Each use is thus a real change of name.
QString otherName(const QString &description)
{
    return description.endsWith(QLatin1Char('*')) ? description.chopped(1) : description + QLatin1Char('*');
}

std::function<void()> makeBareCommit(const store::SqliteConnection &db)
{
    // The last title, which no other measurement touches.
    const qint64 key = scalar(db, QStringLiteral("SELECT max(TitID) FROM Tit")).toLongLong();
    // Shared, because copies of a std::function must go on with the same alternation, and the
    // lambda cannot change a plain captured value.
    auto out = std::make_shared<bool>(false);
    // The connection is held by reference and must outlive the function returned. Each call writes
    // the status its last call did not, beginning with Out.
    return [&db, key, out] {
        *out = !*out;
        runStatementDirectly(db.handle(), QStringLiteral("UPDATE Tit SET Status = ? WHERE TitID = ?"),
                             {*out ? QStringLiteral("Out") : QStringLiteral("In"), key});
    };
}

} // namespace lw::bench
