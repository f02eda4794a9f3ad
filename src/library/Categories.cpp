#include "library/Categories.h"

#include "store/LinkChecks.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QCoreApplication>

#include <optional>

namespace lw::categories {

namespace {

// The titles one part of a job writes: enough that the parts cost little beside the rows, few
// enough that the progress moves, and a Cancel is heard, several times a second.
constexpr qint64 TitlesAPart = 2000;

// The category's description as it is now, held against other writers until the transaction
// ends; none when the row is gone.
std::optional<QString> heldDescription(const store::Connection &connection, qint64 catNumb)
{
    store::Statement row(connection, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatNumb = ?") + connection.lockingRead());
    row.bind(1, catNumb);
    if (!row.step())
        return std::nullopt;
    return row.value(0).toString();
}

qint64 titlesUnder(const store::Connection &connection, const QString &description)
{
    store::Statement count(connection, QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ?"));
    count.bind(1, description);
    count.step();
    return count.int64(0);
}

const store::ColumnChange *descriptionChange(const QVector<store::ColumnChange> &changes)
{
    for (const store::ColumnChange &change : changes) {
        if (change.column.compare(QLatin1String("CatDesc"), Qt::CaseInsensitive) == 0)
            return &change;
    }
    return nullptr;
}

// Gives the titles of the old description the new one, in parts by their numbers, ahead of the
// category's own row (whose link would otherwise carry them in one step that can be neither
// followed nor stopped). False when the job was cancelled.
bool moveTitles(const store::Connection &connection, const QString &from, const QString &to, qint64 total,
                const Progress &progress, qint64 &moved)
{
    store::Statement partEnd(connection, QStringLiteral("SELECT max(TitID) FROM (SELECT TitID FROM Tit WHERE CatDesc = ? AND TitID > ? "
                                                        "ORDER BY TitID LIMIT ?) AS part"));
    store::Statement move(connection, QStringLiteral("UPDATE Tit SET CatDesc = ? WHERE CatDesc = ? AND TitID > ? AND TitID <= ?"));
    qint64 last = 0;
    for (;;) {
        if (progress && !progress(moved, total))
            return false;
        partEnd.reset();
        partEnd.bindAll({from, last, TitlesAPart});
        if (!partEnd.step() || partEnd.value(0).isNull())
            return true;
        const qint64 end = partEnd.int64(0);
        move.reset();
        move.bindAll({to, from, last, end});
        try {
            move.run();
        } catch (const store::StoreError &e) {
            // The titles' rule for the description is the category's own: told for what was typed.
            if (!e.refusesValues())
                throw;
            throw e.toldWith({{QStringLiteral("CatDesc"), to}});
        }
        moved += move.changes();
        last = end;
    }
}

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


JobResult saveCategory(const store::Connection &connection, qint64 catNumb, const QVector<store::ColumnChange> &changes,
                       const Progress &progress)
{
    store::Transaction unit(connection);
    const std::optional<QString> stored = heldDescription(connection, catNumb);
    if (!stored)
        return {store::WriteOutcome::Gone};
    JobResult result;
    const store::ColumnChange *description = descriptionChange(changes);
    if (description && description->shown.toString() != *stored)
        return {store::WriteOutcome::ChangedElsewhere};
    const qint64 total = description ? titlesUnder(connection, *stored) : 0;
    if (description && store::deferLinkChecks(connection)) {
        if (!moveTitles(connection, *stored, description->wanted.toString(), total, progress, result.titles))
            return {store::WriteOutcome::Stored, 0, true};
    } else if (progress && !progress(0, total)) {
        return {store::WriteOutcome::Stored, 0, true};
    }
    // With the titles moved, the category's link finds none left to carry; on a server it carries
    // them now, in this one statement.
    result.outcome = store::updateIfUnchanged(connection, QStringLiteral("Cat"), QStringLiteral("CatNumb"), catNumb, changes);
    if (result.outcome != store::WriteOutcome::Stored)
        return {result.outcome};
    result.titles = total;
    if (progress && !progress(total, total))
        return {store::WriteOutcome::Stored, 0, true};
    unit.commit();
    return result;
}

JobResult deleteCategory(const store::Connection &connection, qint64 catNumb, const Progress &progress)
{
    store::Transaction unit(connection);
    const std::optional<QString> stored = heldDescription(connection, catNumb);
    if (!stored)
        return {store::WriteOutcome::Gone};
    const qint64 total = titlesUnder(connection, *stored);
    store::Statement part(connection, QStringLiteral("DELETE FROM Tit WHERE TitID IN (SELECT TitID FROM Tit WHERE CatDesc = ? "
                                                     "ORDER BY TitID LIMIT ?)"));
    JobResult result;
    for (;;) {
        if (progress && !progress(result.titles, total))
            return {store::WriteOutcome::Stored, 0, true};
        part.reset();
        part.bindAll({*stored, TitlesAPart});
        part.run();
        if (part.changes() == 0)
            break;
        result.titles += part.changes();
    }
    store::Statement category(connection, QStringLiteral("DELETE FROM Cat WHERE CatNumb = ?"));
    category.bind(1, catNumb);
    category.run();
    unit.commit();
    return result;
}

} // namespace lw::categories
