#include "library/Transfer.h"

#include "library/Clock.h"
#include "library/Codes.h"
#include "library/LoanDates.h"
#include "library/People.h"
#include "library/Permissions.h"
#include "library/TitleTexts.h"
#include "library/Titles.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::transfer {

namespace {

struct ColumnShape {
    const char *heading;
    const char *storeColumn;
    const char *meaning;
    const char *labelColumn; // the settings column holding the user's own name for it
};

constexpr std::array<ColumnShape, 12> TitleColumns{{
    {"Category", "CatDesc", QT_TRANSLATE_NOOP("lw::transfer", "the title's category"), nullptr},
    {"Title", "TitleName", QT_TRANSLATE_NOOP("lw::transfer", "the title"), nullptr},
    {"Cost", "TitleCost", QT_TRANSLATE_NOOP("lw::transfer", "the cost"), nullptr},
    {"Field 1", "T1", QT_TRANSLATE_NOOP("lw::transfer", "the first title field"), "L5"},
    {"Field 2", "T2", QT_TRANSLATE_NOOP("lw::transfer", "the second title field"), "L6"},
    {"Field 3", "T3", QT_TRANSLATE_NOOP("lw::transfer", "the third title field"), "L7"},
    {"Status", "Status", QT_TRANSLATE_NOOP("lw::transfer", "the status, In or Out"), nullptr},
    {"Borrower", "PeoName", QT_TRANSLATE_NOOP("lw::transfer", "the borrower's name"), nullptr},
    {"Borrower number", "PeoID", QT_TRANSLATE_NOOP("lw::transfer", "the borrower's number"), nullptr},
    {"Date out", "DateOut", QT_TRANSLATE_NOOP("lw::transfer", "the date out"), nullptr},
    {"Date due", "DateDue", QT_TRANSLATE_NOOP("lw::transfer", "the date due"), nullptr},
    {"Barcode", "Barcode", QT_TRANSLATE_NOOP("lw::transfer", "the title's barcode"), nullptr},
}};

constexpr std::array<ColumnShape, 8> PeopleColumns{{
    {"Number", "PeoID", QT_TRANSLATE_NOOP("lw::transfer", "the person's number, when it is free"), nullptr},
    {"First name", "PeoFname", QT_TRANSLATE_NOOP("lw::transfer", "the first name"), nullptr},
    {"Last name", "PeoLname", QT_TRANSLATE_NOOP("lw::transfer", "the last name"), nullptr},
    {"Field 1", "PeoT1", QT_TRANSLATE_NOOP("lw::transfer", "the first person field"), "L1"},
    {"Field 2", "PeoT2", QT_TRANSLATE_NOOP("lw::transfer", "the second person field"), "L2"},
    {"Field 3", "PeoT3", QT_TRANSLATE_NOOP("lw::transfer", "the third person field"), "L3"},
    {"Field 4", "PeoT4", QT_TRANSLATE_NOOP("lw::transfer", "the fourth person field"), "L4"},
    {"Card code", "CardCode", QT_TRANSLATE_NOOP("lw::transfer", "the person's card code"), nullptr},
}};

// Positions in the tables above.
enum TitleColumn { TCategory, TTitle, TCost, TField1, TField2, TField3, TStatus, TBorrower, TBorrowerNumber, TDateOut, TDateDue, TBarcode };
enum PersonColumn { PNumber, PFirst, PLast, PField1, PField2, PField3, PField4, PCardCode };

std::vector<ColumnShape> shapesOf(Kind kind)
{
    if (kind == Kind::Titles)
        return {TitleColumns.begin(), TitleColumns.end()};
    return {PeopleColumns.begin(), PeopleColumns.end()};
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

QString isoDate(const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return {};
    const auto date = loans::readDate(stored, QLocale(), clock().today());
    // A date the program cannot read is kept as it was rather than lost.
    return date ? date->toString(Qt::ISODate) : stored;
}

QString exportQuery(Kind kind)
{
    if (kind == Kind::Titles)
        return QStringLiteral("SELECT CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, PeoID, DateOut, DateDue, Barcode "
                              "FROM Tit ORDER BY CatDesc, TitleName, TitID");
    return QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4, CardCode FROM Peo "
                          "ORDER BY PeoLname, PeoFname, PeoID");
}

QStringList exportedRow(Kind kind, const store::Statement &row)
{
    QStringList fields;
    for (int column = 0; column < row.columnCount(); ++column)
        fields.append(row.value(column).toString());
    if (kind == Kind::Titles) {
        const bool out = fields[TStatus].compare(titles::StatusOut, Qt::CaseInsensitive) == 0;
        fields[TBorrower] = out ? fields[TBorrower].trimmed() : QString();
        fields[TBorrowerNumber] = out && row.int64(TBorrowerNumber) > 0 ? fields[TBorrowerNumber] : QString();
        fields[TDateOut] = isoDate(fields[TDateOut]);
        fields[TDateDue] = isoDate(fields[TDateDue]);
    }
    return fields;
}

qint64 countOf(const store::Connection &connection, const QString &table)
{
    store::Statement count(connection, QStringLiteral("SELECT count(*) FROM ") + table);
    return count.step() ? count.int64(0) : 0;
}

QString userLabel(const store::Connection &connection, const char *labelColumn)
{
    try {
        store::Statement label(connection, QStringLiteral("SELECT %1 FROM Lab LIMIT 1").arg(text(labelColumn)));
        return label.step() ? label.value(0).toString().trimmed() : QString();
    } catch (const store::StoreError &) {
        // A settings row the file lacks only costs the user's own names in the preview.
        return {};
    }
}

std::optional<std::pair<qint64, QString>> categoryOnFile(const store::Connection &connection, const QString &name)
{
    // The same name in any letter case of any script is the same category.
    store::Statement find(connection, QStringLiteral("SELECT CatNumb, CatDesc FROM Cat WHERE CatDesc = ? OR CatFold = ?"));
    find.bindAll({name, store::textkeys::folded(name)});
    if (!find.step())
        return std::nullopt;
    return std::make_pair(find.int64(0), find.value(1).toString());
}

bool isAllCategories(const QString &name)
{
    return name.compare(titles::AllCategories, Qt::CaseInsensitive) == 0;
}

// Two rows are the same when every imported value is, blanks at the ends and letter case aside.
// A row is kept as 128 bits of a digest of its values, so that the rows of a large file take
// little memory and two different rows practically never meet.
struct RowKey {
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const RowKey &other) const { return high == other.high && low == other.low; }
};

