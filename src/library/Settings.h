#pragma once

#include "store/Connection.h"
#include "store/RecordSource.h"

#include <QString>

#include <array>

namespace lw::settings {

// The settings row: the labels of the user fields, the loan period and the company. A library
// without the row reads as one whose labels are stored empty.
struct Settings {
    std::array<QString, 4> personLabels; // L1 to L4
    std::array<QString, 3> titleLabels;  // L5 to L7
    qint16 loanDays = 0;
    QString companyName;
    std::array<QString, 3> address;
};

Settings read(const store::Connection &connection);

// The settings row as it is stored, for what reads or edits it whole.
store::RecordSource row();

} // namespace lw::settings
