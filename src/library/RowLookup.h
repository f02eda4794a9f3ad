#pragma once

#include <QString>
#include <QVariantList>

namespace lw {

// A row to find in a list: a condition of the program's own, and the values bound to its
// placeholders in turn (whatever a user typed is one of the values, never part of the condition).
struct RowLookup {
    QString condition;
    QVariantList values;
};

} // namespace lw
