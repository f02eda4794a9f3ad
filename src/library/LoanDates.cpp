/*
 * Turns typed text into dates, and dates into stored ISO text or the locale's short form. Typed
 * text is cut into runs of digits and letters; words are matched against the locale's month and
 * weekday names, numbers are given their parts by the locale's order, and QDate has the last word
 * on whether the day exists. The locale and today's date come in as arguments, while two
 * per-thread caches remember what was written for the last locale used. The loan period is read
 * separately, digit by digit.
 */
#include "library/LoanDates.h"

#include "store/StoredDates.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lw::loans {

namespace {

// Narrower than QChar::isDigit, which also accepts digits of other scripts; those are no letters
// either, so tokensOf refuses a text that holds one.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What may stand between the parts of a typed date.
bool isDateSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

struct Token {
    bool number;
    QString text;
};

// The numbers and words of a typed date, or nothing when it holds anything else.
std::optional<QList<Token>> tokensOf(const QString &text)
{
    QList<Token> tokens;
    Token current{false, {}};
    // Does nothing on an empty token, so several separators in a row, as in "Dec 20, 2026", yield
    // no empty parts.
    const auto finish = [&] {
        if (!current.text.isEmpty())
            tokens.append(current);
        current.text.clear();
    };
    for (const QChar c : text) {
        if (isDateSeparator(c)) {
            finish();
            continue;
        }
        const bool digit = isAsciiDigit(c);
        if (!digit && !c.isLetter())
            return std::nullopt;
        // A change between digits and letters ends a token even without a separator: "20Dec2026"
        // gives 20, Dec and 2026.
        if (digit != current.number)
            finish();
        current.number = digit;
        current.text.append(c);
    }
    finish();
    return tokens;
}

// Some locales end short names with a dot. In typed text a dot is a separator and never reaches
// the word, so it must come off the name before comparing.
bool sameName(const QString &word, QString name)
{
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return !name.isEmpty() && word.compare(name, Qt::CaseInsensitive) == 0;
}

// 1 to 12 for a month name of the locale, long or short; 0 otherwise.
int monthNamed(const QString &word, const QLocale &locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (sameName(word, locale.monthName(month, form)) || sameName(word, locale.standaloneMonthName(month, form)))
                return month;
        }
    }
    return 0;
}

bool isDayName(const QString &word, const QLocale &locale)
{
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (sameName(word, locale.dayName(day, form)) || sameName(word, locale.standaloneDayName(day, form)))
                return true;
        }
    }
    return false;
}

// The order in which the locale's short pattern writes day, month and year, as the letters d, M, y.
QString partOrder(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString order;
    // Quoted text in a pattern is literal, so its letters must not count as parts. Repeated
    // letters count once: "M/d/yy" gives "Mdy".
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !order.contains(c))
            order.append(c);
    }
    // The fallback guarantees all three letters, so readDate can use the positions as indexes into
    // its numbers.
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// The result lies from 79 years before this year to 20 after it. In 2026, 46 stays 2046, while 47
// becomes 2047, is too far ahead and ends as 1947. The second branch matters late in a century: in
// 2090, 05 first gives 2005 and ends as 2105.
int widenedYear(int twoDigits, int thisYear)
{
    int year = thisYear - thisYear % 100 + twoDigits;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    return year;
}

// Three digits, or more than four, are refused rather than guessed at.
std::optional<int> yearOf(const QString &digits, QDate today)
{
    if (digits.size() <= 2)
        return widenedYear(digits.toInt(), today.year());
    if (digits.size() == 4)
        return digits.toInt();
    return std::nullopt;
}

