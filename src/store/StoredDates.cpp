/*
 * Writes days as ISO text, reads that text back, and works out which day an older, locale-written
 * text means. readStoredDate tries the text against a series of patterns, each helper parsing it
 * and demanding that the result print back identically, and gathers the distinct days found. The
 * number of days, not of matching patterns, decides the outcome. Nothing is kept between calls;
 * the locale and today's date come from the caller.
 */
#include "store/StoredDates.h"

#include <QList>

#include <algorithm>

namespace lw::store {

namespace {

const QString IsoPattern = QStringLiteral("yyyy-MM-dd");

// The pattern's year is written in two digits.
bool hasShortYear(const QString &pattern)
{
    return pattern.contains(QLatin1String("yy")) && !pattern.contains(QLatin1String("yyy"));
}

// The window runs from 79 years back to 20 ahead. With today in 2026, 46 stays 2046 while 47
// becomes 2047 and drops to 1947. The upward step matters late in a century: in 2085, 05 gives
// 2005 and moves to 2105.
QDate inCenturyAround(QDate date, QDate today)
{
    const int twoDigits = date.year() % 100;
    int year = today.year() - today.year() % 100 + twoDigits;
    if (year > today.year() + 20)
        year -= 100;
    else if (year <= today.year() - 80)
        year += 100;
    return QDate(year, date.month(), date.day());
}

std::optional<QDate> fitsLocaleForm(const QString &text, const QString &pattern, const QLocale &locale, QDate today)
{
    QDate date = locale.toDate(text, pattern);
    if (!date.isValid() || locale.toString(date, pattern) != text)
        return std::nullopt;
    if (hasShortYear(pattern))
        date = inCenturyAround(date, today);
    // Checked again because the century may have moved: 29 February 2000 has no counterpart in
    // 2100.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> fitsFixedForm(const QString &text, const QString &pattern)
{
    const QDate date = QDate::fromString(text, pattern);
    if (!date.isValid() || date.toString(pattern) != text)
        return std::nullopt;
    return date;
}

} // namespace

// An invalid date gives an empty text.
QString isoDate(QDate date)
{
    return date.toString(IsoPattern);
}

std::optional<QDate> isoDateOf(const QString &text)
{
    // Read by hand: every list and printout shows its dates through here, and the general parser
    // of patterns costs many times the rest of a row. Exactly yyyy-MM-dd, as the pattern reads it.
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return std::nullopt;
    // Gives -1 at the first character that is not an ASCII digit, so signs and other scripts'
    // digits are refused.
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    // Digits alone do not make a day: 2026-02-30 gets this far and is refused as invalid.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString withFourDigitYear(const QString &pattern)
{
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        // A doubled apostrophe flips the state twice and so leaves it unchanged.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            widened.append(c);
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < pattern.size() && pattern.at(i + run) == QLatin1Char('y'))
            ++run;
        widened.append(QString(std::max<qsizetype>(run, 4), QLatin1Char('y')));
        i += run;
    }
    return widened;
}

StoredDateReading readStoredDate(const QString &stored, const QLocale &locale, QDate today)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return {StoredDateReading::Kind::Blank, {}};

    QList<QDate> fits;
    // Several patterns often give the same day; counting it once keeps that from looking
    // ambiguous.
    const auto consider = [&](std::optional<QDate> date) {
        if (date && !fits.contains(*date))
            fits.append(*date);
    };
    const QString shortPattern = locale.dateFormat(QLocale::ShortFormat);
    consider(fitsLocaleForm(text, shortPattern, locale, today));
    consider(fitsLocaleForm(text, withFourDigitYear(shortPattern), locale, today));
    consider(fitsLocaleForm(text, locale.dateFormat(QLocale::LongFormat), locale, today));
    consider(fitsFixedForm(text, QStringLiteral("M/d/yyyy")));
    // A smaller day could equally be a month. Where the locale itself writes d/M/yyyy, "3/4/2026"
    // already yields both 3 April and 4 March, and ends as Ambiguous.
    if (const auto dayFirst = fitsFixedForm(text, QStringLiteral("d/M/yyyy")); dayFirst && dayFirst->day() > 12)
        consider(dayFirst);
    consider(fitsFixedForm(text, IsoPattern));

    if (fits.isEmpty())
        return {StoredDateReading::Kind::Unreadable, {}};
    if (fits.size() > 1)
        return {StoredDateReading::Kind::Ambiguous, {}};
    return {StoredDateReading::Kind::Read, fits.front()};
}

} // namespace lw::store
