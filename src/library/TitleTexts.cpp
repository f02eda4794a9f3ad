#include "library/TitleTexts.h"

#include <QCoreApplication>

namespace lw::titles {

QString shownValue(const QString &stored)
{
    const QString value = stored.trimmed();
    const char *source = nullptr;
    if (value.compare(StatusIn, Qt::CaseInsensitive) == 0)
        //: A title's status: on the shelf.
        source = QT_TRANSLATE_NOOP("lw::titles", "In");
    else if (value.compare(StatusOut, Qt::CaseInsensitive) == 0)
        //: A title's status: lent to someone.
        source = QT_TRANSLATE_NOOP("lw::titles", "Out");
    else if (categories::isSpecial(value))
        source = QT_TRANSLATE_NOOP("lw::titles", "All Categories");
    if (!source)
        return stored;
    // English, and any language that keeps the word, shows the value exactly as it is stored.
    const QString translated = QCoreApplication::translate("lw::titles", source);
    return translated == QLatin1String(source) ? stored : translated;
}

} // namespace lw::titles
