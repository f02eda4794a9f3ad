#pragma once

#include "store/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace lw::store {

// One column a write changes: what the user was shown, and what is to be stored instead.
struct ColumnChange {
    QString column;
    QVariant shown;
    QVariant wanted;
};

enum class WriteOutcome {
    Stored,
    // Another desk, window or program changed one of these columns since the row was shown.
    ChangedElsewhere,
    // The row is no longer on file.
    Gone,
};

// Writes only the given columns of one row, and only if each of them still holds what was
// shown: a save never undoes what someone else stored meanwhile in a column this save did not
// touch, and never overwrites one it did touch without the user having seen it. Columns other
// writers changed are left as they are and do not stop the write. A refusal of the store itself
// throws StoreError with the sentence for the values tried.
WriteOutcome updateIfUnchanged(const Connection &connection, const QString &table, const QString &keyColumn,
                               qint64 key, const QVector<ColumnChange> &changes);

// Adds a row and returns the key the store gave it. The key is never chosen by the program: two
// desks adding at once each get a number of their own.
qint64 insertRow(const Connection &connection, const QString &table, const QString &keyColumn, const QVariantMap &values);

// The sentence for a write refused because the row changed or went since it was shown.
QString changedElsewhereSentence(const QString &table, WriteOutcome outcome);

// The refusal of a save that waited its whole lock timeout for a row another desk holds.
QString heldElsewhereSentence(const QString &table);

} // namespace lw::store