size_t qHash(const RowKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.high, key.low);
}

RowKey sameness(const QStringList &values)
{
    QStringList folded;
    for (const QString &value : values)
        folded.append(value.trimmed().toCaseFolded());
    const QByteArray digest = QCryptographicHash::hash(folded.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha256);
    // The first 16 of the digest's 32 bytes, taken byte by byte.
    RowKey key;
    for (qsizetype i = 0; i < 8; ++i) {
        key.high = (key.high << 8) | quint8(digest.at(i));
        key.low = (key.low << 8) | quint8(digest.at(8 + i));
    }
    return key;
}

// The rows the library holds, by their sameness. A title can only be the same as one of its own
// category, so the titles are read a category at a time, as the file names them: an import of a
// few titles into a large library reads no more than the categories it adds to.
class RowsOnFile {
public:
    RowsOnFile(const store::Connection &connection, Kind kind) : connection_(connection), kind_(kind) {}

    // The category is the title's, as the library spells it; none for people.
    bool contains(const QString &category, const RowKey &key)
    {
        const QString folded = category.toCaseFolded();
        if (!read_.contains(folded)) {
            read_.insert(folded);
            readRows(category);
        }
        return keys_.contains(key);
    }

private:
    void readRows(const QString &category)
    {
        const bool titles = kind_ == Kind::Titles;
        store::Statement rows(connection_, titles ? QStringLiteral("SELECT CatDesc, TitleName, TitleCost, T1, T2, T3, Status, "
                                                                   "CASE WHEN Status = 'Out' THEN PeoName END, DateOut, DateDue, Barcode "
                                                                   "FROM Tit WHERE CatDesc = ?")
                                                  : QStringLiteral("SELECT PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4, CardCode FROM Peo"));
        if (titles)
            rows.bind(1, category);
        QStringList values;
        while (rows.step()) {
            values.clear();
            for (int column = 0; column < rows.columnCount(); ++column)
                values.append(rows.value(column).toString());
            keys_.insert(sameness(values));
        }
    }

    const store::Connection &connection_;
    Kind kind_;
    QSet<QString> read_;
    QSet<RowKey> keys_;
};

