/*
 * Keeps a message box readable however long the list is, asking the caller's function only for the
 * lines that will be shown, by index from 0.
 */
#include "library/ListedNotice.h"

#include <QCoreApplication>
#include <QStringList>

namespace lw::loans {

QString listedNotice(const QString &heading, size_t count, const std::function<QString(size_t item)> &line)
{
    if (count == 0)
        return {};
    QStringList lines;
    for (size_t item = 0; item < count && item < ListedAtMost; ++item)
        lines.append(line(item));
    if (count > ListedAtMost)
        lines.append(QCoreApplication::translate("lw::loans", "and %1 more.").arg(count - ListedAtMost));
    // The heading is joined on directly, so it has to bring its own line break.
    return heading + lines.join(QLatin1Char('\n'));
}

} // namespace lw::loans
