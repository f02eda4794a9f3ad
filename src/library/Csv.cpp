/*
 * Reads comma-separated UTF-8 text record by record and writes single records back. The Reader
 * pulls the device in pieces: fill() decodes each into text_, and next() walks that text one
 * character at a time, carrying its state across pieces. A caller who wants the separator guessed
 * calls detectSeparator() before next(); read() does not. The first error is kept and ends the
 * reading, so an empty answer from next() means the end only when error() is empty too.
 */
#include "library/Csv.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QCoreApplication>

namespace lw::csv {

namespace {

// A piece of the file read at once.
constexpr qint64 PieceBytes = 64 * 1024;

QString notUtf8()
{
    return QCoreApplication::translate("lw::csv", "The file is not UTF-8 text. Save it from the spreadsheet program as \"CSV UTF-8\" and try again.");
}

// The bytes up to the last character that is whole; those after it begin one the next piece ends.
qsizetype wholeCharacters(const QByteArray &bytes)
{
    // Looks back for the last lead byte and compares the length it announces with the bytes there
    // are. A piece ending in E2 82 has its lead at back 2 with length 3, so both bytes are held
    // over; with the third byte AC present, all are kept.
    for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead byte lies further back
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    // Empty input, or no lead byte near the end: everything is passed on, and the decoder reports
    // what is malformed.
    return bytes.size();
}

bool isFormulaStart(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
        || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Whether the text, after any apostrophes it begins with, begins as a formula would.
bool looksLikeFormula(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char('\''))
        ++i;
    return i < field.size() && isFormulaStart(field.at(i));
}

bool needsQuotes(const QString &field)
{
    // Settled first because front() and back() need at least one character.
    if (field.isEmpty())
        return false;
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    }
    return false;
}

} // namespace

// The device has to be open and outlive the reader. A negative limit means none.
Reader::Reader(QIODevice &device, qint64 byteLimit) : device_(device), byteLimit_(byteLimit) {}

bool Reader::fail(int line, const QString &sentence)
{
    error_ = ReadError{line, sentence};
    return false;
}

// Reads the next piece of the file and decodes the whole characters in it; false at the end of
// the file and on an error.
bool Reader::fill()
{
    if (atEnd_ || error_)
        return false;
    // Consumed text is dropped before more is added, so a position in text_ taken before a call no
    // longer holds after it.
    text_.remove(0, pos_);
    pos_ = 0;
    QByteArray bytes = device_.read(PieceBytes);
    if (bytes.isEmpty()) {
        atEnd_ = true;
        // A character cut off by the end of the file.
        return pending_.isEmpty() ? false : fail(0, notUtf8());
    }
    bytesRead_ += bytes.size();
    // A file of exactly the limit passes. The message counts in millions of bytes: a limit of
    // 5000000 reads as 5 MB.
    if (byteLimit_ >= 0 && bytesRead_ > byteLimit_)
        return fail(0, QCoreApplication::translate("lw::csv", "The file holds more than %1 MB, more than Lendwise reads at once; split it into "
                                      "smaller files.").arg(byteLimit_ / (1000 * 1000)));
    if (!started_) {
        started_ = true;
        if (bytes.startsWith(ByteOrderMark))
            bytes.remove(0, ByteOrderMark.size());
    }
    // Added after the count above, so that bytes held over from the last piece are not counted
    // twice.
    bytes.prepend(pending_);
    const qsizetype whole = wholeCharacters(bytes);
    pending_ = bytes.mid(whole);
    bytes.truncate(whole);
    // The mark has been taken off above; a second one is the first character of a field.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text_ += decoder.decode(bytes);
    return decoder.hasError() ? fail(0, notUtf8()) : true;
}

QChar Reader::detectSeparator()
{
    // Only looks ahead: pos_ stays on the same character, so next() still returns the line
    // examined here.
    while (!atEnd_ && !error_ && text_.indexOf(QLatin1Char('\n'), pos_) < 0 && text_.size() - pos_ < MaxRecordCharacters)
        fill();
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    qsizetype tabs = 0;
    bool inQuotes = false;
    for (qsizetype i = pos_; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        // A doubled quote flips this twice and leaves it as it was, so separators inside quoted
        // text are not counted.
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char('\t'))
            ++tabs;
    }
    // Commas win a tie with either, leaving separator_ as it was; semicolons win a tie with tabs.
    // One comma and one semicolon change nothing.
    if (semicolons > commas && semicolons >= tabs)
        separator_ = QLatin1Char(';');
    else if (tabs > commas && tabs > semicolons)
        separator_ = QLatin1Char('\t');
    return separator_;
}