// A window's refusal without its advice about the window's own Cancel button.
QString firstSentence(const QString &sentence)
{
    const qsizetype end = sentence.indexOf(QStringLiteral(". "));
    return end < 0 ? sentence : sentence.left(end + 1);
}

QVariant storedText(const QString &value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// A value the store refuses (too long, a clash) is a refusal of its row; anything else, such as
// a full disk, ends the whole import.
std::optional<QString> refusalOf(const store::StoreError &e, const QVariantMap &written)
{
    if (!e.refusesValues())
        return std::nullopt;
    return e.toldWith(written).sentence();
}

// Adds rows one at a time and gives their keys, each statement made once and used for every row
// of its shape. A refused row takes back only itself: on a server a refused statement would
// otherwise end the whole transaction.
class RowInserter {
public:
    explicit RowInserter(const store::Connection &connection) : connection_(connection) {}

    qint64 insert(const QString &table, const QString &keyColumn, const QVariantMap &imported)
    {
        // Stored as the windows store a row: texts in their one form, with the keys derived from them.
        QVariantMap values;
        for (auto it = imported.begin(); it != imported.end(); ++it)
            values.insert(it.key(), it.value().typeId() == QMetaType::QString ? QVariant(store::textkeys::storedForm(it.value().toString()))
                                                                              : it.value());
        values.insert(store::textkeys::storedDerivedColumns(connection_, table, values));
        QStringList names;
        QVariantList bound;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names.append(it.key());
            bound.append(it.value());
        }
        // Only the fixed column names above are put into the text; every value is bound.
        store::Statement &insert = statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                                 .arg(table, names.join(QLatin1Char(',')),
                                                      QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')), keyColumn));
        run(statement(QStringLiteral("SAVEPOINT lendwise_row")));
        try {
            insert.reset();
            insert.bindAll(bound);
            insert.step();
            const qint64 key = insert.int64(0);
            // The engine finishes the statement before the savepoint can be let go.
            while (insert.step()) {
            }
            run(statement(QStringLiteral("RELEASE SAVEPOINT lendwise_row")));
            return key;
        } catch (const store::StoreError &) {
            insert.reset();
            connection_.execute(QStringLiteral("ROLLBACK TO SAVEPOINT lendwise_row; RELEASE SAVEPOINT lendwise_row"));
            throw;
        }
    }

private:
    store::Statement &statement(const QString &sql)
    {
        std::unique_ptr<store::Statement> &made = statements_[sql];
        if (!made)
            made = std::make_unique<store::Statement>(connection_, sql);
        return *made;
    }

    static void run(store::Statement &statement)
    {
        statement.reset();
        statement.run();
    }

    const store::Connection &connection_;
    std::map<QString, std::unique_ptr<store::Statement>> statements_;
};

// The file of an import, opened so that nothing but a regular file of at most MaxImportBytes is
// ever read: a device such as /dev/zero would never end, and a pipe without a writer would
// never answer. It is opened without waiting and looked at before a byte is read.
struct ImportSource {
    QFile file;
    qint64 size = 0;
    qint64 changed = 0; // nanoseconds since the epoch, for telling the file the preview read
};

std::unique_ptr<ImportSource> openSource(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 cannot be read: %2.").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw TransferError(QCoreApplication::translate("lw::transfer", "%1 is not a file but a folder, a device or a pipe; only a file can be imported.").arg(path));
    }
    if (status.st_size > MaxImportBytes) {
        ::close(fd);
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into "
                                           "smaller files and import each.")
                                .arg(path).arg(status.st_size / (1000 * 1000)).arg(MaxImportBytes / (1000 * 1000)));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto source = std::make_unique<ImportSource>();
    if (!source->file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 cannot be read: %2.").arg(path, source->file.errorString()));
    }
    source->size = status.st_size;
    source->changed = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return source;
}

// The records of a file, each field with its spreadsheet apostrophe taken away.
class ImportReader {
public:
    ImportReader(ImportSource &source, const QString &path) : reader_(source.file, MaxImportBytes), path_(path) {}

    QChar detectSeparator() { return reader_.detectSeparator(); }

    std::optional<csv::Record> next()
    {
        std::optional<csv::Record> record = reader_.next();
        if (reader_.error())
            throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 cannot be imported. %2").arg(path_, reader_.error()->sentence));
        if (record) {
            for (QString &field : record->fields)
                field = csv::unshielded(field);
        }
        return record;
    }

private:
    csv::Reader reader_;
    QString path_;
};

