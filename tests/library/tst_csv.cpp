/*
 * Checks that fields written as CSV read back unchanged, and that broken or oversized input is
 * refused with a fitting sentence. Short texts go through csv::read, which hands back the records
 * and a possible error together; the long inputs and the separator tests drive csv::Reader over a
 * QBuffer, one record for each call of next(). Qt Test first runs a slot ending in _data to fill a
 * table, then the slot of the same name once for each row. No state passes from one test to
 * another.
 */
#include "library/Csv.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using namespace lw;

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void fieldsReadBackAsWritten_data();
    void fieldsReadBackAsWritten();
    void recordsKeepTheLineTheyStartOn();
    void brokenTextNamesItsLine_data();
    void brokenTextNamesItsLine();
    void aLongFileReadsTheSameAcrossEveryPieceItIsReadIn_data();
    void aLongFileReadsTheSameAcrossEveryPieceItIsReadIn();
    void aSourceWithoutEndIsRefusedByItsLimits_data();
    void aSourceWithoutEndIsRefusedByItsLimits();
    void theSeparatorIsTakenFromTheHeadingLine_data();
    void theSeparatorIsTakenFromTheHeadingLine();
    void aFormulaLeadingCellGetsOneApostropheThatReadingTakesAway_data();
    void aFormulaLeadingCellGetsOneApostropheThatReadingTakesAway();
};

void TestCsv::fieldsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << QStringList{QStringLiteral("Ann"), QStringLiteral("Lee")};
    // Null strings stand for empty fields here. QString compares null and empty as equal, so the
    // test holds whichever of the two the reader returns.
    QTest::newRow("empty fields") << QStringList{QString(), QStringLiteral("x"), QString()};
    QTest::newRow("comma and quotes") << QStringList{QStringLiteral("Smith, \"Jr\""), QStringLiteral("\"")};
    QTest::newRow("line breaks") << QStringList{QStringLiteral("one\r\ntwo\nthree\rfour"), QStringLiteral("x")};
    QTest::newRow("blanks at the ends") << QStringList{QStringLiteral("  padded "), QStringLiteral(" ")};
    QTest::newRow("accents, emoji, CJK") << QStringList{QStringLiteral("Émile Zoë"), QStringLiteral("📚 図書")};
    // The reader passes over blank lines, so a record of one empty field has to be written as
    // something other than a bare line end, or it would vanish on reading.
    QTest::newRow("one empty field") << QStringList{QString()};
    // Only the file's own mark may be dropped. A field that itself begins with U+FEFF has to keep
    // it, even as the first field of the file.
    QTest::newRow("a mark of its own first") << QStringList{QStringLiteral("\uFEFFa"), QStringLiteral("b")};
    QTest::newRow("sql and markup") << QStringList{QStringLiteral("'); DROP TABLE Tit;--"), QStringLiteral("<b>x</b>")};
}

