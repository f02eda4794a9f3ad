#pragma once

#include "store/Connection.h"

#include <QString>

// What a scanned or typed code stands for at the desk.
namespace lw::scan {

enum class Found {
    Nothing,
    Title,
    Person,
    Both, // the barcode of a title and the card code of a person at once
    // The code of two titles, or of two people, once the blanks around it are dropped: another
    // tool stored it a second time with blanks, and neither may be taken for the other.
    TwoTitles,
    TwoPeople,
};

struct Target {
    Found found = Found::Nothing;
    qint64 titId = 0;
    qint64 peoId = 0;
    QString titleName;
    QString personName;
    QString secondName; // the second title or person of TwoTitles or TwoPeople
};

// In this order: a title's Barcode, a person's CardCode (a code that is both is Both; one on two
// titles or two people is TwoTitles or TwoPeople), each compared exactly; T and a title's number;
// P and a person's number; a bare number is the person of that number while no borrower is
// chosen, the title of that number once one is. Blanks around the code do not count, neither
// around the scanned one nor around one stored.
Target resolve(const store::Connection &connection, const QString &scanned, bool borrowerChosen);

// The code printed for a row that has none of its own: T or P and its number.
QString titleCode(qint64 titId);
QString personCode(qint64 peoId);

} // namespace lw::scan