// A missing year passes through as no date, so callers need not check yearOf's result. QDate
// rejects days that do not exist, such as 30 February.
std::optional<QDate> dateOf(std::optional<int> year, int month, const QString &day)
{
    if (!year || day.size() > 2)
        return std::nullopt;
    const QDate date(*year, month, day.toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

QString shortDatePattern(const QLocale &locale)
{
    // Asked for every date a list or a printout shows; the locale's pattern is made once.
    thread_local QLocale madeFor(QLocale::C);
    thread_local QString pattern;
    // The empty pattern forces the first build on each thread, even when the locale asked for
    // equals the initial C locale.
    if (pattern.isEmpty() || madeFor != locale) {
        madeFor = locale;
        pattern = store::withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    }
    return pattern;
}

QString shortDate(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDatePattern(locale));
}

std::optional<QDate> readDate(const QString &text, const QLocale &locale, QDate today)
{
    const auto tokens = tokensOf(text);
    if (!tokens)
        return std::nullopt;
    QStringList numbers;
    int month = 0;
    // A word is tried as a month first. Once a month is found, a further word passes only as a
    // weekday name, so naming two different months normally makes the text unreadable.
    for (const Token &token : *tokens) {
        if (token.number) {
            numbers.append(token.text);
        } else if (const int named = monthNamed(token.text, locale); named != 0 && month == 0) {
            month = named;
        } else if (!isDayName(token.text, locale)) {
            return std::nullopt;
        }
    }

    if (month != 0) {
        if (numbers.size() != 2)
            return std::nullopt;
        const QString order = partOrder(locale);
        // A four-digit number is the year wherever it stands; only when neither number has four
        // digits does the locale's order decide. "Dec 20, 2026" has 2026 second, so 20 is the day.
        const bool yearFirst = numbers.at(0).size() == 4
            || (numbers.at(1).size() != 4 && order.indexOf(QLatin1Char('y')) < order.indexOf(QLatin1Char('d')));
        const QString &year = numbers.at(yearFirst ? 0 : 1);
        const QString &day = numbers.at(yearFirst ? 1 : 0);
        return dateOf(yearOf(year, today), month, day);
    }

    if (numbers.size() != 3)
        return std::nullopt;
    // Leading with four digits overrides the locale, which is how 2026-12-20 reads the same
    // everywhere.
    const QString order = numbers.at(0).size() == 4 ? QStringLiteral("yMd") : partOrder(locale);
    const QString &monthDigits = numbers.at(order.indexOf(QLatin1Char('M')));
    if (monthDigits.size() > 2)
        return std::nullopt;
    return dateOf(yearOf(numbers.at(order.indexOf(QLatin1Char('y'))), today), monthDigits.toInt(),
                  numbers.at(order.indexOf(QLatin1Char('d'))));
}

bool passesDateTest(const QString &text, const QLocale &locale, QDate today)
{
    // readDate finds no date in blanks, so an empty box has to be let through here.
    return text.trimmed().isEmpty() || readDate(text, locale, today).has_value();
}

QString shownDate(const QString &stored, const QLocale &locale)
{
    // The dates of a list fall on a few hundred days; each is written once per locale. The
    // calendar's own writing of a date costs more than the rest of a printed line.
    // Most titles are in, with no date at all.
    if (stored.isEmpty())
        return stored;
    thread_local QLocale madeFor(QLocale::C);
    thread_local QHash<QString, QString> written;
    // Entries written for another locale would be wrong, and the size limit keeps a long-running
    // thread from collecting texts without end.
    if (madeFor != locale || written.size() > 4096) {
        madeFor = locale;
        written.clear();
    }
    if (const auto known = written.constFind(stored); known != written.cend())
        return *known;
    const auto date = store::isoDateOf(stored);
    const QString shown = date ? shortDate(*date, locale) : stored;
    // Text that is no ISO date is remembered too, under itself, so it is not parsed again.
    written.insert(stored, shown);
    return shown;
}

QVariant storedDate(const QString &typed, const QLocale &locale, QDate today)
{
    if (typed.trimmed().isEmpty())
        return {};
    const auto date = readDate(typed, locale, today);
    // With a day-first locale in 2026, "20/12/26" is stored as 2026-12-20.
    return date ? QVariant(store::isoDate(*date)) : QVariant(typed);
}

// Reading stops at the first character that does not fit, and the rest is ignored: "14 days" gives
// 14, ".5" gives 1, and "about 14" gives 0.
qint16 loanPeriodDays(const QString &setting)
{
    qsizetype i = 0;
    while (i < setting.size() && setting.at(i).isSpace())
        ++i;
    double sign = 1;
    // One sign at most is consumed; a second one leaves no digit to read, so the result is 0.
    if (i < setting.size() && (setting.at(i) == QLatin1Char('-') || setting.at(i) == QLatin1Char('+')))
        sign = setting.at(i++) == QLatin1Char('-') ? -1 : 1;
    double value = 0;
    bool anyDigit = false;
    for (; i < setting.size() && isAsciiDigit(setting.at(i)); ++i) {
        value = value * 10 + setting.at(i).digitValue();
        anyDigit = true;
    }
    if (i < setting.size() && setting.at(i) == QLatin1Char('.')) {
        double place = 0.1;
        for (++i; i < setting.size() && isAsciiDigit(setting.at(i)); ++i, place /= 10) {
            value += setting.at(i).digitValue() * place;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    // std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const double rounded = std::round(sign * value);
    // Clamping must come before the cast, since converting a double outside the target's range is
    // undefined. "40000" gives 32767.
    return qint16(std::clamp(rounded, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

} // namespace lw::loans