// A row of titles read and checked, before it is stored.
struct TitleRow {
    qint64 categoryNumber = 0;
    QString category; // as spelt on file
    QString title;
    QString status;
    QString borrower;
    qint64 borrowerNumber = 0;
    QDate dateOut;
    QDate dateDue;
};

// Reads what a record means, refusing it with a sentence where it breaks a rule; touches nothing.
class RowReader {
public:
    using Refuse = std::function<void(int line, const QString &sentence)>;

    RowReader(const store::Connection &connection, const ImportPlan &plan, Refuse refuse)
        : connection_(connection), plan_(plan), refuse_(std::move(refuse))
    {
    }

    QString field(const csv::Record &record, int column) const
    {
        const int source = plan_.sourceColumn.at(size_t(column));
        return source >= 0 && source < record.fields.size() ? record.fields.at(source) : QString();
    }

    bool hasEveryColumn(const csv::Record &record) const
    {
        const qsizetype expected = qsizetype(plan_.columns.size());
        if (record.fields.size() == expected)
            return true;
        refuse_(record.line, QCoreApplication::translate("lw::transfer", "Line %1 has %2 fields, but the heading line has %3.")
                                 .arg(record.line).arg(record.fields.size()).arg(expected));
        return false;
    }

    std::optional<std::pair<qint64, QString>> category(const QString &name)
    {
        if (const auto known = categories_.constFind(name.toCaseFolded()); known != categories_.cend())
            return *known;
        const auto found = categoryOnFile(connection_, name);
        if (found)
            categories_.insert(name.toCaseFolded(), found);
        return found;
    }

    // What the import compares with the rows on file and the rows before it.
    RowKey titleKey(const csv::Record &record, const TitleRow &row) const
    {
        return sameness({row.category, row.title, field(record, TCost), field(record, TField1), field(record, TField2),
                         field(record, TField3), row.status, row.borrower, storedDate(row.dateOut), storedDate(row.dateDue),
                         field(record, TBarcode)});
    }

    RowKey personKey(const csv::Record &record) const
    {
        QStringList values;
        for (int column = PFirst; column <= PCardCode; ++column)
            values.append(field(record, column));
        return sameness(values);
    }

    std::optional<TitleRow> title(const csv::Record &record)
    {
        const int line = record.line;
        TitleRow row;
        const QString categoryName = field(record, TCategory).trimmed();
        row.title = field(record, TTitle);
        if (const QString refusal = titles::refusalToSave(categoryName, row.title); !refusal.isEmpty())
            return refused(line, firstSentence(refusal));
        if (isAllCategories(categoryName))
            return refused(line, QCoreApplication::translate("lw::transfer", "Please select a category for the new title first: \"%1\" stands for "
                                                "every category and holds no title.").arg(titles::AllCategories));
        const auto onFile = category(categoryName);
        if (!onFile)
            return refused(line, QCoreApplication::translate("lw::transfer", "The category \"%1\" is not on file.").arg(categoryName));
        row.categoryNumber = onFile->first;
        row.category = onFile->second;

        const QString statusGiven = field(record, TStatus).trimmed();
        row.borrower = field(record, TBorrower).trimmed();
        if (statusGiven.compare(titles::StatusOut, Qt::CaseInsensitive) == 0 || (statusGiven.isEmpty() && !row.borrower.isEmpty()))
            row.status = titles::StatusOut;
        else if (statusGiven.isEmpty() || statusGiven.compare(titles::StatusIn, Qt::CaseInsensitive) == 0)
            row.status = titles::StatusIn;
        else
            return refused(line, QCoreApplication::translate("lw::transfer", "The status \"%1\" is neither In nor Out.").arg(statusGiven));

        if (row.status == titles::StatusOut) {
            if (row.borrower.isEmpty())
                return refused(line, QCoreApplication::translate("lw::transfer", "A title that is out needs the name of its borrower."));
            const auto found = borrowerOf(record, row.borrower);
            if (!found)
                return std::nullopt;
            row.borrowerNumber = *found;
        } else if (!row.borrower.isEmpty()) {
            return refused(line, QCoreApplication::translate("lw::transfer", "A title that is in has no borrower; leave the borrower empty or "
                                                "make the status Out."));
        }
        const auto dateOut = readDate(record, TDateOut, QT_TRANSLATE_NOOP("lw::transfer", "Invalid Date Format ! The date out \"%1\" is "
                                                                                      "not a date; write dates as yyyy-mm-dd."));
        const auto dateDue = readDate(record, TDateDue, QT_TRANSLATE_NOOP("lw::transfer", "Invalid Date Format ! The date due \"%1\" is "
                                                                                      "not a date; write dates as yyyy-mm-dd."));
        if (!dateOut || !dateDue)
            return std::nullopt;
        row.dateOut = *dateOut;
        row.dateDue = *dateDue;
        return row;
    }

