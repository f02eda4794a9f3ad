#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace lw::faults {

// The title a saver writes for a key in a given version: every column it fills carries the key
// and the version, so a row can be told to be whole (all of one save) or torn.
QVariantMap savedTitle(qint64 key, int version);

struct SavedVersion {
    qint64 key;
    int version;
};
// The key and version a title's name was saved with.
std::optional<SavedVersion> versionNamed(const QString &titleName);
// The key and version a whole row was saved with; nothing when its columns disagree.
std::optional<SavedVersion> wholeTitle(const QVariantMap &row);

inline const QString SaverCategory = QStringLiteral("Crash");

} // namespace lw::faults
