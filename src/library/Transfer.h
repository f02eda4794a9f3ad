#pragma once

#include "library/Csv.h"
#include "store/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// Moving the titles and the people out to comma-separated files and back in.
namespace lw::transfer {

enum class Kind { Titles, People };

// Told how far a long job has come; answering false stops it, and nothing of it is kept.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// A file that cannot be read or written, carrying the sentence the user is shown.
class TransferError : public std::runtime_error {
public:
    explicit TransferError(const QString &sentence) : std::runtime_error(sentence.toStdString()), sentence_(sentence) {}
    const QString &sentence() const { return sentence_; }

private:
    QString sentence_;
};

// The headings a file of the kind carries, in the order they are written; an export writes the
// office's own labels of the user-defined fields (Setup) in their place, and an import takes both.
QStringList headings(Kind kind);

// An import reads only a regular file of at most this size.
inline constexpr qint64 MaxImportBytes = 200LL * 1000 * 1000;
// The rows an import's plan keeps for its preview.
inline constexpr size_t PreviewRows = 10;

struct ExportResult {
    qint64 rows = 0;
    bool cancelled = false;
};

// Writes every title (by category, then title) or every person (by last and first name) to the
// file, with a byte-order mark and dates as yyyy-MM-dd. The file appears whole or not at all:
// a failure or a cancel leaves whatever was there before.
ExportResult exportFile(const store::Connection &connection, Kind kind, const QString &path,
                        const Progress &progress = {});

// What a column of the file becomes, for the preview.
struct ColumnUse {
    QString heading;
    QString becomes; // empty when the column is not read
};

// A file read and matched against the kind's headings, before anything is stored. The file is
// read again, as a stream, by the import.
struct ImportPlan {
    Kind kind = Kind::Titles;
    QString path;
    QChar separator = QLatin1Char(',');
    std::vector<ColumnUse> columns;
    std::vector<csv::Record> preview;  // the first records under the heading line
    qint64 rowCount = 0;               // the records under the heading line
    qint64 rowsOnFile = 0;             // of them, the rows the library already holds
    bool skipRowsOnFile = false;       // the import leaves those out instead of refusing them
    QStringList missingCategories;     // named by titles but not on file, in the order met
    QHash<QString, int> missingCategoryLines; // the first line naming each
    std::vector<int> sourceColumn;     // per heading of the kind, its column in the file or -1
    qint64 fileSize = 0;               // the file as planned, so a file changed since is told
    qint64 fileChanged = 0;
};

// Reads the file and matches its heading line, letter case aside; the user's own labels of the
// user-defined fields are understood as well, the separator (comma, semicolon or tab) is taken
// from the heading line and a cell's spreadsheet apostrophe is taken away. Throws TransferError
// when the file is not a regular file of at most MaxImportBytes, cannot be read, is not
// comma-separated text or lacks a column that must be there.
ImportPlan planImport(const store::Connection &connection, Kind kind, const QString &path);

struct Refusal {
    int line = 0;
    QString sentence;
};

struct ImportResult {
    qint64 added = 0;
    qint64 skipped = 0;            // rows already on file, left out as the plan asked
    std::vector<Refusal> refused;  // the first of them, in the order of the file
    qint64 refusedCount = 0;
    QStringList createdCategories;
    bool cancelled = false;

    bool stored() const { return !cancelled && refusedCount == 0; }
};

// Adds every row in one transaction, or none: a single refused row, a cancel or a failure of
// the store leaves the library as it was, and every refused row is listed with its line. The
// missing categories are created first when asked, in the same transaction.
ImportResult runImport(const store::Connection &connection, const ImportPlan &plan,
                       bool createMissingCategories, const Progress &progress = {});

// The first line of refusals a user can read at once, then how many more there are (of total,
// when more were refused than kept).
QString describeRefusals(const std::vector<Refusal> &refused, int shown = 10, qint64 total = -1);

} // namespace lw::transfer
