#pragma once

#include <QByteArray>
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

// Reads the whole text: a byte-order mark is skipped, records may end in CRLF or LF, a quoted
// field may hold commas, quotes (doubled) and line breaks. Text that is not UTF-8 or a quote
// left open is an error; the records read before it are kept.
Table read(const QByteArray &bytes);

// One record with its line end. A field is quoted when it holds a comma, a quote, a line break
// or blanks at either end, so that reading it back gives the same text.
QByteArray recordLine(const QStringList &fields);

// Spreadsheet programs take a file for UTF-8 only when it starts with this mark.
inline const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace lw::csv