    bool person(const csv::Record &record)
    {
        // The number is the store's to give, so only the last name is asked of the file.
        if (const QString refusal = people::refusalToSave(QStringLiteral("0"), field(record, PLast)); !refusal.isEmpty()) {
            refuse_(record.line, firstSentence(refusal));
            return false;
        }
        return true;
    }

    // Titles keep their dates as ISO text, as the windows write them.
    static QString storedDate(QDate date)
    {
        return date.isNull() ? QString() : store::isoDate(date);
    }

private:
    std::nullopt_t refused(int line, const QString &sentence)
    {
        refuse_(line, sentence);
        return std::nullopt;
    }

    // A date of the file; a null date when the field is empty, nothing when it is not a date.
    std::optional<QDate> readDate(const csv::Record &record, int column, const char *refusal)
    {
        const QString given = field(record, column).trimmed();
        if (given.isEmpty())
            return QDate();
        const auto date = loans::readDate(given, QLocale(), clock().today());
        if (!date)
            refuse_(record.line, QCoreApplication::translate("lw::transfer", refusal).arg(given));
        return date;
    }

    // The borrower of a title that is out, by number when that person still has the name, else
    // by the name alone when only one person has it.
    std::optional<qint64> borrowerOf(const csv::Record &record, const QString &name)
    {
        static const QString fullName = QStringLiteral("trim(trim(coalesce(PeoFname, '')) || ' ' || trim(coalesce(PeoLname, '')))");
        bool numbered = false;
        const qint64 number = field(record, TBorrowerNumber).trimmed().toLongLong(&numbered);
        if (numbered && number > 0) {
            store::Statement byNumber(connection_, QStringLiteral("SELECT 1 FROM Peo WHERE PeoID = ? AND %1 = ? COLLATE NOCASE").arg(fullName));
            byNumber.bindAll({number, name});
            if (byNumber.step())
                return number;
        }
        store::Statement byName(connection_, QStringLiteral("SELECT PeoID FROM Peo WHERE %1 = ? COLLATE NOCASE LIMIT 2").arg(fullName));
        byName.bind(1, name);
        if (!byName.step()) {
            refuse_(record.line, QCoreApplication::translate("lw::transfer", "The borrower \"%1\" is not on file; import the people first.").arg(name));
            return std::nullopt;
        }
        const qint64 found = byName.int64(0);
        if (byName.step()) {
            refuse_(record.line, QCoreApplication::translate("lw::transfer", "More than one person named \"%1\" is on file; give the borrower's number.").arg(name));
            return std::nullopt;
        }
        return found;
    }

    const store::Connection &connection_;
    const ImportPlan &plan_;
    Refuse refuse_;
    QHash<QString, std::optional<std::pair<qint64, QString>>> categories_;
};

class Importer {
public:
    Importer(const store::Connection &connection, const ImportPlan &plan)
        : connection_(connection), plan_(plan), rows_(connection, plan, [this](int line, const QString &sentence) { refuse(line, sentence); }),
          existing_(connection, plan.kind), inserter_(connection)
    {
    }

    ImportResult run(bool createMissingCategories, const Progress &progress)
    {
        const std::unique_ptr<ImportSource> source = openSource(plan_.path);
        if (source->size != plan_.fileSize || source->changed != plan_.fileChanged)
            throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 changed after its preview was shown, so nothing was imported; "
                                               "import it again.").arg(plan_.path));
        ImportReader reader(*source, plan_.path);
        reader.detectSeparator();
        reader.next(); // the heading line, which the plan has read
        store::Transaction transaction(connection_);
        if (plan_.kind == Kind::Titles && createMissingCategories)
            createCategories();
        const qint64 total = plan_.rowCount;
        qint64 done = 0;
        while (const std::optional<csv::Record> record = reader.next()) {
            if (progress && !progress(done, total)) {
                result_.cancelled = true;
                result_.added = 0;
                result_.skipped = 0;
                return std::move(result_);
            }
            importRecord(*record);
            ++done;
        }
        if (progress)
            progress(total, total);
        if (result_.refusedCount == 0) {
            transaction.commit();
        } else {
            result_.added = 0;
            result_.skipped = 0;
        }
        return std::move(result_);
    }

