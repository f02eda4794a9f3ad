/*
 * Writes a new library file filled with made-up labels, categories, people, titles and open loans,
 * all in one transaction. One Sequence, seeded from the number of titles, is drawn on first for
 * the people and then for the titles, so adding, dropping or moving a draw changes the rows that
 * follow. The titles come last because they need the category ids and the people's names. Which
 * titles are out, which lack a shelf and which go to the busiest category follows from the row
 * number and not from chance.
 */
#include "benchmarks/LibraryGenerator.h"

#include "store/DatabaseFile.h"
#include "store/Sqlite.h"
#include "store/StoredDates.h"
#include "store/StoreError.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lw::bench {

namespace {

// Every name sorts after "All Categories", so the titles window opens on all titles, as it
// does with the delivered database.
constexpr std::array<const char *, GeneratedCategoryCount> CategoryNames = {
    "Atlases", "Audio Books", "Biographies", "bicycles", "Cameras", "cookery", "Crafts & Hobbies",
    "Dictionaries", "DVDs", "Économie", "Electronics", "Engineering", "Fiction", "films", "Gardening",
    "Géographie", "History", "Historia Médica", "Journals", "Kitchen Tools", "Languages", "Laptops",
    "Law", "Literatur", SampleCategory, "Mathematics", "Médecine", "Music Scores", "Novels", "Office Equipment",
    "Périodiques", "Philosophy", "Photography", "Poetry", "Projectors", "Psychology", BusiestCategory,
    "Religion", "Science", "Software", "sports gear", "Statistics", "Tapes", "Théâtre", "Tools",
    "Travel", "Video Games", "Wörterbücher", "Zoology", "Ästhetik",
};

// With the second words and the volumes this gives 52 * 30 * 99 = 154,440 different names, so a
// library of a million titles has many repeats. The lists mix capitals, small letters and accents,
// and changing the length or order of one changes the generated rows.
constexpr std::array<const char *, 52> FirstWords = {
    "Alpine", "amber", "Ångström", "Baltic", "bright", "Café", "Crimson", "distant", "Dawn", "Échos",
    "Eastern", "Forest", "frozen", "Garden", "Golden", "Harbour", "hidden", "Île", "Iron", "Jade",
    "jolly", "Kestrel", "Lunar", "little", "Marble", "midnight", "Mountain", "Night", "Northern",
    "Ocean", "Öland", "Paper", "Quiet", "quantum", "River", "Royal", "Silver", "Señor", "Tiger",
    "twilight", "Über", "Urban", "Velvet", "Winter", "wild", "Xenon", "Yellow", "yonder", "Zebra",
    "zenith", "Zürich", "Ñandú",
};

constexpr std::array<const char *, 30> SecondWords = {
    "Atlas", "Guide", "Handbook", "Chronicles", "Manual", "Stories", "notes", "Cookbook", "Tales",
    "Sketches", "Recipes", "Journey", "Projector", "Camera", "Laptop", "Drill", "Symphony", "Poems",
    "Diary", "Letters", "Almanac", "primer", "Companion", "Compendium", "Élégie", "Mémoires", "Lieder",
    "Overhead Kit", "Tripod", "Reader",
};

constexpr std::array<const char *, 24> FirstNames = {
    "Ann", "josé", "Zoë", "Björn", "Chloé", "Émile", "Marta", "Ólafur", "Peter", "li", "Søren", "Agnès",
    "Tomás", "Ingrid", "mohammed", "Renée", "Jürgen", "Anaïs", "Kenji", "Łukasz", "Núria", "Owen",
    "Grace", "",
};

constexpr std::array<const char *, 24> LastNames = {
    "Smith", "Müller", "García", "O'Brien", "de la Cruz", "Østergaard", "Nguyen", "Zimmermann", "lópez",
    "Åberg", "Brown", "Dubois", "Ñúñez", "Kowalski", "Ivanova", "Yamada", "van Dijk", "Schäfer", "Novák",
    "MacLeod", "Zúñiga", "Taylor", "Évora", "Lindqvist",
};

constexpr std::array<const char *, 6> Departments = {
    "Sales", "Accounts", "Research & Development", "Front Desk", "Ingeniería", "Lager",
};

// A fixed sequence, so the same count always writes the same rows on every machine.
class Sequence {
public:
    // The same seed gives the same numbers from the start.
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        // The state moves on by a fixed step and a copy of it is mixed by shifts and
        // multiplications. Unsigned arithmetic wraps by the rules of the language, so the overflow
        // here is intended and well defined.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1 and uses up one number. The bound must not be 0 and must fit an int.
    int below(std::size_t bound) { return int(next() % bound); }

private:
    std::uint64_t state_;
};

// The size comes from the array's type, so a list can grow without a change here.
template <std::size_t Size>
QString pick(Sequence &sequence, const std::array<const char *, Size> &words)
{
    return QString::fromUtf8(words[std::size_t(sequence.below(Size))]);
}

QString loanDate(QDate date)
{
    return store::isoDate(date);
}

// Kept in memory so that addTitles can write a borrower's name without a query. The person at
// index i has the PeoID i + 1.
struct Person {
    QString first;
    QString last;
};

void setLabels(const store::SqliteConnection &connection)
{
    // There is no WHERE, so this changes whatever rows Lab already has and adds none. The labels
    // follow the data written below: the first four name the fields PeoT1 to PeoT4, the next three
    // T1 to T3 of a title.
    store::SqliteStatement labels(connection, QStringLiteral(
        "UPDATE Lab SET L1 = ?, L2 = ?, L3 = ?, L4 = ?, L5 = ?, L6 = ?, L7 = ?, DefDaysNum = ?, CompanyName = ?"));
    labels.bindAll({QStringLiteral("Dept"), QStringLiteral("Phone"), QStringLiteral("Room"), QStringLiteral("E-mail"),
                    QStringLiteral("Author"), QStringLiteral("ISBN"), QStringLiteral("Shelf"), QStringLiteral("14"),
                    QStringLiteral("Bibliothèque Générale")});
    labels.run();
}

// Returns the ids in the order of CategoryNames; addTitles finds the busiest category by its
// position there and uses the same position in this list.
std::vector<std::pair<qint64, QString>> addCategories(const store::SqliteConnection &connection)
{
    store::SqliteStatement insert(connection, QStringLiteral("INSERT INTO Cat (CatDesc) VALUES (?)"));
    std::vector<std::pair<qint64, QString>> categories;
    for (const char *name : CategoryNames) {
        // The one prepared statement serves all rows and must be reset before it takes new values.
        insert.reset();
        insert.bind(1, QString::fromUtf8(name));
        insert.run();
        categories.emplace_back(connection.lastInsertRowId(), QString::fromUtf8(name));
    }
    return categories;
}

std::vector<Person> addPeople(const store::SqliteConnection &connection, int count, Sequence &sequence)
{
    store::SqliteStatement insert(connection, QStringLiteral(
        "INSERT INTO Peo (PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    std::vector<Person> people;
    people.reserve(std::size_t(count));
    for (int p = 0; p < count; ++p) {
        // Braces evaluate from left to right, so the first name is always drawn before the last
        // name.
        Person person{pick(sequence, FirstNames), pick(sequence, LastNames)};
        insert.reset();
        // The id is set here and not left to the database, since borrowers are stored as index +
        // 1. The last part of the phone number is padded to four digits, so 42 becomes 0042.
        insert.bindAll({qint64(p + 1), person.first, person.last, pick(sequence, Departments),
                        QStringLiteral("+44 20 7946 %1").arg(sequence.below(10000), 4, 10, QLatin1Char('0')),
                        QStringLiteral("Étage %1, Room %2").arg(sequence.below(9)).arg(sequence.below(400)),
                        QStringLiteral("person%1@example.org").arg(p + 1)});
        insert.run();
        people.push_back(std::move(person));
    }
    return people;
}

// Every fourth person borrows nothing, so that a person without titles out is always at hand.
int borrowerFor(Sequence &sequence, int peopleCount)
{
    // Counts the people who may borrow, three in each full group of four and all of an incomplete
    // group. For 10 people that is 2 * 3 + 2 = 8, so k runs from 0 to 7; k = 3 gives index 4 and k
    // = 7 gives index 9, while 3 and 7 are never reached. There must be at least one person, or
    // the bound would be 0.
    const int lenders = (peopleCount / 4) * 3 + std::min(peopleCount % 4, 3);
    const int k = sequence.below(std::size_t(lenders));
    return (k / 3) * 4 + k % 3;
}

void addTitles(const store::SqliteConnection &connection, int count, const std::vector<Person> &people,
               const std::vector<std::pair<qint64, QString>> &categories, Sequence &sequence, GeneratedLibrary &made)
{
    store::SqliteStatement insert(connection, QStringLiteral(
        "INSERT INTO Tit (CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, DateOut, DateDue, PeoID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Comparing with a string_view compares the text; two plain char pointers would be compared by
    // address.
    const std::size_t busiest = std::size_t(std::find(CategoryNames.begin(), CategoryNames.end(),
                                                      std::string_view(BusiestCategory)) - CategoryNames.begin());
    // Every title out has its open loan, as check-out writes it.
    store::SqliteStatement openLoan(connection, QStringLiteral(
        "INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) VALUES (?, ?, ?, ?, ?, ?)"));
    // A fixed day, not today's, so the rows do not depend on when the generator runs.
    const QDate firstLoan(2026, 1, 5);
    for (int i = 0; i < count; ++i) {
        std::size_t category = busiest;
        // Every tenth title goes to the busiest category and the rest are spread over the 49
        // others. The draw is one short of the full count and steps over the busiest: with that
        // one at index 36, a draw of 35 stays and a draw of 36 becomes 37.
        if (i % 10 != 0) {
            category = std::size_t(sequence.below(categories.size() - 1));
            if (category >= busiest)
                ++category;
        }
        const QString name = pick(sequence, FirstWords) + QLatin1Char(' ') + pick(sequence, SecondWords)
            + QStringLiteral(" Vol. %1").arg(sequence.below(99) + 1);
        // The first seven columns of the INSERT, in its order; the branches below must add exactly
        // five more. Costs run from 5.00 to 204.99, and every fifth title has no shelf.
        QVariantList values{categories[category].first, categories[category].second, name,
                            QStringLiteral("%1.%2").arg(5 + sequence.below(200)).arg(sequence.below(100), 2, 10, QLatin1Char('0')),
                            QStringLiteral("Author Nº %1").arg(sequence.below(5000)),
                            QStringLiteral("978-%1").arg(sequence.below(1000000000), 10, 10, QLatin1Char('0')),
                            i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Shelf %1").arg(QChar(u'A' + sequence.below(26))))};
        // Rows take turns at being out, returned and never lent, so ten titles have four out: rows
        // 0, 3, 6 and 9.
        if (i % 3 == 0) {
            const int borrower = borrowerFor(sequence, int(people.size()));
            // Loans begin up to 299 days after the first day and fall due 14 days later, the same
            // number that setLabels stores in DefDaysNum.
            const QDate out = firstLoan.addDays(sequence.below(300));
            const Person &person = people[std::size_t(borrower)];
            values << QStringLiteral("Out") << (person.first.trimmed() + QLatin1Char(' ') + person.last.trimmed())
                   << loanDate(out) << loanDate(out.addDays(14)) << qint64(borrower + 1);
            ++made.titlesOut;
        } else if (i % 3 == 1) {
            // Taken back after a loan.
            values << QStringLiteral("In") << QStringLiteral(" ") << QVariant() << QVariant() << qint64(0);
        } else {
            // Never lent.
            values << QStringLiteral("In") << QVariant() << QVariant() << QVariant() << QVariant();
        }
        insert.reset();
        insert.bindAll(values);
        insert.run();
        // Position 7 is Status, 8 to 10 are the borrower's name and the two dates, and 11 is
        // PeoID; a change in the column order must be followed here. The title's id has to be read
        // before the loan is inserted, because that insert replaces the last row id.
        if (values.at(7) == QStringLiteral("Out")) {
            openLoan.reset();
            openLoan.bindAll({connection.lastInsertRowId(), values.at(11), name, values.at(8), values.at(9), values.at(10)});
            openLoan.run();
        }
    }
    made.titles = count;
}

} // namespace

// Creates the file, fills it and returns the counts of what was made. An existing file is never
// touched: the test for it comes first, and createEmptyDatabase is then not called.
GeneratedLibrary generateLibrary(const QString &path, int titleCount)
{
    if (QFileInfo::exists(path) || !store::createEmptyDatabase(path))
        throw store::StoreError(0, 0, QStringLiteral("%1 already exists; the generator writes only new files.").arg(path),
                                QString());
    store::SqliteConnection connection = store::SqliteConnection::open(path);
    // The count is part of the seed, so libraries of different sizes draw different sequences.
    Sequence sequence(0x4C656E6477697365ull + std::uint64_t(titleCount));
    GeneratedLibrary made;
    // One person for ten titles, but at least one, since even a single title is out and needs a
    // borrower.
    made.people = std::max(1, titleCount / 10);

    // One transaction for everything, because a commit for each row would make large libraries
    // very slow to write.
    connection.execute(QStringLiteral("BEGIN"));
    try {
        setLabels(connection);
        const auto categories = addCategories(connection);
        const auto people = addPeople(connection, made.people, sequence);
        addTitles(connection, titleCount, people, categories, sequence, made);
        connection.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // Takes back all rows and passes the error on. The file itself was created before the
        // transaction and stays, so another call with the same path is refused until it is
        // removed.
        connection.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
    return made;
}

} // namespace lw::bench
