/*
 * Checks how dates and the loan period pass between text and value: days written in a locale's
 * short form, typed text read back as a day, ISO text stored and shown, and the number taken from
 * a setting. Most checks are tables, where a _data slot fills the rows and Qt Test runs the slot
 * of the same name once per row. Locale and today are passed in as arguments, so neither the
 * machine's region settings nor its clock decide a result.
 */
#include "library/LoanDates.h"

#include <QTest>

#include <optional>

using namespace lw;

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);
const QLocale Sweden(QLocale::Swedish, QLocale::Sweden);
// Two-digit years are resolved against this day, so the rows for 46 and 99 hold for a today in
// 2026. Moving it to another year means working those rows out again.
const QDate Today(2026, 12, 20);

} // namespace

// Lets Qt Test carry the optional through addColumn and QFETCH, which need the type known to the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QDate>)

class TestLoanDates : public QObject {
    Q_OBJECT

private slots:
    void shortDateWritesTheYearInFourDigits_data();
    void shortDateWritesTheYearInFourDigits();
    void typedDatesAreReadUnderTheLocale_data();
    void typedDatesAreReadUnderTheLocale();
    void everyShortDateReadsBackAsTheSameDay_data();
    void everyShortDateReadsBackAsTheSameDay();
    void aBoxOfBlanksPassesTheDateTest();
    void aStoredDateShowsAsTheShortDateOfEveryLocale_data();
    void aStoredDateShowsAsTheShortDateOfEveryLocale();
    void aTypedDateIsStoredAsIso_data();
    void aTypedDateIsStoredAsIso();
    void loanPeriodIsTheNumberAtTheStartOfTheSetting_data();
    void loanPeriodIsTheNumberAtTheStartOfTheSetting();
};

// A locale's own short format may write two digits for the year, which would make 1999 and 2099
// look the same. The rows pin that the rest of the format stays the locale's: no leading zeros in
// en_US, two-digit day and month in de_DE, year first in sv_SE.
void TestLoanDates::shortDateWritesTheYearInFourDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("written");
    QTest::newRow("en_US") << UnitedStates << QDate(2026, 12, 20) << QStringLiteral("12/20/2026");
    QTest::newRow("en_US, no leading zeros") << UnitedStates << QDate(2027, 1, 5) << QStringLiteral("1/5/2027");
    QTest::newRow("en_US, last century") << UnitedStates << QDate(1999, 7, 4) << QStringLiteral("7/4/1999");
    QTest::newRow("de_DE") << Germany << QDate(2026, 12, 20) << QStringLiteral("20.12.2026");
    QTest::newRow("de_DE, leading zeros") << Germany << QDate(2027, 1, 5) << QStringLiteral("05.01.2027");
    QTest::newRow("sv_SE, four digits already") << Sweden << QDate(2026, 12, 20) << QStringLiteral("2026-12-20");
}

void TestLoanDates::shortDateWritesTheYearInFourDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, written);
    QCOMPARE(loans::shortDate(date, locale), written);
}

