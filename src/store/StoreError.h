#pragma once

#include <QString>
#include <QVariantMap>

#include <sqlite3.h>

#include <stdexcept>

namespace lw::store {

// A refusal or failure of the store, carrying the sentence the user is shown. The engine's
// codes stay with it so that callers (and tests) can tell a clash from a full disk.
class StoreError : public std::runtime_error {
public:
    StoreError(int code, int extendedCode, QString sentence, QString engineText, int systemError = 0);

    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }
    const QString &sentence() const { return sentence_; }
    const QString &engineText() const { return engineText_; }
    // The operating system's errno behind an I/O failure, 0 when there was none.
    int systemError() const { return systemError_; }

private:
    int code_;
    int extendedCode_;
    QString sentence_;
    QString engineText_;
    int systemError_;
};

// Turns the engine's answer into the sentence a user can act on. `written` holds the values
// of the row being stored, by column name, so a width refusal can give the length tried; the
// system's errno tells a full disk or a file made read-only from other I/O failures.
QString describeFailure(int extendedCode, const QString &engineText, const QVariantMap &written = {},
                        int systemError = 0);

// The refusal of a text with control characters in the column.
QString controlCharactersSentence(const QString &table, const QString &column, const QString &value);

// Throws StoreError for the connection's latest failure.
[[noreturn]] void throwFailure(sqlite3 *db, int code, const QVariantMap &written = {});

} // namespace lw::store
