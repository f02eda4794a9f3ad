/*
 * Holds the checks a title passes before it is added or saved, and the stamp a new one carries.
 * The refusals judge only the values handed to them and return a notice, where an empty text means
 * that nothing stands in the way; categoryIsOnFile asks the store instead.
 */
#include "library/Titles.h"

#include "library/CategoryLists.h"
#include "library/TitleTexts.h"
#include "store/Snapshot.h"
#include "store/StoredDates.h"
#include "store/TextKeys.h"

#include <QCoreApplication>

namespace lw::titles {

QString refusalToAdd(int categoriesListed, const QString &chosen)
{
    // Comes first because without categories the advice to select one could not be followed.
    if (categoriesListed == 0)
        return QCoreApplication::translate("lw::titles", "You don't have any categories on file. Before you add any titles, you must have at least "
                              "one category on file. Each title must be assigned to a category.");
    if (chosen.isEmpty() || chosen == AllCategories)
        return QCoreApplication::translate("lw::titles", "Please select a category for the new title first");
    return {};
}

QString refusalToSave(const QString &category, const QString &titleName)
{
    // Blanks alone count as empty. The category is judged before the name, so when both are blank
    // only its notice is given.
    if (category.trimmed().isEmpty())
        return QCoreApplication::translate("lw::titles", "You can't save a title under blank category. If you don't want to add this record now, "
                              "click the CANCEL button to cancel the addition.");
    if (titleName.trimmed().isEmpty())
        return QCoreApplication::translate("lw::titles", "You can't save a blank title. If you don't want to add this record now, click the CANCEL "
                              "button to cancel the addition.");
    return {};
}

bool categoryIsOnFile(const store::Connection &connection, const QString &typed)
{
    store::Snapshot onFile(connection, categories::asStored());
    const RowLookup category = categories::named(typed);
    return onFile.findFirst(category.condition, category.values);
}

QVariantMap addedStamp(QDate today)
{
    return {{QStringLiteral("Added"), store::isoDate(today)}};
}

} // namespace lw::titles
