#include "library/Csv.h"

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
};

void TestCsv::fieldsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << QStringList{QStringLiteral("Ann"), QStringLiteral("Lee")};
    QTest::newRow("empty fields") << QStringList{QString(), QStringLiteral("x"), QString()};
    QTest::newRow("comma and quotes") << QStringList{QStringLiteral("Smith, \"Jr\""), QStringLiteral("\"")};
    QTest::newRow("line breaks") << QStringList{QStringLiteral("one\r\ntwo\nthree\rfour"), QStringLiteral("x")};
    QTest::newRow("blanks at the ends") << QStringList{QStringLiteral("  padded "), QStringLiteral(" ")};
    QTest::newRow("accents, emoji, CJK") << QStringList{QStringLiteral("Émile Zoë"), QStringLiteral("📚 図書")};
    QTest::newRow("one empty field") << QStringList{QString()};
    QTest::newRow("a mark of its own first") << QStringList{QStringLiteral("\uFEFFa"), QStringLiteral("b")};
    QTest::newRow("sql and markup") << QStringList{QStringLiteral("'); DROP TABLE Tit;--"), QStringLiteral("<b>x</b>")};
}

void TestCsv::fieldsReadBackAsWritten()
{
    QFETCH(QStringList, fields);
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
    QTest::newRow("not UTF-8") << QByteArray("name\r\nM\xfcller\r\n") << 0 << QStringLiteral("not UTF-8");
}

void TestCsv::brokenTextNamesItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, words);
    const csv::Table table = csv::read(bytes);
    QVERIFY(table.error);
    QCOMPARE(table.error->line, line);
    QVERIFY2(table.error->sentence.contains(words), qPrintable(table.error->sentence));
    if (line > 0)
        QVERIFY(table.error->sentence.contains(QString::number(line)));
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
