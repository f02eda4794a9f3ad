#pragma once

#include <QString>

#include <cstddef>
#include <functional>

namespace lw::loans {

// A message box holds only so many lines of a list; the rest are counted.
inline constexpr size_t ListedAtMost = 20;

// A notice of a list: its heading, then one line for each of the first ListedAtMost of `count`
// items and how many more there are. Empty when the list is.
QString listedNotice(const QString &heading, size_t count, const std::function<QString(size_t item)> &line);

} // namespace lw::loans