void TestLoanDates::typedDatesAreReadUnderTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QDate>>("read");
    const std::optional<QDate> none;
    const std::optional<QDate> christmasWeek = QDate(2026, 12, 20);

    QTest::newRow("en_US short, four-digit year") << UnitedStates << QStringLiteral("12/20/2026") << christmasWeek;
    QTest::newRow("en_US short, two-digit year is this century") << UnitedStates << QStringLiteral("12/20/26") << christmasWeek;
    // With today in 2026 the window ends at 2046. 2099 lies 73 years ahead, so 99 falls back to
    // 1999.
    QTest::newRow("en_US two-digit year far ahead is last century") << UnitedStates << QStringLiteral("1/5/99")
                                                                    << std::optional<QDate>(QDate(1999, 1, 5));
    // Exactly twenty years ahead still counts as this century, so 46 gives 2046. This row is the
    // upper edge of the window.
    QTest::newRow("en_US two-digit year up to twenty years ahead") << UnitedStates << QStringLiteral("1/5/46")
                                                                   << std::optional<QDate>(QDate(2046, 1, 5));
    QTest::newRow("en_US leading zeros and blanks around") << UnitedStates << QStringLiteral("  01/05/2027 ")
                                                           << std::optional<QDate>(QDate(2027, 1, 5));
    QTest::newRow("en_US dashes between the parts") << UnitedStates << QStringLiteral("12-20-2026") << christmasWeek;
    QTest::newRow("en_US long") << UnitedStates << QStringLiteral("Sunday, December 20, 2026") << christmasWeek;
    QTest::newRow("en_US month name first") << UnitedStates << QStringLiteral("December 20, 2026") << christmasWeek;
    QTest::newRow("en_US short month name, any case") << UnitedStates << QStringLiteral("20 DEC 2026") << christmasWeek;
    QTest::newRow("en_US ISO") << UnitedStates << QStringLiteral("2026-12-20") << christmasWeek;
    QTest::newRow("en_US month 13") << UnitedStates << QStringLiteral("13/20/2026") << none;
    QTest::newRow("en_US February 30") << UnitedStates << QStringLiteral("2/30/2026") << none;
    QTest::newRow("en_US February 29 of a leap year") << UnitedStates << QStringLiteral("2/29/2028")
                                                      << std::optional<QDate>(QDate(2028, 2, 29));
    // Read month first, 20 is no month, and the text is refused instead of being tried again with
    // day and month swapped.
    QTest::newRow("en_US day-first order") << UnitedStates << QStringLiteral("20/12/2026") << none;
    QTest::newRow("en_US no year") << UnitedStates << QStringLiteral("12/20") << none;
    QTest::newRow("en_US three-digit year") << UnitedStates << QStringLiteral("12/20/202") << none;
    QTest::newRow("en_US with a time") << UnitedStates << QStringLiteral("12/20/2026 10:30") << none;
    QTest::newRow("en_US words") << UnitedStates << QStringLiteral("next Tuesday") << none;
    QTest::newRow("en_US unknown month") << UnitedStates << QStringLiteral("Smarch 3, 2026") << none;
    QTest::newRow("en_US two month names") << UnitedStates << QStringLiteral("May June 3 2026") << none;
    // Too large even for a 64-bit integer, so it has to be refused and must not wrap round to some
    // other year.
    QTest::newRow("en_US huge number") << UnitedStates << QStringLiteral("12/20/99999999999999999999") << none;

    QTest::newRow("de_DE short, four-digit year") << Germany << QStringLiteral("20.12.2026") << christmasWeek;
    QTest::newRow("de_DE short, two-digit year") << Germany << QStringLiteral("20.12.26") << christmasWeek;
    QTest::newRow("de_DE without leading zeros") << Germany << QStringLiteral("5.1.2027") << std::optional<QDate>(QDate(2027, 1, 5));
    QTest::newRow("de_DE long") << Germany << QStringLiteral("Sonntag, 20. Dezember 2026") << christmasWeek;
    QTest::newRow("de_DE month name with umlaut") << Germany << QStringLiteral("3. März 2027")
                                                  << std::optional<QDate>(QDate(2027, 3, 3));
    QTest::newRow("de_DE short month name") << Germany << QStringLiteral("20. Dez. 2026") << christmasWeek;
    QTest::newRow("de_DE ISO") << Germany << QStringLiteral("2026-12-20") << christmasWeek;
    QTest::newRow("de_DE reads the US order as day first") << Germany << QStringLiteral("12/20/2026") << none;
    QTest::newRow("de_DE English month name") << Germany << QStringLiteral("December 20, 2026") << none;
}

void TestLoanDates::typedDatesAreReadUnderTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(std::optional<QDate>, read);
    QCOMPARE(loans::readDate(typed, locale, Today), read);
    // For these rows the date test passes exactly when a day was read. Blank text is where the two
    // differ, and aBoxOfBlanksPassesTheDateTest covers it.
    QCOMPARE(loans::passesDateTest(typed, locale, Today), read.has_value());
}

void TestLoanDates::everyShortDateReadsBackAsTheSameDay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << UnitedStates;
    QTest::newRow("de_DE") << Germany;
    QTest::newRow("sv_SE") << Sweden;
}

void TestLoanDates::everyShortDateReadsBackAsTheSameDay()
{
    QFETCH(QLocale, locale);
    // Steps of 13 days from 1900 to the end of 2199 try some 8,400 days in each locale. Days a
    // century apart would collide if the year were written in two digits, so this loop also guards
    // the four-digit form.
    for (QDate day(1900, 1, 1); day.year() < 2200; day = day.addDays(13)) {
        const QString written = loans::shortDate(day, locale);
        QCOMPARE(loans::readDate(written, locale, Today), std::optional<QDate>(day));
    }
}

