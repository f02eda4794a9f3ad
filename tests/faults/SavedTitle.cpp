/*
 * Builds the contents of a title row from a key and a version, and recognises such a row again.
 * The same pair gives the same values each time, so wholeTitle() can read the pair from the row's
 * name, rebuild the row and compare.
 */
#include "SavedTitle.h"

#include <QRegularExpression>

namespace lw::faults {

namespace {

QString filled(qint64 key, int version, QChar column, int width)
{
    // Key 12, version 3 and column 'a' give "a12.3;", which fills a width of 60 with ten copies.
    // Repeating `width` times is more than enough, and left() cuts the rest.
    return QStringLiteral("%1%2.%3;").arg(column).arg(key).arg(version).repeated(width).left(width);
}

} // namespace

QVariantMap savedTitle(qint64 key, int version)
{
    return {
        {QStringLiteral("CatDesc"), SaverCategory},
        {QStringLiteral("TitleName"), QStringLiteral("Title %1 v%2").arg(key).arg(version)},
        {QStringLiteral("TitleCost"), QString::number(version)},
        {QStringLiteral("T1"), filled(key, version, u'a', 60)},
        {QStringLiteral("T2"), filled(key, version, u'b', 60)},
        {QStringLiteral("T3"), filled(key, version, u'c', 60)},
        {QStringLiteral("Status"), QStringLiteral("In")},
    };
}

std::optional<SavedVersion> versionNamed(const QString &titleName)
{
    static const QRegularExpression name(QStringLiteral("^Title (\\d+) v(\\d+)$"));
    const auto match = name.match(titleName);
    if (!match.hasMatch())
        return std::nullopt;
    return SavedVersion{match.captured(1).toLongLong(), match.captured(2).toInt()};
}

std::optional<SavedVersion> wholeTitle(const QVariantMap &row)
{
    const std::optional<SavedVersion> named = versionNamed(row.value(QStringLiteral("TitleName")).toString());
    if (!named)
        return std::nullopt;
    const SavedVersion saved = *named;
    const QVariantMap expected = savedTitle(saved.key, saved.version);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Compared as text, since a value may come back in another type than the string written.
        // Columns that savedTitle() does not fill are ignored.
        if (row.value(it.key()).toString() != it.value().toString())
            return std::nullopt;
    }
    return saved;
}

} // namespace lw::faults
