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
    StoreError(int code, int extendedCode, QString sentence, QString engineText);

    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }
    const QString &sentence() const { return sentence_; }
    const QString &engineText() const { return engineText_; }

private:
    int code_;
    int extendedCode_;
    QString sentence_;
    QString engineText_;
};

// Turns the engine's answer into the sentence a user can act on. `written` holds the values
// of the row being stored, by column name, so a width refusal can give the length tried.
QString describeFailure(int extendedCode, const QString &engineText, const QVariantMap &written = {});

// Throws StoreError for the connection's latest failure.
[[noreturn]] void throwFailure(sqlite3 *db, int code, const QVariantMap &written = {});

} // namespace lw::store
