#include "library/People.h"

#include "library/Sentences.h"
#include "store/Queries.h"
#include "store/Snapshot.h"

namespace lw::people {

namespace {

const QString BlankIdentifier = QStringLiteral(
    "You can't save a blank ID code. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");
const QString BlankLastName = QStringLiteral(
    "You can't save a blank last name. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");

} // namespace

QString refusalToSave(const QString &shownNumber, const QString &lastName)
{
    if (shownNumber.trimmed().isEmpty())
        return BlankIdentifier;
    if (lastName.trimmed().isEmpty())
        return BlankLastName;
    return {};
}

int titlesLentTo(const store::Connection &connection, qint64 peoId)
{
    return store::Snapshot(connection, queries::titlesLentTo(peoId)).recordCount();
}

QString refusalToDelete(const store::Connection &connection, qint64 peoId)
{
    const int count = titlesLentTo(connection, peoId);
    if (count <= 0)
        return {};
    const QString counted = count == 1
        ? QStringLiteral("Warning! This person has 1 title checked out.")
        : QStringLiteral("Warning! This person has ") + messageNumber(count) + QStringLiteral(" titles checked out.");
    return counted + QStringLiteral(" You cannot delete the person until you check in the titles")
        + QStringLiteral(" checked out under this name.");
}

} // namespace lw::people
