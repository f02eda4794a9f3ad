#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

// The rules of the catalogue: under which category a title may be added, what it needs to be
// stored, and which typed categories are on file.
namespace lw::titles {

// The notice that stops an addition under the chosen entry of the category list, or an empty
// text. `chosen` is empty when no entry is chosen.
QString refusalToAdd(int categoriesListed, const QString &chosen);
// The notice that stops a save of a title with this category and name, or an empty text.
QString refusalToSave(const QString &category, const QString &titleName);

// Whether a category of this description is on file now; looked up afresh each time, so one
// added at another window or desk passes at once.
bool categoryIsOnFile(const store::Connection &connection, const QString &typed);

// What every new title stores beside its own fields, whichever way it comes in (the titles
// window, an import): the day it was added (Tit.Added), which the labels choose by.
QVariantMap addedStamp(QDate today);

} // namespace lw::titles
