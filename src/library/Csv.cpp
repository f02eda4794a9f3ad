#include "library/Csv.h"

#include <QStringDecoder>

namespace lw::csv {

namespace {

bool needsQuotes(const QString &field)
{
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

Table read(const QByteArray &bytes)
{
    Table table;
    QByteArray body = bytes.startsWith(ByteOrderMark) ? bytes.mid(ByteOrderMark.size()) : bytes;
    // The mark has been taken off above; a second one is the first character of a field.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        table.error = ReadError{0, QStringLiteral("The file is not UTF-8 text. Save it from the spreadsheet "
                                                  "program as \"CSV UTF-8\" and try again.")};
        return table;
    }

    int line = 1;
    Record record{line, {}};
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field was quoted and its closing quote seen
    int quoteLine = 0;
    bool recordStarted = false;
    const auto endField = [&] {
        record.fields.append(field);
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        table.records.push_back(std::move(record));
        record = Record{line, {}};
        recordStarted = false;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            recordStarted = true;
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            // A blank line between records holds no record (a trailing line end makes one).
            if (recordStarted || !field.isEmpty() || wasQuoted)
                endRecord();
            else
                record.line = line;
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = true;
            quoteLine = line;
            recordStarted = true;
        } else if (wasQuoted || c == QLatin1Char('"')) {
            table.error = ReadError{line, QStringLiteral("Line %1 has a quote inside a field that is not quoted, "
                                                         "or text after a closing quote.").arg(line)};
            return table;
        } else {
            field.append(c);
            recordStarted = true;
        }
    }
    if (quoted) {
        table.error = ReadError{quoteLine, QStringLiteral("The quote opened on line %1 is never closed.").arg(quoteLine)};
        return table;
    }
    if (recordStarted || !field.isEmpty() || wasQuoted)
        endRecord();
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
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            line.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            line.append(field);
        }
    }
    line.append(QStringLiteral("\r\n"));
    return line.toUtf8();
}

} // namespace lw::csv
