#include "library/Transfer.h"

#include "library/Clock.h"
#include "library/Codes.h"
#include "library/LoanDates.h"
#include "library/People.h"
#include "library/TitleTexts.h"
#include "library/Titles.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <array>
#include <optional>

namespace lw::transfer {

namespace {

struct ColumnShape {
    const char *heading;
    const char *storeColumn;
    const char *meaning;
    const char *labelColumn; // the settings column holding the user's own name for it
};

constexpr std::array<ColumnShape, 12> TitleColumns{{
    {"Category", "CatDesc", "the title's category", nullptr},
    {"Title", "TitleName", "the title", nullptr},
    {"Cost", "TitleCost", "the cost", nullptr},
    {"Field 1", "T1", "the first title field", "L5"},
    {"Field 2", "T2", "the second title field", "L6"},
    {"Field 3", "T3", "the third title field", "L7"},
    {"Status", "Status", "the status, In or Out", nullptr},
    {"Borrower", "PeoName", "the borrower's name", nullptr},
    {"Borrower number", "PeoID", "the borrower's number", nullptr},
    {"Date out", "DateOut", "the date out", nullptr},
    {"Date due", "DateDue", "the date due", nullptr},
    {"Barcode", "Barcode", "the title's barcode", nullptr},
}};

constexpr std::array<ColumnShape, 8> PeopleColumns{{
    {"Number", "PeoID", "the person's number, when it is free", nullptr},
    {"First name", "PeoFname", "the first name", nullptr},
    {"Last name", "PeoLname", "the last name", nullptr},
    {"Field 1", "PeoT1", "the first person field", "L1"},
    {"Field 2", "PeoT2", "the second person field", "L2"},
    {"Field 3", "PeoT3", "the third person field", "L3"},
    {"Field 4", "PeoT4", "the fourth person field", "L4"},
    {"Card code", "CardCode", "the person's card code", nullptr},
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

QStringList exportedRow(Kind kind, const store::SqliteStatement &row)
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

qint64 countOf(const store::SqliteConnection &connection, const QString &table)
{
    store::SqliteStatement count(connection, QStringLiteral("SELECT count(*) FROM ") + table);
    return count.step() ? count.int64(0) : 0;
}

QString userLabel(const store::SqliteConnection &connection, const char *labelColumn)
{
    try {
        store::SqliteStatement label(connection, QStringLiteral("SELECT %1 FROM Lab LIMIT 1").arg(text(labelColumn)));
        return label.step() ? label.value(0).toString().trimmed() : QString();
    } catch (const store::StoreError &) {
        // A settings row the file lacks only costs the user's own names in the preview.
        return {};
    }
}

std::optional<std::pair<qint64, QString>> categoryOnFile(const store::SqliteConnection &connection, const QString &name)
{
    // The same name in any letter case of any script is the same category.
    store::SqliteStatement find(connection, QStringLiteral("SELECT CatNumb, CatDesc FROM Cat WHERE CatDesc = ? OR CatFold = ?"));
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
QString sameness(const QStringList &values)
{
    QStringList folded;
    for (const QString &value : values)
        folded.append(value.trimmed().toCaseFolded());
    return folded.join(QChar(0x1f));
}

QSet<QString> samenessOnFile(const store::SqliteConnection &connection, const QString &query)
{
    QSet<QString> keys;
    store::SqliteStatement rows(connection, query);
    while (rows.step()) {
        QStringList values;
        for (int column = 0; column < rows.columnCount(); ++column)
            values.append(rows.value(column).toString());
        keys.insert(sameness(values));
    }
    return keys;
}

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
    if ((e.extendedCode() & 0xff) != SQLITE_CONSTRAINT)
        return std::nullopt;
    return store::describeFailure(e.extendedCode(), e.engineText(), written, e.systemError());
}

void insertRow(const store::SqliteConnection &connection, const QString &table, const QVariantMap &imported)
{
    // Stored as the windows store a row: texts in their one form, with the keys derived from them.
    QVariantMap values;
    for (auto it = imported.begin(); it != imported.end(); ++it)
        values.insert(it.key(), it.value().typeId() == QMetaType::QString ? QVariant(store::textkeys::normalised(it.value().toString()))
                                                                          : it.value());
    values.insert(store::textkeys::derivedColumns(table, values));
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names.append(it.key());
        marks.append(QStringLiteral("?"));
        bound.append(it.value());
    }
    // Only the fixed column names above are put into the text; every value is bound.
    store::SqliteStatement insert(connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    insert.bindAll(bound);
    insert.run();
}

class Importer {
public:
    Importer(const store::SqliteConnection &connection, const ImportPlan &plan)
        : connection_(connection), plan_(plan)
    {
    }

    ImportResult run(bool createMissingCategories, const Progress &progress)
    {
        store::Transaction transaction(connection_);
        if (plan_.kind == Kind::Titles) {
            existing_ = samenessOnFile(connection_, QStringLiteral(
                "SELECT CatDesc, TitleName, TitleCost, T1, T2, T3, Status, "
                "CASE WHEN Status = 'Out' THEN PeoName END, DateOut, DateDue, Barcode FROM Tit"));
            if (createMissingCategories)
                createCategories();
        } else {
            existing_ = samenessOnFile(connection_, QStringLiteral(
                "SELECT PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4, CardCode FROM Peo"));
        }
        const qint64 total = qint64(plan_.rows.size());
        qint64 done = 0;
        for (const csv::Record &record : plan_.rows) {
            if (progress && !progress(done, total)) {
                result_.cancelled = true;
                result_.added = 0;
                return result_;
            }
            importRecord(record);
            ++done;
        }
        if (progress)
            progress(total, total);
        if (result_.refused.empty())
            transaction.commit();
        else
            result_.added = 0;
        return result_;
    }

private:
    QString field(const csv::Record &record, int column) const
    {
        const int source = plan_.sourceColumn.at(size_t(column));
        return source >= 0 && source < record.fields.size() ? record.fields.at(source) : QString();
    }

    void refuse(int line, const QString &sentence) { result_.refused.push_back({line, sentence}); }

    void createCategories()
    {
        for (const QString &name : plan_.missingCategories) {
            if (categoryOnFile(connection_, name))
                continue;
            const QVariantMap written{{QStringLiteral("CatDesc"), name}};
            try {
                insertRow(connection_, QStringLiteral("Cat"), written);
                result_.createdCategories.append(name);
            } catch (const store::StoreError &e) {
                const auto sentence = refusalOf(e, written);
                if (!sentence)
                    throw;
                refuse(firstLineNaming(name), *sentence);
            }
        }
    }

    int firstLineNaming(const QString &category) const
    {
        for (const csv::Record &record : plan_.rows) {
            if (field(record, TCategory).trimmed().compare(category, Qt::CaseInsensitive) == 0)
                return record.line;
        }
        return 0;
    }

    bool isDuplicate(int line, const QStringList &values, const QString &what)
    {
        const QString key = sameness(values);
        if (existing_.contains(key)) {
            refuse(line, QStringLiteral("The same %1 is already on file.").arg(what));
            return true;
        }
        if (const auto earlier = seen_.constFind(key); earlier != seen_.cend()) {
            refuse(line, QStringLiteral("The same %1 is on line %2 already.").arg(what).arg(*earlier));
            return true;
        }
        seen_.insert(key, line);
        return false;
    }

    bool add(int line, const QString &table, const QVariantMap &written)
    {
        try {
            insertRow(connection_, table, written);
            ++result_.added;
            return true;
        } catch (const store::StoreError &e) {
            const auto sentence = refusalOf(e, written);
            if (!sentence)
                throw;
            refuse(line, *sentence);
            return false;
        }
    }

    void importRecord(const csv::Record &record)
    {
        const qsizetype expected = plan_.columns.size();
        if (record.fields.size() != expected) {
            refuse(record.line, QStringLiteral("Line %1 has %2 fields, but the heading line has %3.")
                                    .arg(record.line).arg(record.fields.size()).arg(expected));
            return;
        }
        if (plan_.kind == Kind::Titles)
            importTitle(record);
        else
            importPerson(record);
    }

    // A date of the file; a null date when the field is empty, nothing when it is not a date.
    std::optional<QDate> readDate(const csv::Record &record, int column, const char *name)
    {
        const QString given = field(record, column).trimmed();
        if (given.isEmpty())
            return QDate();
        const auto date = loans::readDate(given, QLocale(), clock().today());
        if (!date)
            refuse(record.line, QStringLiteral("Invalid Date Format ! The %1 \"%2\" is not a date; write dates as "
                                               "yyyy-mm-dd.").arg(text(name), given));
        return date;
    }

    // Titles keep their dates as ISO text, as the windows write them.
    static QString storedDate(QDate date)
    {
        return date.isNull() ? QString() : store::isoDate(date);
    }

    static QVariant isoDate(QDate date)
    {
        return date.isNull() ? QVariant() : QVariant(date.toString(Qt::ISODate));
    }

    // A title that comes in lent out is on loan from its date out, as if it had been checked out
    // here, so the loans and their figures count it.
    void openLoan(qint64 titleId, qint64 borrowerNumber, const QString &title, const QString &borrower, QDate out, QDate due)
    {
        insertRow(connection_, QStringLiteral("Loan"),
                  {{QStringLiteral("TitID"), titleId},
                   {QStringLiteral("PeoID"), borrowerNumber},
                   {QStringLiteral("TitleName"), title},
                   {QStringLiteral("PeoName"), borrower},
                   {QStringLiteral("DateOut"), isoDate(out)},
                   {QStringLiteral("DateDue"), isoDate(due)}});
    }

    // The borrower of a title that is out, by number when that person still has the name, else
    // by the name alone when only one person has it.
    std::optional<qint64> borrowerOf(const csv::Record &record, const QString &name)
    {
        static const QString fullName = QStringLiteral("trim(trim(ifnull(PeoFname, '')) || ' ' || trim(ifnull(PeoLname, '')))");
        bool numbered = false;
        const qint64 number = field(record, TBorrowerNumber).trimmed().toLongLong(&numbered);
        if (numbered && number > 0) {
            store::SqliteStatement byNumber(connection_, QStringLiteral("SELECT 1 FROM Peo WHERE PeoID = ? AND %1 = ? COLLATE NOCASE").arg(fullName));
            byNumber.bindAll({number, name});
            if (byNumber.step())
                return number;
        }
        store::SqliteStatement byName(connection_, QStringLiteral("SELECT PeoID FROM Peo WHERE %1 = ? COLLATE NOCASE LIMIT 2").arg(fullName));
        byName.bind(1, name);
        if (!byName.step()) {
            refuse(record.line, QStringLiteral("The borrower \"%1\" is not on file; import the people first.").arg(name));
            return std::nullopt;
        }
        const qint64 found = byName.int64(0);
        if (byName.step()) {
            refuse(record.line, QStringLiteral("More than one person named \"%1\" is on file; give the borrower's number.").arg(name));
            return std::nullopt;
        }
        return found;
    }

    void importTitle(const csv::Record &record)
    {
        const int line = record.line;
        const QString category = field(record, TCategory).trimmed();
        const QString title = field(record, TTitle);
        if (const QString refusal = titles::refusalToSave(category, title); !refusal.isEmpty())
            return refuse(line, firstSentence(refusal));
        if (isAllCategories(category))
            return refuse(line, QStringLiteral("Please select a category for the new title first: \"%1\" stands for "
                                               "every category and holds no title.").arg(titles::AllCategories));
        const auto onFile = categoryOnFile(connection_, category);
        if (!onFile)
            return refuse(line, QStringLiteral("The category \"%1\" is not on file.").arg(category));

        const QString statusGiven = field(record, TStatus).trimmed();
        const QString borrower = field(record, TBorrower).trimmed();
        QString status;
        if (statusGiven.compare(titles::StatusOut, Qt::CaseInsensitive) == 0 || (statusGiven.isEmpty() && !borrower.isEmpty()))
            status = titles::StatusOut;
        else if (statusGiven.isEmpty() || statusGiven.compare(titles::StatusIn, Qt::CaseInsensitive) == 0)
            status = titles::StatusIn;
        else
            return refuse(line, QStringLiteral("The status \"%1\" is neither In nor Out.").arg(statusGiven));

        qint64 borrowerNumber = 0;
        if (status == titles::StatusOut) {
            if (borrower.isEmpty())
                return refuse(line, QStringLiteral("A title that is out needs the name of its borrower."));
            const auto found = borrowerOf(record, borrower);
            if (!found)
                return;
            borrowerNumber = *found;
        } else if (!borrower.isEmpty()) {
            return refuse(line, QStringLiteral("A title that is in has no borrower; leave the borrower empty or "
                                               "make the status Out."));
        }
        const auto dateOut = readDate(record, TDateOut, "date out");
        const auto dateDue = readDate(record, TDateDue, "date due");
        if (!dateOut || !dateDue)
            return;

        const QString shownOut = storedDate(*dateOut);
        const QString shownDue = storedDate(*dateDue);
        const QStringList values{onFile->second, title, field(record, TCost), field(record, TField1),
                                 field(record, TField2), field(record, TField3), status, borrower, shownOut, shownDue,
                                 field(record, TBarcode)};
        if (isDuplicate(line, values, QStringLiteral("title")))
            return;
        const bool added = add(line, QStringLiteral("Tit"),
              {{QStringLiteral("CatNumb"), onFile->first},
               {QStringLiteral("CatDesc"), onFile->second},
               {QStringLiteral("TitleName"), title},
               {QStringLiteral("TitleCost"), field(record, TCost)},
               {QStringLiteral("T1"), field(record, TField1)},
               {QStringLiteral("T2"), field(record, TField2)},
               {QStringLiteral("T3"), field(record, TField3)},
               {QStringLiteral("Status"), status},
               {QStringLiteral("PeoName"), storedText(borrower)},
               {QStringLiteral("PeoID"), borrowerNumber},
               {QStringLiteral("DateOut"), storedText(shownOut)},
               {QStringLiteral("DateDue"), storedText(shownDue)},
               {QStringLiteral("Barcode"), codes::storedCode(field(record, TBarcode))}});
        if (added && status == titles::StatusOut && !dateOut->isNull())
            openLoan(connection_.lastInsertRowId(), borrowerNumber, title, borrower, *dateOut, *dateDue);
    }

    void importPerson(const csv::Record &record)
    {
        const int line = record.line;
        // The number is the store's to give, so only the last name is asked of the file.
        if (const QString refusal = people::refusalToSave(QStringLiteral("0"), field(record, PLast)); !refusal.isEmpty())
            return refuse(line, firstSentence(refusal));
        QStringList values;
        for (int column = PFirst; column <= PCardCode; ++column)
            values.append(field(record, column));
        if (isDuplicate(line, values, QStringLiteral("person")))
            return;
        QVariantMap written;
        for (int column = PFirst; column <= PField4; ++column)
            written.insert(text(PeopleColumns.at(size_t(column)).storeColumn), field(record, column));
        written.insert(QStringLiteral("CardCode"), codes::storedCode(field(record, PCardCode)));
        // The number a file gives is kept when it is free, so that the titles that name their
        // borrower by number find the same person again.
        bool numbered = false;
        const qint64 number = field(record, PNumber).trimmed().toLongLong(&numbered);
        if (numbered && number > 0 && !numbersTaken_.contains(number) && !personOnFile(number))
            written.insert(QStringLiteral("PeoID"), number);
        add(line, QStringLiteral("Peo"), written);
        if (written.contains(QStringLiteral("PeoID")))
            numbersTaken_.insert(number);
    }

    bool personOnFile(qint64 number) const
    {
        store::SqliteStatement find(connection_, QStringLiteral("SELECT 1 FROM Peo WHERE PeoID = ?"));
        find.bind(1, number);
        return find.step();
    }

    const store::SqliteConnection &connection_;
    const ImportPlan &plan_;
    ImportResult result_;
    QSet<QString> existing_;
    QHash<QString, int> seen_;
    QSet<qint64> numbersTaken_;
};

} // namespace

QStringList headings(Kind kind)
{
    QStringList names;
    for (const ColumnShape &shape : shapesOf(kind))
        names.append(text(shape.heading));
    return names;
}

ExportResult exportFile(const store::SqliteConnection &connection, Kind kind, const QString &path, const Progress &progress)
{
    ExportResult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TransferError(QStringLiteral("The file %1 cannot be written: %2.").arg(path, file.errorString()));
    const qint64 total = countOf(connection, kind == Kind::Titles ? QStringLiteral("Tit") : QStringLiteral("Peo"));
    file.write(csv::ByteOrderMark);
    file.write(csv::recordLine(headings(kind)));
    store::SqliteStatement rows(connection, exportQuery(kind));
    while (rows.step()) {
        if (progress && !progress(result.rows, total)) {
            file.cancelWriting();
            return {0, true};
        }
        file.write(csv::recordLine(exportedRow(kind, rows)));
        ++result.rows;
    }
    if (progress)
        progress(total, total);
    if (!file.commit())
        throw TransferError(QStringLiteral("The file %1 could not be written: %2. Nothing was exported.").arg(path, file.errorString()));
    return result;
}

ImportPlan planImport(const store::SqliteConnection &connection, Kind kind, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TransferError(QStringLiteral("The file %1 cannot be read: %2.").arg(path, file.errorString()));
    csv::Table table = csv::read(file.readAll());
    if (table.error)
        throw TransferError(QStringLiteral("The file %1 cannot be imported. %2").arg(path, table.error->sentence));
    if (table.records.empty())
        throw TransferError(QStringLiteral("The file %1 is empty: it has not even a heading line.").arg(path));

    ImportPlan plan;
    plan.kind = kind;
    plan.path = path;
    const std::vector<ColumnShape> shapes = shapesOf(kind);
    plan.sourceColumn.assign(shapes.size(), -1);
    const QStringList &heading = table.records.front().fields;
    for (int column = 0; column < heading.size(); ++column) {
        const QString name = heading.at(column).trimmed();
        ColumnUse use{heading.at(column), {}};
        for (size_t shape = 0; shape < shapes.size(); ++shape) {
            const QString label = shapes[shape].labelColumn ? userLabel(connection, shapes[shape].labelColumn) : QString();
            const bool matches = name.compare(text(shapes[shape].heading), Qt::CaseInsensitive) == 0
                || (!label.isEmpty() && name.compare(label, Qt::CaseInsensitive) == 0);
            if (matches && plan.sourceColumn[shape] < 0) {
                plan.sourceColumn[shape] = column;
                use.becomes = text(shapes[shape].meaning);
                if (!label.isEmpty())
                    use.becomes += QStringLiteral(" (%1)").arg(label);
                break;
            }
        }
        plan.columns.push_back(use);
    }
    const std::vector<int> required = kind == Kind::Titles ? std::vector<int>{TCategory, TTitle} : std::vector<int>{PLast};
    for (int shape : required) {
        if (plan.sourceColumn[size_t(shape)] < 0)
            throw TransferError(QStringLiteral("The file %1 has no column \"%2\". Its first line must name the columns: %3.")
                                    .arg(path, text(shapes[size_t(shape)].heading), headings(kind).join(QStringLiteral(", "))));
    }
    plan.rows.assign(std::make_move_iterator(table.records.begin() + 1), std::make_move_iterator(table.records.end()));

    if (kind == Kind::Titles) {
        const int categoryColumn = plan.sourceColumn[TCategory];
        for (const csv::Record &record : plan.rows) {
            if (categoryColumn >= record.fields.size())
                continue;
            const QString name = record.fields.at(categoryColumn).trimmed();
            if (name.isEmpty() || isAllCategories(name) || plan.missingCategories.contains(name, Qt::CaseInsensitive))
                continue;
            if (!categoryOnFile(connection, name))
                plan.missingCategories.append(name);
        }
    }
    return plan;
}

ImportResult runImport(const store::SqliteConnection &connection, const ImportPlan &plan, bool createMissingCategories,
                       const Progress &progress)
{
    return Importer(connection, plan).run(createMissingCategories, progress);
}

QString describeRefusals(const std::vector<Refusal> &refused, int shown)
{
    QStringList lines;
    for (size_t i = 0; i < refused.size() && int(i) < shown; ++i)
        lines.append(QStringLiteral("Line %1: %2").arg(refused[i].line).arg(refused[i].sentence));
    if (int(refused.size()) > shown)
        lines.append(QStringLiteral("... and %1 more.").arg(qsizetype(refused.size()) - shown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace lw::transfer
