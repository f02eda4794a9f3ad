#pragma once

#include <QString>

namespace lw::bench {

inline constexpr int GeneratedCategoryCount = 50;

// The category that holds a tenth of the titles, so that renaming it carries through to many rows.
inline constexpr char BusiestCategory[] = "Reference";
// An ordinary category, with about a fiftieth of the titles.
inline constexpr char SampleCategory[] = "Maps";

struct GeneratedLibrary {
    int titles = 0;
    int titlesOut = 0;
    int people = 0;
};

// Writes a new database with `titleCount` titles spread over fifty categories and a tenth as
// many people; every third title is out. Names mix letter case and accents. The same count
// always gives the same rows. Refuses (StoreError) to write over an existing file.
GeneratedLibrary generateLibrary(const QString &path, int titleCount);

} // namespace lw::bench
