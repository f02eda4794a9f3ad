#pragma once

#include <QString>
#include <QVariantMap>

#include <stdexcept>

struct sqlite3;

namespace lw::store {

// What went wrong, in words of neither engine: the server's states and the file's codes map to
// the same kinds, so a caller tells a clash from a lost server alike on both.
enum class FailureKind {
    Clash,          // the same key or name is already stored
    Missing,        // a file, a table or a linked row that is not there
    TooWide,        // a value breaks a width or form rule
    Busy,           // another desk or program holds what is needed, or it took too long
    Full,           // no room left on the disk or the server
    ReadOnly,       // the file or the desk's role may not be written
    ConnectionLost, // the server dropped the connection
    Schema,         // the tables are not the library's, or damaged
    Misuse,         // the program asked something it should not
    Other,
};

// A refusal or failure of the store, carrying the sentence the user is shown. The engine's
// codes stay with it so that callers (and tests) can tell a clash from a full disk.
class StoreError : public std::runtime_error {
public:
    StoreError(int code, int extendedCode, QString sentence, QString engineText, int systemError = 0);
    // A kind the code alone cannot tell (a server's lost connection).
    StoreError(FailureKind kind, int code, QString sentence, QString engineText);

    FailureKind kind() const { return kind_; }
    // The row's own values broke a rule of the store (a clash, a missing link, a width or form
    // rule), as against the disk, the file or the server failing.
    bool refusesValues() const;
    // Another desk or program held the row for longer than this one waits for it.
    bool heldTooLong() const;
    // The same failure told in another sentence.
    StoreError toldAs(QString sentence) const;
    // The same failure, its sentence told with the values of the row being stored (by column
    // name), so that it can name what was typed and how long it was.
    StoreError toldWith(const QVariantMap &written) const;

    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }
    const QString &sentence() const { return sentence_; }
    const QString &engineText() const { return engineText_; }
    // The operating system's errno behind an I/O failure, 0 when there was none.
    int systemError() const { return systemError_; }

private:
    FailureKind kind_;
    int code_;
    int extendedCode_;
    QString sentence_;
    QString engineText_;
    int systemError_;
};

// The kind of an engine's extended code.
FailureKind kindOf(int extendedCode);

// The refusal of work that the desk's login may not do, told in the sentence given.
StoreError roleRefusal(const QString &sentence);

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
