/*
 * Feeds stored date texts to readStoredDate under three locales and checks both the kind of
 * reading and the date it gives. A text counts as read only when one date fits; when two different
 * dates fit, the kind is ambiguous and the date stays invalid. The data rows supply locale, text,
 * kind and date, and one test function compares them all. A last test covers the ISO form, which
 * isoDate writes and isoDateOf reads strictly.
 */
#include "store/StoredDates.h"

#include <QTest>

using namespace lw;
using Kind = store::StoredDateReading::Kind;

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);
const QLocale Britain(QLocale::English, QLocale::UnitedKingdom);
// A fixed day in place of the clock's, so that two-digit years come out alike on each run: 26
// gives 2026 here and 99 gives 1999.
const QDate Today(2026, 12, 20);

} // namespace

class TestStoredDates : public QObject {
    Q_OBJECT

private slots:
    void eachStoredFormIsReadOnlyWhenItIsCertain_data();
    void eachStoredFormIsReadOnlyWhenItIsCertain();
    void isoIsTheOnlyFormStored();
};

void TestStoredDates::eachStoredFormIsReadOnlyWhenItIsCertain_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("date");
    const int read = int(Kind::Read);
    const int ambiguous = int(Kind::Ambiguous);
    const int unreadable = int(Kind::Unreadable);
    const int blank = int(Kind::Blank);
    const QDate march4(2026, 3, 4);
    const QDate april3(2026, 4, 3);

    // What en_US wrote: M/d/yyyy (and M/d/yy from its own short form).
    for (const auto &[name, locale] : {std::pair{"en_US", UnitedStates}, std::pair{"de_DE", Germany}, std::pair{"en_GB", Britain}}) {
        QTest::addRow("%s: M/d/yyyy", name) << locale << "3/4/2026" << read << march4;
        QTest::addRow("%s: M/d/yyyy past the 12th", name) << locale << "3/24/2026" << read << QDate(2026, 3, 24);
        // No month is numbered 24, so only day first fits, and the text is certain even for en_US.
        QTest::addRow("%s: d/M/yyyy with a day over 12", name) << locale << "24/3/2026" << read << QDate(2026, 3, 24);
        QTest::addRow("%s: ISO", name) << locale << "2026-03-04" << read << march4;
        QTest::addRow("%s: blanks", name) << locale << " " << blank << QDate();
        QTest::addRow("%s: not a date", name) << locale << "soon" << unreadable << QDate();
        QTest::addRow("%s: no such day", name) << locale << "2/30/2026" << unreadable << QDate();
    }
    QTest::newRow("en_US: its own short form, two-digit year") << UnitedStates << "3/4/26" << read << march4;
    QTest::newRow("en_US: last century's two-digit year") << UnitedStates << "7/4/99" << read << QDate(1999, 7, 4);
    QTest::newRow("en_US: long form") << UnitedStates << "Wednesday, March 4, 2026" << read << march4;
    QTest::newRow("en_US: blanks around") << UnitedStates << " 3/4/2026 " << read << march4;
    QTest::newRow("de_DE: short form") << Germany << "03.04.2026" << read << april3;
    QTest::newRow("de_DE: short form, two-digit year") << Germany << "03.04.26" << read << april3;
    QTest::newRow("de_DE: long form") << Germany << "Freitag, 3. April 2026" << read << april3;
    QTest::newRow("de_DE: a German date read as en_US would be unreadable") << UnitedStates << "03.04.2026" << unreadable << QDate();
    // The zeros decide: M/d/yyyy would have written 4 March as 3/4/2026, so 03/04/2026 can only be
    // en_GB's own 3 April.
    QTest::newRow("en_GB: short form") << Britain << "03/04/2026" << read << april3;
    QTest::newRow("en_GB: long form") << Britain << "Friday, 3 April 2026" << read << april3;
    // 10/11/2026 is both en_GB's 10 November and the 11 October that M/d/yyyy wrote.
    QTest::newRow("en_GB: ambiguous") << Britain << "10/11/2026" << ambiguous << QDate();
    // In en_US its own form and M/d/yyyy put the month first alike, so both readings give 11
    // October.
    QTest::newRow("en_US: the same text is certain") << UnitedStates << "10/11/2026" << read << QDate(2026, 10, 11);
    QTest::newRow("en_GB: padded day over 12") << Britain << "24/03/2026" << read << QDate(2026, 3, 24);
}

void TestStoredDates::eachStoredFormIsReadOnlyWhenItIsCertain()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(int, kind);
    QFETCH(QDate, date);
    const store::StoredDateReading reading = store::readStoredDate(stored, locale, Today);
    QCOMPARE(int(reading.kind), kind);
    // For the kinds other than read the expected date is an invalid QDate, so a reading that fails
    // must carry no date.
    QCOMPARE(reading.date, date);
}

void TestStoredDates::isoIsTheOnlyFormStored()
{
    QCOMPARE(store::isoDate(QDate(2027, 1, 3)), QStringLiteral("2027-01-03"));
    QCOMPARE(store::isoDateOf(QStringLiteral("2027-01-03")), std::optional<QDate>(QDate(2027, 1, 3)));
    // Each text misses in one way: unpadded parts, another order, a leading blank, nothing at all,
    // and a day February does not have.
    for (const char *other : {"2027-1-3", "1/3/2027", " 2027-01-03", "", "2027-02-30"})
        QVERIFY2(!store::isoDateOf(QString::fromLatin1(other)), other);
}

QTEST_GUILESS_MAIN(TestStoredDates)
#include "tst_storeddates.moc"