private:
    void refuse(int line, const QString &sentence)
    {
        // A file of a million bad rows is told by its first refusals and their count.
        if (result_.refused.size() < KeptRefusals)
            result_.refused.push_back({line, sentence});
        ++result_.refusedCount;
    }

    void createCategories()
    {
        for (const QString &name : plan_.missingCategories) {
            if (categoryOnFile(connection_, name))
                continue;
            const QVariantMap written{{QStringLiteral("CatDesc"), name}};
            try {
                inserter_.insert(QStringLiteral("Cat"), QStringLiteral("CatNumb"), written);
                result_.createdCategories.append(name);
            } catch (const store::StoreError &e) {
                const auto sentence = refusalOf(e, written);
                if (!sentence)
                    throw;
                refuse(plan_.missingCategoryLines.value(name), *sentence);
            }
        }
    }

    // Whether the row is one the library or the file already holds; a row on file is skipped
    // when the user chose so, and refused otherwise.
    bool isDuplicate(int line, const QString &category, const RowKey &key, Kind kind)
    {
        if (existing_.contains(category, key)) {
            if (plan_.skipRowsOnFile)
                ++result_.skipped;
            else
                refuse(line, kind == Kind::Titles ? QCoreApplication::translate("lw::transfer", "The same title is already on file.")
                                                  : QCoreApplication::translate("lw::transfer", "The same person is already on file."));
            return true;
        }
        if (const auto earlier = seen_.constFind(key); earlier != seen_.cend()) {
            refuse(line, (kind == Kind::Titles ? QCoreApplication::translate("lw::transfer", "The same title is on line %1 already.")
                                               : QCoreApplication::translate("lw::transfer", "The same person is on line %1 already."))
                             .arg(*earlier));
            return true;
        }
        seen_.insert(key, line);
        return false;
    }

    // The new row's key, nothing when the row was refused.
    std::optional<qint64> add(int line, const QString &table, const QString &keyColumn, const QVariantMap &written)
    {
        try {
            const qint64 key = inserter_.insert(table, keyColumn, written);
            ++result_.added;
            return key;
        } catch (const store::StoreError &e) {
            const auto sentence = refusalOf(e, written);
            if (!sentence)
                throw;
            refuse(line, *sentence);
            return std::nullopt;
        }
    }

    void importRecord(const csv::Record &record)
    {
        if (!rows_.hasEveryColumn(record))
            return;
        if (plan_.kind == Kind::Titles)
            importTitle(record);
        else
            importPerson(record);
    }

    static QVariant isoDate(QDate date)
    {
        return date.isNull() ? QVariant() : QVariant(date.toString(Qt::ISODate));
    }

    // A title that comes in lent out is on loan from its date out, as if it had been checked out
    // here, so the loans and their figures count it.
    void openLoan(qint64 titleId, const TitleRow &row)
    {
        inserter_.insert(QStringLiteral("Loan"), QStringLiteral("LoanID"),
                  {{QStringLiteral("TitID"), titleId},
                   {QStringLiteral("PeoID"), row.borrowerNumber},
                   {QStringLiteral("TitleName"), row.title},
                   {QStringLiteral("PeoName"), row.borrower},
                   {QStringLiteral("DateOut"), isoDate(row.dateOut)},
                   {QStringLiteral("DateDue"), isoDate(row.dateDue)}});
    }

    void importTitle(const csv::Record &record)
    {
        const std::optional<TitleRow> row = rows_.title(record);
        if (!row || isDuplicate(record.line, row->category, rows_.titleKey(record, *row), Kind::Titles))
            return;
        QVariantMap written{
            {QStringLiteral("CatNumb"), row->categoryNumber},
            {QStringLiteral("CatDesc"), row->category},
            {QStringLiteral("TitleName"), row->title},
            {QStringLiteral("TitleCost"), rows_.field(record, TCost)},
            {QStringLiteral("T1"), rows_.field(record, TField1)},
            {QStringLiteral("T2"), rows_.field(record, TField2)},
            {QStringLiteral("T3"), rows_.field(record, TField3)},
            {QStringLiteral("Status"), row->status},
            {QStringLiteral("PeoName"), storedText(row->borrower)},
            {QStringLiteral("PeoID"), row->borrowerNumber},
            {QStringLiteral("DateOut"), storedText(RowReader::storedDate(row->dateOut))},
            {QStringLiteral("DateDue"), storedText(RowReader::storedDate(row->dateDue))},
            {QStringLiteral("Barcode"), codes::storedCode(rows_.field(record, TBarcode))}
        };
        written.insert(addedStamp_);
        const std::optional<qint64> added = add(record.line, QStringLiteral("Tit"), QStringLiteral("TitID"), written);
        if (added && row->status == titles::StatusOut && !row->dateOut.isNull())
            openLoan(*added, *row);
    }

    void importPerson(const csv::Record &record)
    {
        if (!rows_.person(record) || isDuplicate(record.line, {}, rows_.personKey(record), Kind::People))
            return;
        QVariantMap written;
        for (int column = PFirst; column <= PField4; ++column)
            written.insert(text(PeopleColumns.at(size_t(column)).storeColumn), rows_.field(record, column));
        written.insert(QStringLiteral("CardCode"), codes::storedCode(rows_.field(record, PCardCode)));
        // The number a file gives is kept when it is free, so that the titles that name their
        // borrower by number find the same person again.
        bool numbered = false;
        const qint64 number = rows_.field(record, PNumber).trimmed().toLongLong(&numbered);
        if (numbered && number > 0 && !numbersTaken_.contains(number) && !personOnFile(number))
            written.insert(QStringLiteral("PeoID"), number);
        add(record.line, QStringLiteral("Peo"), QStringLiteral("PeoID"), written);
        if (written.contains(QStringLiteral("PeoID")))
            numbersTaken_.insert(number);
    }

    bool personOnFile(qint64 number) const
    {
        store::Statement find(connection_, QStringLiteral("SELECT 1 FROM Peo WHERE PeoID = ?"));
        find.bind(1, number);
        return find.step();
    }

    static constexpr size_t KeptRefusals = 1000;

    const store::Connection &connection_;
    const ImportPlan &plan_;
    RowReader rows_;
    ImportResult result_;
    RowsOnFile existing_;
    RowInserter inserter_;
    QHash<RowKey, int> seen_;
    QSet<qint64> numbersTaken_;
    // Every title of one import was added on the day it began.
    const QVariantMap addedStamp_ = titles::addedStamp(clock().today());
};

