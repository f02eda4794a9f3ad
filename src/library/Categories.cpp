#include "library/Categories.h"

#include <QCoreApplication>

namespace lw::categories {

namespace {

const char EditOfSpecialCategory[] = QT_TRANSLATE_NOOP("lw::categories", 
    "Warning!  This is a special category description which lets you review all titles without regard to category. "
    "You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.");
const char BlankWhileAdding[] = QT_TRANSLATE_NOOP("lw::categories", 
    "You can't save a blank description. If you don't want to add this record now, click the CANCEL button to cancel "
    "the addition.");
const char BlankWhileEditing[] = QT_TRANSLATE_NOOP("lw::categories", 
    "You can't save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit "
    "you are now performing, relocate the record you want to delete, then click on DELETE.");
const char DeleteOfSpecialCategory[] = QT_TRANSLATE_NOOP("lw::categories", 
    "Note. This is a special category which gives you the ability to view titles without regard to category. If you "
    "delete this category, you'll lose this feature (until you add the category back). Normally you would not want "
    "to do this, but it is your choice. Do you really want to delete this category ?");
const char DeleteWithTitles[] = QT_TRANSLATE_NOOP("lw::categories", 
    "Warning!  If you delete this category, you will automatically delete all titles under this category. Are you "
    "sure you want to delete this category and all related titles?");

} // namespace

bool isSpecial(const QString &description)
{
    return description == AllCategories;
}

QString refusalToEdit(const QString &description)
{
    return isSpecial(description) ? QCoreApplication::translate("lw::categories", EditOfSpecialCategory) : QString();
}

QString refusalToSave(const QString &description, bool adding)
{
    if (!description.trimmed().isEmpty())
        return {};
    return QCoreApplication::translate("lw::categories", adding ? BlankWhileAdding : BlankWhileEditing);
}

DeletionQuestion deletionQuestion(const QString &description)
{
    // The special row has its own question and no warning: one Yes deletes it once.
    if (isSpecial(description))
        return {QCoreApplication::translate("lw::categories", DeleteOfSpecialCategory), false};
    return {QCoreApplication::translate("lw::categories", DeleteWithTitles), true};
}

} // namespace lw::categories
