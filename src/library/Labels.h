#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

// Which titles get a barcode label and which people a borrower's card, and the code each one
// carries. The codes are what the desk's scan reads back, so they are made here, once.
namespace lw::labels {

enum class Subject { Titles, People };

enum class Rows {
    OfCategory,  // the titles of one category
    AddedSince,  // the titles added on a day or after it
    NumberRange, // the titles or people numbered from first to last, both included
    Every,
};

// The last number of a range that runs to the newest row.
inline constexpr qint64 OpenEnd = 0;

struct Choice {
    Subject subject = Subject::Titles;
    Rows rows = Rows::Every;
    qint64 category = 0; // CatNumb, for OfCategory
    QDate since{};       // for AddedSince
    qint64 first = 0;
    qint64 last = OpenEnd;
};

// What one label or card shows besides the company: a title's name and category, or a person's
// name (and no category).
struct Labelled {
    qint64 number = 0;
    QString code;
    QString name;
    QString category;
};

// The code a row's label carries: its own code when it has one (without blanks), else T or P
// and its number.
QString titleCode(qint64 titId, const QString &barcode);
QString personCode(qint64 peoId, const QString &cardCode);

// The two boxes of a range of numbers as typed, From and To; a blank To is OpenEnd. On a
// refusal (one sentence naming the box and the limit) the numbers are 0.
struct RangeReading {
    enum Box { None, From, To };
    qint64 first = 0;
    qint64 last = 0;
    QString refusal;
    Box refusedBox = None;
};
RangeReading readRange(const QString &first, const QString &last);

// The box of the day the titles were added since, as typed in the user's date forms
// (loans::readDate); on a refusal (one sentence naming the day asked for) the day is null.
struct SinceReading {
    QDate day;
    QString refusal;
};
SinceReading readSince(const QString &typed, const QLocale &locale, QDate today);

// The rows of the choice, in the order of their numbers, which is the order they were added in.
std::vector<Labelled> labelled(const store::Connection &connection, const Choice &choice);

} // namespace lw::labels
