#include "library/Codes.h"

namespace lw::codes {

namespace {
// A space and a tab, as in the indexes of resources/migrations/012.sql.
const QString Blanks = QStringLiteral(" \t");
} // namespace

QVariant storedCode(const QString &typed)
{
    const QString code = typed.trimmed();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

QString withoutBlanks(const QString &code)
{
    qsizetype first = 0;
    qsizetype end = code.size();
    while (first < end && Blanks.contains(code.at(first)))
        ++first;
    while (end > first && Blanks.contains(code.at(end - 1)))
        --end;
    return code.mid(first, end - first);
}

QString withoutBlanksSql(const QString &column)
{
    return QStringLiteral("trim(%1, '%2')").arg(column, Blanks);
}

} // namespace lw::codes
