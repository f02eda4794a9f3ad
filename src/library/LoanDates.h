#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// The dates of a loan as the titles window writes and reads them. Nothing here touches a widget,
// the clock or the default locale: the window passes the locale and today's date in.
namespace lw::loans {

// The locale's short date pattern with the year always written in four digits: a two-digit year
// could not be read back unambiguously ("12/20/26" would come back as 1926).
QString shortDatePattern(const QLocale &locale);
QString shortDate(QDate date, const QLocale &locale);

// Reads what a user may type as a date: the locale's short pattern with a two- or four-digit
// year (any of / - . or blanks between the parts), its long pattern, ISO yyyy-MM-dd, and the
// day with a month name of the locale ("20 December 2026", "Dec 20, 2026"); a weekday name may
// stand in front. A two-digit year is taken within the century around `today`: up to twenty
// years ahead of it, otherwise in the eighty years before.
std::optional<QDate> readDate(const QString &text, const QLocale &locale, QDate today);

// The test of a date box as it is left: blanks only, or a readable date.
bool passesDateTest(const QString &text, const QLocale &locale, QDate today);

// A stored date as its box shows it: an ISO date in the short date format; any other text
// (blanks, or a date the upgrade could not read for certain) as it is, for the user to correct.
QString shownDate(const QString &stored, const QLocale &locale);
// What a date box typed into stores: the ISO date of what it reads, nothing for blanks, and
// the text as it stands when it reads as no date (the box's test refuses that as it is left).
QVariant storedDate(const QString &typed, const QLocale &locale, QDate today);

// The loan period held in the settings row as a number of days: the number at the start of the
// text (blanks before it and a sign allowed), taken to the nearest whole number, 0 when the text
// does not start with one, and kept within what a 16-bit count can hold.
qint16 loanPeriodDays(const QString &setting);

} // namespace lw::loans