void TestCsv::fieldsReadBackAsWritten()
{
    QFETCH(QStringList, fields);
    // The heading has two fields while some rows have one or three, so this also holds the reader
    // to accepting records of differing lengths.
    const QByteArray bytes = csv::ByteOrderMark + csv::recordLine({QStringLiteral("a"), QStringLiteral("b")})
        + csv::recordLine(fields);
    QVERIFY(bytes.endsWith("\r\n"));
    const csv::Table table = csv::read(bytes);
    QVERIFY(!table.error);
    QCOMPARE(table.records.size(), size_t(2));
    QCOMPARE(table.records[0].fields, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(table.records[1].fields, fields);
    // As the first record, right after the file's own mark.
    const csv::Table alone = csv::read(csv::ByteOrderMark + csv::recordLine(fields));
    QCOMPARE(alone.records.size(), size_t(1));
    QCOMPARE(alone.records[0].fields, fields);
}

void TestCsv::recordsKeepTheLineTheyStartOn()
{
    // LF endings as an editor writes them, a blank line, a field holding two line breaks and no
    // line end after the last record.
    const csv::Table table = csv::read("h1,h2\n\n\"a\nb\nc\",d\nlast,\"\"");
    QVERIFY(!table.error);
    QCOMPARE(table.records.size(), size_t(3));
    QCOMPARE(table.records[0].line, 1);
    QCOMPARE(table.records[1].line, 3);
    QCOMPARE(table.records[1].fields, (QStringList{QStringLiteral("a\nb\nc"), QStringLiteral("d")}));
    QCOMPARE(table.records[2].line, 6);
    QCOMPARE(table.records[2].fields, (QStringList{QStringLiteral("last"), QString()}));
}

void TestCsv::brokenTextNamesItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("words");
    QTest::newRow("quote never closed") << QByteArray("a,b\r\nc,\"open\r\nmore\r\n") << 2 << QStringLiteral("never closed");
    QTest::newRow("quote inside a field") << QByteArray("a,b\r\nx,ab\"c\r\n") << 2 << QStringLiteral("quote inside");
    QTest::newRow("text after closing quote") << QByteArray("a\r\nb\r\n\"x\"y\r\n") << 3 << QStringLiteral("closing quote");
    // The byte FC is a u with two dots in Latin-1 but cannot occur in UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("name\r\nM\xfcller\r\n") << 0 << QStringLiteral("not UTF-8");
}

void TestCsv::brokenTextNamesItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, words);
    const csv::Table table = csv::read(bytes);
    // A failed QVERIFY leaves the function, so the error is dereferenced below only when there is
    // one.
    QVERIFY(table.error);
    QCOMPARE(table.error->line, line);
    QVERIFY2(table.error->sentence.contains(words), qPrintable(table.error->sentence));
    if (line > 0)
        QVERIFY(table.error->sentence.contains(QString::number(line)));
}

void TestCsv::aLongFileReadsTheSameAcrossEveryPieceItIsReadIn_data()
{
    // Whatever falls where the reader takes its next piece of the file: the middle of a
    // character, a CRLF, a doubled quote, a closing quote.
    QTest::addColumn<QByteArray>("straddling");
    QTest::addColumn<QString>("field");
    QTest::newRow("a character of four bytes") << QByteArray("\xF0\x9F\x93\x9A") << QStringLiteral("\U0001F4DA");
    QTest::newRow("a character of two bytes") << QByteArray("\xC3\xA9") << QStringLiteral("\u00e9");
    // Inside a quoted field two quotes stand for one, so a reader that saw only the first at the
    // end of a piece could take it for the closing quote.
    QTest::newRow("a doubled quote") << QByteArray("\"\"") << QStringLiteral("\"");
    QTest::newRow("a line break inside quotes") << QByteArray("\r\n") << QStringLiteral("\r\n");
}

void TestCsv::aLongFileReadsTheSameAcrossEveryPieceItIsReadIn()
{
    QFETCH(QByteArray, straddling);
    QFETCH(QString, field);
    // Each record puts the text at another offset, so one of them lies across every boundary.
    QByteArray bytes = csv::ByteOrderMark + "h1,h2\r\n";
    QList<QStringList> expected;
    // The padding runs from 0 to 96 characters and starts over, which keeps shifting the text
    // against the piece boundaries. Growing the file to 3 * 65536 bytes gives it room to cross
    // several of them.
    for (int n = 0; bytes.size() < 3 * 65536; ++n) {
        const QByteArray padding(n % 97, 'x');
        bytes += "\"" + padding + straddling + "\"," + QByteArray::number(n) + "\r\n";
        expected.append({QString::fromLatin1(padding) + field, QString::number(n)});
    }
    QByteArray copy = bytes;
    QBuffer device(&copy);
    QVERIFY(device.open(QIODevice::ReadOnly));
    csv::Reader reader(device);
    // The heading is read and dropped, so that the records below line up with the expected list.
    QVERIFY(reader.next());
    for (const QStringList &fields : std::as_const(expected)) {
        const std::optional<csv::Record> record = reader.next();
        // Without an error sentence the message is the record's number, which tells where the
        // reading stopped early.
        QVERIFY2(record, qPrintable(reader.error() ? reader.error()->sentence : fields.last()));
        QCOMPARE(record->fields, fields);
    }
    // An empty result from next() can mean the end or a failure; only error() tells them apart.
    QVERIFY(!reader.next());
    QVERIFY(!reader.error());
}

