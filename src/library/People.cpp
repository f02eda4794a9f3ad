/*
 * Checks a person before a save or a deletion, and lists the extra fields the setup has labels
 * for. The two refusal functions return the sentence to show, empty meaning go ahead; they stop
 * nothing themselves, so the caller must test the result. The guard on deletion rests on the count
 * of Tit rows that carry the person's number.
 */
#include "library/People.h"

#include "library/Settings.h"
#include "store/Snapshot.h"

#include <QCoreApplication>

namespace lw::people {

namespace {

// Only marked for translation here; refusalToSave looks the translated text up when it runs.
const char BlankIdentifier[] = QT_TRANSLATE_NOOP("lw::people", 
    "You can't save a blank ID code. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");
const char BlankLastName[] = QT_TRANSLATE_NOOP("lw::people", 
    "You can't save a blank last name. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");

// The titles that carry the person's number.
store::RecordSource titlesOf(qint64 peoId)
{
    const QString number = QString::number(peoId);
    // The number goes straight into the condition text; coming from a qint64, it holds digits and
    // perhaps a minus sign, nothing else.
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("PeoID = ") + number,
            .wording = QStringLiteral("Select * From Tit Where PeoID = ") + number};
}

} // namespace

QString refusalToSave(const QString &shownNumber, const QString &lastName)
{
    if (shownNumber.trimmed().isEmpty())
        return QCoreApplication::translate("lw::people", BlankIdentifier);
    if (lastName.trimmed().isEmpty())
        return QCoreApplication::translate("lw::people", BlankLastName);
    return {};
}

int titlesLentTo(const store::Connection &connection, qint64 peoId)
{
    return store::Snapshot(connection, titlesOf(peoId)).recordCount();
}

QString refusalToDelete(const store::Connection &connection, qint64 peoId)
{
    const int count = titlesLentTo(connection, peoId);
    if (count <= 0)
        return {};
    return QCoreApplication::translate("lw::people", "Warning! This person has %n title(s) checked out. You cannot delete the person "
                                       "until you check in the titles checked out under this name.", nullptr, count);
}

std::vector<PersonField> setUpFields(const store::Connection &connection, qint64 peoId)
{
    const settings::Settings setup = settings::read(connection);
    store::Statement person(connection, QStringLiteral("SELECT PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo WHERE PeoID = ?"));
    person.bindAll({peoId});
    std::vector<PersonField> fields;
    if (!person.step())
        return fields;
    // Label i belongs to column i of the select, PeoT1 being 0, so both orders must stay in step.
    // Labels Room, blank and E-mail with the values 12, x and blank give only Room with 12.
    for (int i = 0; i < int(setup.personLabels.size()); ++i) {
        const QString label = setup.personLabels[size_t(i)].trimmed();
        const QString value = person.value(i).toString().trimmed();
        if (!label.isEmpty() && !value.isEmpty())
            fields.push_back({label, value});
    }
    return fields;
}

} // namespace lw::people
