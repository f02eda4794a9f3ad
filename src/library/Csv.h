#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Comma-separated text as spreadsheet programs read and write it (RFC 4180), in UTF-8.
namespace lw::csv {

// One record of a file and the line it starts on (1 is the first line), so that a refusal can
// name the line a user sees in an editor even when a field holds line breaks.
struct Record {
    int line = 0;
    QStringList fields;
};

// A file that cannot be read as comma-separated text; the sentence names the line.
struct ReadError {
    int line = 0;
    QString sentence;
};

struct Table {
    std::vector<Record> records;
    std::optional<ReadError> error;
};

// Reads records one at a time from a device, holding no more than one record and a piece of
// the file, so that a file of any size reads in little memory. A byte-order mark at the start is
// skipped, records may end in CRLF or LF, a quoted field may hold the separator, quotes (doubled)
// and line breaks. Text that is not UTF-8, a quote left open, a record longer than any row of a
// library or more bytes than the limit is an error, after which nothing more is read.
class Reader {
public:
    // A record of more characters than this is no row of a library.
    static constexpr qsizetype MaxRecordCharacters = 65536;

    explicit Reader(QIODevice &device, qint64 byteLimit = -1);

    // Takes the separator from the first line: a semicolon or a tab that occurs there, outside
    // quotes, more often than a comma (as spreadsheet programs under many locales write). Before
    // the first record only.
    QChar detectSeparator();

    // The next record, or nothing at the end and after an error.
    std::optional<Record> next();
    const std::optional<ReadError> &error() const { return error_; }

private:
    bool fill();
    bool fail(int line, const QString &sentence);
    std::optional<Record> endRecord();

    QIODevice &device_;
    qint64 byteLimit_;
    qint64 bytesRead_ = 0;
    QByteArray pending_; // the start of a character the next piece completes
    QString text_;
    qsizetype pos_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    QChar separator_ = QLatin1Char(',');
    std::optional<ReadError> error_;

    int line_ = 1;
    Record record_{1, {}};
    QString field_;
    qsizetype recordLength_ = 0;
    bool quoted_ = false;    // inside a quoted field
    bool wasQuoted_ = false; // the current field was quoted and its closing quote seen
    int quoteLine_ = 0;
    bool recordStarted_ = false;
};

// Reads the whole text with a comma as the separator; the records read before an error are kept.
Table read(const QByteArray &bytes);

// One record with its line end. A field is quoted when it holds a comma, a quote, a line break
// or blanks at either end, so that reading it back gives the same text.
QByteArray recordLine(const QStringList &fields);

// A spreadsheet runs a cell that begins with =, +, -, @, a tab or a carriage return as a formula
// (a HYPERLINK sends other cells away). Such a text is written with an apostrophe before it, which
// a spreadsheet takes as "this is text" and does not show; a text that already begins with
// apostrophes before such a character gets one more. unshielded() takes exactly that one away, so
// every text reads back as it was.
QString shielded(const QString &field);
QString unshielded(const QString &field);

// Spreadsheet programs take a file for UTF-8 only when it starts with this mark.
inline const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace lw::csv
