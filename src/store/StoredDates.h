#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// Dates as the store keeps them: ISO yyyy-MM-dd text, which reads the same under every locale
// and sorts as the days follow each other. Files of data version 1 held whatever short date the
// locale wrote that day; readStoredDate tells how far such a text can be trusted.
namespace lw::store {

QString isoDate(QDate date);
// The day of a stored ISO date; nothing for any other text.
std::optional<QDate> isoDateOf(const QString &text);

// A date pattern with its year written in four digits: "M/d/yy" becomes "M/d/yyyy".
QString withFourDigitYear(const QString &pattern);

struct StoredDateReading {
    enum class Kind {
        Blank, // nothing but blanks: no date
        Read, // exactly one day fits
        Unreadable, // no form this program has written fits
        Ambiguous, // forms fit that give different days
    };
    Kind kind;
    QDate date; // when Read
};

// Reads a text in every form this program has ever written a date in: the locale's short form
// (with a two- or a four-digit year) and long form, M/d/yyyy, d/M/yyyy when the day is over 12,
// and ISO. A form fits only when it writes the day back as exactly that text, so "03/04/2026"
// is never taken for M/d/yyyy, which would have written "3/4/2026". A two-digit year is placed
// within the century around `today`: up to twenty years ahead, otherwise in the eighty before.
StoredDateReading readStoredDate(const QString &text, const QLocale &locale, QDate today);

} // namespace lw::store