void TestLoanDates::aBoxOfBlanksPassesTheDateTest()
{
    for (const QString &blanks : {QString(), QStringLiteral(" "), QStringLiteral("    ")}) {
        // An empty box is allowed, yet it yields no day, so passing the date test does not mean
        // that readDate returns a value.
        QVERIFY(loans::passesDateTest(blanks, UnitedStates, Today));
        QCOMPARE(loans::readDate(blanks, UnitedStates, Today), std::nullopt);
    }
}

void TestLoanDates::aStoredDateShowsAsTheShortDateOfEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
    // A title lent under en_US reads back as the same day under the others.
    QTest::newRow("en_US") << UnitedStates << "2026-03-04" << "3/4/2026";
    QTest::newRow("de_DE") << Germany << "2026-03-04" << "04.03.2026";
    QTest::newRow("en_GB") << britain << "2026-03-04" << "04/03/2026";
    QTest::newRow("blank") << britain << "" << "";
    QTest::newRow("a date the upgrade left, as it is") << britain << "10/11/2026" << "10/11/2026";
}

void TestLoanDates::aStoredDateShowsAsTheShortDateOfEveryLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(loans::shownDate(stored, locale), shown);
    // The empty check has to come first, as at(4) needs at least five characters. A dash there
    // marks ISO text, which must survive the way back. 10/11/2026 has a 1 at that place and is
    // left out, since typing it under en_GB would store 2026-11-10 and not the same text.
    if (!stored.isEmpty() && stored.at(4) == QLatin1Char('-'))
        QCOMPARE(loans::storedDate(shown, locale, Today), QVariant(stored));
}

void TestLoanDates::aTypedDateIsStoredAsIso_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("en_US short") << UnitedStates << "12/20/26" << QVariant(QStringLiteral("2026-12-20"));
    QTest::newRow("de_DE short") << Germany << "20.12.2026" << QVariant(QStringLiteral("2026-12-20"));
    QTest::newRow("month name") << UnitedStates << "Dec 20, 2026" << QVariant(QStringLiteral("2026-12-20"));
    QTest::newRow("blanks store nothing") << UnitedStates << "  " << QVariant();
    // storedDate does not refuse what it cannot read but returns the typed text. Rejecting such
    // text is the part of passesDateTest.
    QTest::newRow("no date is kept as typed") << UnitedStates << "soon" << QVariant(QStringLiteral("soon"));
}

void TestLoanDates::aTypedDateIsStoredAsIso()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QCOMPARE(loans::storedDate(typed, locale, Today), stored);
}

void TestLoanDates::loanPeriodIsTheNumberAtTheStartOfTheSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("days");
    QTest::newRow("digits") << QStringLiteral("14") << 14;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blanks before the number") << QStringLiteral("  7") << 7;
    QTest::newRow("text after the number") << QStringLiteral("21 days") << 21;
    QTest::newRow("no number at the start") << QStringLiteral("two weeks") << 0;
    // Halves go up: 2.5 gives 3, where rounding to the nearest even number would give 2.
    QTest::newRow("a fraction rounds up from a half") << QStringLiteral("2.5") << 3;
    QTest::newRow("a fraction rounds down below a half") << QStringLiteral("2.4") << 2;
    QTest::newRow("a point and no digits before it") << QStringLiteral(".6") << 1;
    QTest::newRow("a sign is part of the number") << QStringLiteral("-5") << -5;
    QTest::newRow("the largest 16-bit count") << QStringLiteral("32767") << 32767;
    // Numbers out of range stop at the ends of a signed 16-bit integer, 32767 and -32768, and do
    // not wrap: 99999 cut to 16 bits would be -31073.
    QTest::newRow("above 16 bits is capped") << QStringLiteral("99999") << 32767;
    QTest::newRow("far below is capped") << QStringLiteral("-99999") << -32768;
}

void TestLoanDates::loanPeriodIsTheNumberAtTheStartOfTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(int, days);
    QCOMPARE(int(loans::loanPeriodDays(setting)), days);
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include must stay
// below the class, because Q_OBJECT in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestLoanDates)
#include "tst_loandates.moc"