// The columns of the file matched to the kind's, by their names or the office's own labels.
void matchHeadings(const store::Connection &connection, ImportPlan &plan, const QStringList &heading)
{
    const std::vector<ColumnShape> shapes = shapesOf(plan.kind);
    plan.sourceColumn.assign(shapes.size(), -1);
    for (int column = 0; column < heading.size(); ++column) {
        const QString name = heading.at(column).trimmed();
        ColumnUse use{heading.at(column), {}};
        for (size_t shape = 0; shape < shapes.size(); ++shape) {
            const QString label = shapes[shape].labelColumn ? userLabel(connection, shapes[shape].labelColumn) : QString();
            const bool matches = name.compare(text(shapes[shape].heading), Qt::CaseInsensitive) == 0
                || (!label.isEmpty() && name.compare(label, Qt::CaseInsensitive) == 0);
            if (matches && plan.sourceColumn[shape] < 0) {
                plan.sourceColumn[shape] = column;
                use.becomes = QCoreApplication::translate("lw::transfer", shapes[shape].meaning);
                if (!label.isEmpty())
                    use.becomes = QCoreApplication::translate("lw::transfer", "%1 (%2)").arg(use.becomes, label);
                break;
            }
        }
        plan.columns.push_back(use);
    }
    const std::vector<int> required = plan.kind == Kind::Titles ? std::vector<int>{TCategory, TTitle} : std::vector<int>{PLast};
    for (int shape : required) {
        if (plan.sourceColumn[size_t(shape)] < 0)
            throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 has no column \"%2\". Its first line must name the columns: %3.")
                                    .arg(plan.path, text(shapes[size_t(shape)].heading), headings(plan.kind).join(QStringLiteral(", "))));
    }
}

