#pragma once

#include "store/Sqlite.h"
#include "support/ScriptedMessages.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace lw::faults {

// The figures a fault test gathers: what it injected, what the program came through, and what
// it cost. Each test executable writes its own file; the summary test adds them up.
class Figures {
public:
    static Figures &instance();

    void injected(const QString &kind) { add(QStringLiteral("faults injected: ") + kind); }
    void survived(const QString &kind) { add(QStringLiteral("faults survived: ") + kind); }
    void badFileTried() { add(QStringLiteral("bad files tried")); }
    void badInputTried() { add(QStringLiteral("bad inputs tried")); }
    void integrityFailure() { add(QStringLiteral("integrity failures")); }
    void saveLost() { add(QStringLiteral("saves lost")); }
    void rawEngineMessage() { add(QStringLiteral("raw engine messages shown")); }

    // Writes this executable's figures beside the others'.
    void save() const;
    // Every file written so far, added up, by figure.
    static QMap<QString, qint64> gathered();

    static QStringList costs();

private:
    void add(const QString &figure, qint64 count = 1) { figures_[figure] += count; }
    QMap<QString, qint64> figures_;
};

// A message that passes the engine's own words on instead of a sentence for the user.
bool isRawEngineText(const QString &text);
// Counts the raw messages among those shown, into the figures as well.
int rawEngineMessages(const test::ScriptedMessages &messages);

// "ok", or the engine's list of problems, counted as integrity failures.
QString integrityOf(const store::SqliteConnection &connection);

// Every table's definition and rows, for telling whether anything at all was written.
QStringList storeContent(const store::SqliteConnection &connection);
// The definitions alone, and the rows each table holds, for telling that no SQL text changed.
QStringList schemaOf(const store::SqliteConnection &connection);
QMap<QString, qint64> rowCounts(const store::SqliteConnection &connection);

} // namespace lw::faults
