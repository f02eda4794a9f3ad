#include "library/Categories.h"

namespace lw::categories {

namespace {

const QString EditOfSpecialCategory = QStringLiteral(
    "Warning!  This is a special category description which lets you review all titles without regard to category. "
    "You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.");
const QString BlankWhileAdding = QStringLiteral(
    "You can't save a blank description. If you don't want to add this record now, click the CANCEL button to cancel "
    "the addition.");
const QString BlankWhileEditing = QStringLiteral(
    "You can't save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit "
    "you are now performing, relocate the record you want to delete, then click on DELETE.");
const QString DeleteOfSpecialCategory = QStringLiteral(
    "Note. This is a special category which gives you the ability to view titles without regard to category. If you "
    "delete this category, you'll lose this feature (until you add the category back). Normally you would not want "
    "to do this, but it is your choice. Do you really want to delete this category ?");
const QString DeleteWithTitles = QStringLiteral(
    "Warning!  If you delete this category, you will automatically delete all titles under this category. Are you "
    "sure you want to delete this category and all related titles?");

} // namespace

bool isSpecial(const QString &description)
{
    return description == AllCategories;
}

QString refusalToEdit(const QString &description)
{
    return isSpecial(description) ? EditOfSpecialCategory : QString();
}

QString refusalToSave(const QString &description, bool adding)
{
    if (!description.trimmed().isEmpty())
        return {};
    return adding ? BlankWhileAdding : BlankWhileEditing;
}

DeletionQuestion deletionQuestion(const QString &description)
{
    // The special row has its own question and no warning: one Yes deletes it once.
    if (isSpecial(description))
        return {DeleteOfSpecialCategory, false};
    return {DeleteWithTitles, true};
}

} // namespace lw::categories
