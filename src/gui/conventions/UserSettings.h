#pragma once

class QSettings;

namespace lw {

// Writes what was set to the settings file and leaves the file readable by the user alone,
// whatever an earlier program or version left: it names libraries and where windows stand.
void saveSettingsPrivately(QSettings &settings);

} // namespace lw