// The office's own name for a column when Setup gives one, else the column's own.
QStringList exportHeadings(const store::Connection &connection, Kind kind)
{
    QStringList names;
    for (const ColumnShape &shape : shapesOf(kind)) {
        const QString label = shape.labelColumn ? userLabel(connection, shape.labelColumn) : QString();
        names.append(label.isEmpty() ? text(shape.heading) : label);
    }
    return names;
}

QStringList shieldedFields(const QStringList &fields)
{
    QStringList shielded;
    for (const QString &field : fields)
        shielded.append(csv::shielded(field));
    return shielded;
}

} // namespace

QStringList headings(Kind kind)
{
    QStringList names;
    for (const ColumnShape &shape : shapesOf(kind))
        names.append(text(shape.heading));
    return names;
}

ExportResult exportFile(const store::Connection &connection, Kind kind, const QString &path, const Progress &progress)
{
    ExportResult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 cannot be written: %2.").arg(path, file.errorString()));
    const qint64 total = countOf(connection, kind == Kind::Titles ? QStringLiteral("Tit") : QStringLiteral("Peo"));
    file.write(csv::ByteOrderMark);
    file.write(csv::recordLine(shieldedFields(exportHeadings(connection, kind))));
    store::Statement rows(connection, exportQuery(kind));
    while (rows.step()) {
        if (progress && !progress(result.rows, total)) {
            file.cancelWriting();
            return {0, true};
        }
        file.write(csv::recordLine(shieldedFields(exportedRow(kind, rows))));
        ++result.rows;
    }
    if (progress)
        progress(total, total);
    if (!file.commit())
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 could not be written: %2. Nothing was exported.").arg(path, file.errorString()));
    return result;
}

ImportPlan planImport(const store::Connection &connection, Kind kind, const QString &path)
{
    ImportPlan plan;
    plan.kind = kind;
    plan.path = path;
    const std::unique_ptr<ImportSource> source = openSource(path);
    plan.fileSize = source->size;
    plan.fileChanged = source->changed;
    ImportReader reader(*source, path);
    plan.separator = reader.detectSeparator();
    const std::optional<csv::Record> heading = reader.next();
    if (!heading)
        throw TransferError(QCoreApplication::translate("lw::transfer", "The file %1 is empty: it has not even a heading line.").arg(path));
    matchHeadings(connection, plan, heading->fields);

    // One pass over the rows, keeping only the first: how many there are, how many the library
    // already holds, and which categories are not on file.
    RowReader rows(connection, plan, [](int, const QString &) {});
    RowsOnFile existing(connection, kind);
    const int categoryColumn = plan.sourceColumn[TCategory];
    while (std::optional<csv::Record> record = reader.next()) {
        ++plan.rowCount;
        if (kind == Kind::Titles && categoryColumn < record->fields.size()) {
            const QString name = record->fields.at(categoryColumn).trimmed();
            if (!name.isEmpty() && !isAllCategories(name) && !plan.missingCategories.contains(name, Qt::CaseInsensitive)
                && !rows.category(name)) {
                plan.missingCategories.append(name);
                plan.missingCategoryLines.insert(name, record->line);
            }
        }
        if (record->fields.size() == qsizetype(plan.columns.size())) {
            if (kind == Kind::People) {
                if (existing.contains({}, rows.personKey(*record)))
                    ++plan.rowsOnFile;
            } else if (const std::optional<TitleRow> row = rows.title(*record); row && existing.contains(row->category, rows.titleKey(*record, *row))) {
                ++plan.rowsOnFile;
            }
        }
        if (plan.preview.size() < PreviewRows)
            plan.preview.push_back(std::move(*record));
    }
    return plan;
}

ImportResult runImport(const store::Connection &connection, const ImportPlan &plan, bool createMissingCategories,
                       const Progress &progress)
{
    permissions::require(connection, permissions::Work::Managing);
    return Importer(connection, plan).run(createMissingCategories, progress);
}

QString describeRefusals(const std::vector<Refusal> &refused, int shown, qint64 total)
{
    QStringList lines;
    for (size_t i = 0; i < refused.size() && int(i) < shown; ++i)
        lines.append(QCoreApplication::translate("lw::transfer", "Line %1: %2").arg(refused[i].line).arg(refused[i].sentence));
    const qint64 all = std::max(total, qint64(refused.size()));
    if (all > qint64(lines.size()))
        lines.append(QCoreApplication::translate("lw::transfer", "... and %1 more.").arg(all - qint64(lines.size())));
    return lines.join(QLatin1Char('\n'));
}

} // namespace lw::transfer