void TestCsv::aSourceWithoutEndIsRefusedByItsLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("words");
    // As /dev/zero reads: NULs with no line break, or many short lines.
    QTest::newRow("a record without end") << QByteArray(200 * 1000, '\0') << qint64(-1) << QStringLiteral("more than 65536 characters");
    // Each line is far too short for the record limit, so the byte limit has to stop this one. In
    // whole megabytes 100,000 bytes come to 0, hence the wording.
    QTest::newRow("more bytes than the limit") << QByteArray(200 * 1000, '\n') << qint64(100 * 1000) << QStringLiteral("more than 0 MB");
}

void TestCsv::aSourceWithoutEndIsRefusedByItsLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(QString, words);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    csv::Reader reader(device, limit);
    while (reader.next()) {
    }
    QVERIFY(reader.error());
    QVERIFY2(reader.error()->sentence.contains(words), qPrintable(reader.error()->sentence));
}

void TestCsv::theSeparatorIsTakenFromTheHeadingLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    // One comma against one semicolon is a tie, which the comma wins. The two semicolons of the
    // second line must not count.
    QTest::newRow("commas") << QByteArray("a,b;c\r\n1;2;3\r\n") << QStringLiteral(",");
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "a" would become part of it.
    QTest::newRow("semicolons") << QByteArray("\xEF\xBB\xBF" "a;b;c, d\r\n") << QStringLiteral(";");
    QTest::newRow("tabs") << QByteArray("a\tb\tc\n") << QStringLiteral("\t");
    QTest::newRow("semicolons inside quotes do not count") << QByteArray("\"a;b;c\",d\r\n") << QStringLiteral(",");
    // With no separator in the heading the comma is the fallback.
    QTest::newRow("one heading alone") << QByteArray("Title\r\nx;y\r\n") << QStringLiteral(",");
}

void TestCsv::theSeparatorIsTakenFromTheHeadingLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    csv::Reader reader(device);
    // Detection comes before the first next() and must not use up the heading, which is read right
    // after it.
    QCOMPARE(QString(reader.detectSeparator()), separator);
    const std::optional<csv::Record> heading = reader.next();
    QVERIFY(heading);
    // Joining the fields with the separator has to rebuild the raw first line without its mark
    // (three bytes) and quotes. For "a;b;c",d the fields are a;b;c and d, and both sides give
    // a;b;c,d. A reader splitting on another separator than the one it reported would fail here.
    QCOMPARE(heading->fields.join(separator), QString::fromUtf8(bytes.mid(bytes.startsWith(csv::ByteOrderMark) ? 3 : 0))
                                                 .section(QRegularExpression(QStringLiteral("\r?\n")), 0, 0).remove(QLatin1Char('"')));
}

void TestCsv::aFormulaLeadingCellGetsOneApostropheThatReadingTakesAway_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("a formula") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-5" << "'-5";
    QTest::newRow("at") << "@A1" << "'@A1";
    QTest::newRow("a tab first") << "\tx" << "'\tx";
    QTest::newRow("a carriage return first") << "\rx" << "'\rx";
    // Text that already looks shielded gets one more apostrophe; otherwise reading would take away
    // one that belongs to the text. Apostrophes not followed by a formula sign stay as they are,
    // in both directions.
    QTest::newRow("already an apostrophe before one") << "'=x" << "''=x";
    QTest::newRow("an apostrophe before text") << "'quoted" << "'quoted";
    QTest::newRow("apostrophes alone") << "''" << "''";
    QTest::newRow("a formula sign later") << "a=b" << "a=b";
    QTest::newRow("empty") << "" << "";
}

void TestCsv::aFormulaLeadingCellGetsOneApostropheThatReadingTakesAway()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(csv::shielded(text), written);
    QCOMPARE(csv::unshielded(csv::shielded(text)), text);
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