std::optional<Record> Reader::endRecord()
{
    record_.fields.append(field_);
    field_.clear();
    wasQuoted_ = false;
    Record done = std::move(record_);
    // On a line end next() has already advanced line_, so the new record starts with the number of
    // the line after.
    record_ = Record{line_, {}};
    recordStarted_ = false;
    recordLength_ = 0;
    return done;
}

std::optional<Record> Reader::next()
{
    while (!error_) {
        // One character beyond the current one is looked at, for a doubled quote and a CRLF.
        if (text_.size() - pos_ < 2 && !atEnd_ && fill())
            continue;
        // fill() answers false at the end of the file as well as on an error; only the error
        // leaves here, while the end goes on to finish the last record.
        if (error_)
            break;
        if (pos_ >= text_.size()) {
            if (quoted_) {
                fail(quoteLine_, QCoreApplication::translate("lw::csv", "The quote opened on line %1 is never closed.").arg(quoteLine_));
                break;
            }
            if (recordStarted_ || !field_.isEmpty() || wasQuoted_)
                return endRecord();
            return std::nullopt;
        }
        // Separators and quotes count too. The limit also stops a quote that is never closed from
        // gathering the rest of a large file into one field.
        if (++recordLength_ > MaxRecordCharacters) {
            fail(record_.line, QCoreApplication::translate("lw::csv", "The record on line %1 holds more than %2 characters, far more than any row "
                                              "of a library.").arg(record_.line).arg(MaxRecordCharacters));
            break;
        }
        const QChar c = text_.at(pos_++);
        const bool hasNext = pos_ < text_.size();
        if (quoted_) {
            if (c == QLatin1Char('"')) {
                if (hasNext && text_.at(pos_) == QLatin1Char('"')) {
                    field_.append(c);
                    ++pos_;
                } else {
                    quoted_ = false;
                    // Remembered so that an empty quoted field still makes a record, and so that
                    // text after the closing quote is refused.
                    wasQuoted_ = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line_;
                field_.append(c);
            }
            continue;
        }
        if (c == separator_) {
            // A line holding just one separator is therefore a record of two empty fields.
            recordStarted_ = true;
            record_.fields.append(field_);
            field_.clear();
            wasQuoted_ = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && hasNext && text_.at(pos_) == QLatin1Char('\n'))
                ++pos_;
            ++line_;
            // A blank line between records holds no record (a trailing line end makes one).
            if (recordStarted_ || !field_.isEmpty() || wasQuoted_)
                return endRecord();
            // The record not yet begun moves down with the blank line, so its number is that of
            // its first text.
            record_.line = line_;
            recordLength_ = 0;
        } else if (c == QLatin1Char('"') && field_.isEmpty() && !wasQuoted_) {
            quoted_ = true;
            quoteLine_ = line_;
            recordStarted_ = true;
        } else if (wasQuoted_ || c == QLatin1Char('"')) {
            fail(line_, QCoreApplication::translate("lw::csv", "Line %1 has a quote inside a field that is not quoted, or text after a closing quote.")
                            .arg(line_));
        } else {
            field_.append(c);
            recordStarted_ = true;
        }
    }
    return std::nullopt;
}

Table read(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Reader reader(buffer);
    Table table;
    while (std::optional<Record> record = reader.next())
        table.records.push_back(std::move(*record));
    table.error = reader.error();
    return table;
}

QByteArray recordLine(const QStringList &fields)
{
    // A record of one empty field would be an empty line, which reads as no record at all.
    if (fields.size() == 1 && fields.front().isEmpty())
        return QByteArrayLiteral("\"\"\r\n");
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(QLatin1Char(','));
        const QString &field = fields.at(i);
        if (needsQuotes(field)) {
            QString escaped = field;
            // The reader undoes this: a"b is written as "a""b" and comes back as a"b.
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            line.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            line.append(field);
        }
    }
    line.append(QStringLiteral("\r\n"));
    return line.toUtf8();
}

// An apostrophe keeps a spreadsheet from taking the text as a formula: =1+2 becomes '=1+2. Text
// that already has apostrophes before such a start gets one more, so unshielded() can take off
// exactly one and return the original. recordLine() does not apply this itself.
QString shielded(const QString &field)
{
    return looksLikeFormula(field) ? QLatin1Char('\'') + field : field;
}

QString unshielded(const QString &field)
{
    // An apostrophe before ordinary text, as in 'tis, belongs to the text and stays.
    return field.startsWith(QLatin1Char('\'')) && looksLikeFormula(field) ? field.mid(1) : field;
}

} // namespace lw::csv
