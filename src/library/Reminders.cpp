/*
 * Works out which borrowers are due a reminder, mails them and keeps the record in Notice that
 * stops the same one from going twice. planned collects the candidates of each kind, drops those
 * already sent and groups the rest by borrower; plan shows that result, and run acts on it. For
 * each mail, run writes the Notice rows, sends, then writes the outcome, in that order. A run cut
 * off in between leaves rows without an outcome, which count as Unknown, and their titles are held
 * back later instead of being mailed again.
 */
#include "library/Reminders.h"

#include "library/LoanLists.h"
#include "library/MailMessage.h"
#include "library/Notices.h"
#include "library/Holds.h"
#include "library/Permissions.h"
#include "library/Settings.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

#include <map>

namespace lw::reminders {

namespace {

using store::Statement;

// One title that may call for a notice. since is text because SQL compares it with Notice.Queued:
// a bare ISO day is the beginning of that day's timestamps and sorts before them, so a notice
// queued on the day itself counts.
struct Candidate {
    qint64 peoId = 0;
    Item item;
    QString since; // notices of the kind from this day on count
};

struct Borrower {
    QString name;
    QString address;
};

// The name is column 0 of the select, so addressField 1 to 4 is also the column index of PeoT1 to
// PeoT4. A person not on file gives an empty name and address, which run reports as NoAddress.
Borrower borrowerOf(const store::Connection &connection, qint64 peoId, int addressField)
{
    Statement person(connection, QStringLiteral("SELECT trim(coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')), "
                                                "PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo WHERE PeoID = ?"));
    person.bindAll({peoId});
    if (!person.step())
        return {};
    const QString address = addressField >= 1 && addressField <= 4 ? person.value(addressField).toString().trimmed() : QString();
    return {person.value(0).toString(), address};
}

std::vector<Candidate> dueSoon(const store::Connection &connection, QDate today, int daysBefore)
{
    // Only ISO due dates compare as days; a text the upgrade left to be corrected is not one, and
    // is passed over once read. The test is the length, which both engines take.
    Statement statement(connection, QStringLiteral(
        "SELECT TitID, coalesce(PeoID, 0), coalesce(TitleName, ''), DateDue, coalesce(DateOut, '') FROM Tit "
        "WHERE Status = 'Out' AND length(DateDue) = 10 AND DateDue >= ? AND DateDue <= ? "
        "ORDER BY PeoID, DateDue, TitleName"));
    // Both ends count: with 3 days before, titles due today or in one, two or three days are
    // found. A negative number puts the upper end before today and finds nothing.
    statement.bindAll({store::isoDate(today), store::isoDate(today.addDays(daysBefore))});
    std::vector<Candidate> found;
    while (statement.step()) {
        const QDate due = store::isoDateOf(statement.value(3).toString()).value_or(QDate());
        if (!due.isValid())
            continue;
        // One reminder for this due date of this loan: a renewal moves the date and its reminder
        // with it, and an earlier loan of the same title to the same person does not count.
        const QString since = std::max(store::isoDate(due.addDays(-daysBefore)), statement.value(4).toString());
        // With 3 days before and a due date on the 20th, since is the 17th; if the title was lent
        // on the 18th, the later day wins and a notice from the 17th is left to the earlier loan.
        // An empty DateOut sorts first, so the 17th then stands.
        found.push_back({statement.int64(1), {statement.int64(0), statement.value(2).toString(), due}, since});
    }
    return found;
}

std::vector<Candidate> candidates(const store::Connection &connection, Kind kind, QDate today, const mail::MailSettings &settings)
{
    std::vector<Candidate> found;
    switch (kind) {
    case Kind::DueSoon:
        // Without a number of days in the settings there are no due-soon reminders at all.
        if (settings.remindDaysBefore)
            found = dueSoon(connection, today, *settings.remindDaysBefore);
        break;
    case Kind::Overdue:
        // since is today, so only a notice queued today holds an overdue reminder back: it goes at
        // most once a day, and again the next day while the title stays overdue.
        for (const loans::OverdueTitle &title : loans::overdueTitles(connection, today))
            found.push_back({title.peoId, {title.titId, title.title, title.due}, store::isoDate(today)});
        break;
    case Kind::ReadyToCollect:
        // since is the day the title was set aside, so the holder is told once for that time,
        // however many days it waits.
        for (const holds::Hold &hold : holds::readyHolds(connection))
            found.push_back({hold.peoId, {hold.titId, hold.title, hold.readyUntil}, store::isoDate(hold.readySince)});
        break;
    }
    return found;
}

// How the earlier notices of this kind for this title and borrower went.
notices::State earlierState(const store::Connection &connection, Kind kind, const Candidate &candidate)
{
    Statement earlier(connection, QStringLiteral("SELECT Sent, Result FROM Notice WHERE TitID = ? AND PeoID = ? AND Kind = ? AND Queued >= ?"));
    earlier.bindAll({candidate.item.titId, candidate.peoId, storedKind(kind), candidate.since});
    // Failed is also the answer when there is no earlier notice, since both mean the reminder may
    // go. Unknown outranks Failed and Sent outranks both: failed, unknown, failed gives Unknown,
    // and one sent row among them gives Sent.
    notices::State state = notices::State::Failed;
    while (earlier.step()) {
        const notices::State one = notices::stateOf(earlier.value(0), earlier.value(1));
        if (one == notices::State::Sent)
            return one;
        if (one == notices::State::Unknown)
            state = one;
    }
    return state;
}

// Asks again, inside the transaction of queueNotices, what earlierState asked while planning.
// Unknown blocks as well as Sent, and that covers a row another run has queued but not yet closed.
// The query and since must stay the same as in earlierState, or the two would disagree on which
// notices count.
bool isFree(const store::Connection &connection, Kind kind, const Candidate &candidate)
{
    Statement earlier(connection, QStringLiteral("SELECT Sent, Result FROM Notice WHERE TitID = ? AND PeoID = ? AND Kind = ? AND Queued >= ?"));
    earlier.bindAll({candidate.item.titId, candidate.peoId, storedKind(kind), candidate.since});
    while (earlier.step())
        if (notices::stateOf(earlier.value(0), earlier.value(1)) != notices::State::Failed)
            return false;
    return true;
}

// The day is the run's own and only the time is the clock's, so a run that passes midnight still
// queues under the day its since values were worked out from.
QString timestamp(QDate today)
{
    return store::isoDate(today) + QLatin1Char('T') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

// The rows of one reminder, written before it goes. In the same transaction the titles are
// looked at again, so that two runs at once (a window and the nightly job) never both send one;
// the borrower's row is locked first where the engine locks rows. Returns the rows written,
// none when another run took every title meanwhile.
std::vector<qint64> queueNotices(const store::Connection &connection, Reminder &reminder, const std::vector<Candidate> &covered, QDate today)
{
    store::Transaction transaction(connection);
    // The row is read only for its lock and its value is not used; the step is still needed, as
    // the select does not run without it.
    Statement lock(connection, QStringLiteral("SELECT PeoID FROM Peo WHERE PeoID = ?") + connection.lockingRead());
    lock.bindAll({reminder.peoId});
    lock.step();
    std::vector<qint64> rows;
    std::vector<Item> kept;
    const QString queued = timestamp(today);
    for (const Candidate &candidate : covered) {
        if (!isFree(connection, reminder.kind, candidate))
            continue;
        // Neither Sent nor Result is given here, so until recordOutcome fills them the row reads
        // as Unknown and isFree turns other runs away.
        rows.push_back(connection.insertReturningKey(
            QStringLiteral("INSERT INTO Notice (PeoID, TitID, Kind, Channel, Queued) VALUES (?, ?, ?, 'e-mail', ?)"),
            {reminder.peoId, candidate.item.titId, storedKind(reminder.kind), queued}, QStringLiteral("NoticeID")));
        kept.push_back(candidate.item);
    }
    // Committed before the mail goes, so that other runs see the rows and no transaction stays
    // open while the server is spoken to.
    transaction.commit();
    // The mail may name only what this run took: if A, B and C were planned and another run has B,
    // rows and items are left for A and C.
    reminder.items = kept;
    return rows;
}

void recordOutcome(const store::Connection &connection, const std::vector<qint64> &rows, const mail::SendOutcome &outcome, QDate today)
{
    // One transaction for all the rows, because they stand for one mail and must end with the same
    // outcome.
    store::Transaction transaction(connection);
    const bool sent = outcome.status == mail::SendOutcome::Status::Sent;
    // Sent stays null unless the server accepted the mail, since stateOf takes any text in it as
    // sent, whatever Result says.
    const QVariant when = sent ? QVariant(timestamp(today)) : QVariant(QMetaType(QMetaType::QString));
    // stateOf looks for the word "failed" at the start, and the history cuts the reason off after
    // ": ". With another wording, a failed notice would count as Unknown and not be tried again.
    const QString result = sent ? QStringLiteral("sent")
                         : outcome.status == mail::SendOutcome::Status::Unknown ? QStringLiteral("unknown: ") + outcome.reason
                                                                                : QStringLiteral("failed: ") + outcome.reason;
    Statement mark(connection, QStringLiteral("UPDATE Notice SET Sent = ?, Result = ? WHERE NoticeID = ?"));
    for (const qint64 row : rows) {
        mark.reset();
        mark.bindAll({when, result, row});
        mark.run();
    }
    transaction.commit();
}

// The first row's key and the current millisecond keep the identifier distinct. rows must not be
// empty, as front() is read; run leaves before this when nothing was queued. The angle brackets
// are added by compose.
QByteArray messageId(const std::vector<qint64> &rows, const QString &from)
{
    const QString domain = from.section(QLatin1Char('@'), 1);
    return QStringLiteral("lendwise.notice.%1.%2@%3").arg(rows.front()).arg(QDateTime::currentMSecsSinceEpoch()).arg(domain).toLatin1();
}

} // namespace

// These texts are written to Notice.Kind and looked up there again, so they are not translated. If
// one changed, earlier notices would no longer be found and their reminders would go out a second
// time; notices::shownKind compares with the same texts.
QString storedKind(Kind kind)
{
    switch (kind) {
    case Kind::DueSoon:
        return QStringLiteral("due soon");
    case Kind::Overdue:
        return QStringLiteral("overdue");
    case Kind::ReadyToCollect:
        return QStringLiteral("ready to collect");
    }
    return {};
}

QString describedKind(Kind kind)
{
    switch (kind) {
    case Kind::DueSoon:
        return QCoreApplication::translate("lw::reminders", "due-soon reminder");
    case Kind::Overdue:
        return QCoreApplication::translate("lw::reminders", "overdue reminder");
    case Kind::ReadyToCollect:
        return QCoreApplication::translate("lw::reminders", "ready-to-collect notice");
    }
    return {};
}

namespace {

// covered matches reminder.items one for one and keeps each title's since, which queueNotices
// needs for its second look. Titles held back are not in it.
struct Planned {
    Reminder reminder;
    std::vector<Candidate> covered;
};

// A null people means everybody, while an empty set means nobody.
std::vector<Planned> planned(const store::Connection &connection, QDate today, const mail::MailSettings &settings,
                             const std::set<qint64> *people)
{
    std::vector<Planned> reminders;
    for (const Kind kind : {Kind::DueSoon, Kind::Overdue, Kind::ReadyToCollect}) {
        // Begun anew for each kind, so a borrower gets one reminder per kind and may get three in
        // one run.
        std::map<qint64, Planned> byBorrower;
        // The map sorts by number; this keeps the borrowers in the order in which the candidates
        // first named them.
        std::vector<qint64> order;
        for (const Candidate &candidate : candidates(connection, kind, today, settings)) {
            // 0 stands for a title without a borrower's number, as the coalesce in dueSoon gives
            // it.
            if (candidate.peoId == 0 || (people && !people->count(candidate.peoId)))
                continue;
            const notices::State earlier = earlierState(connection, kind, candidate);
            if (earlier == notices::State::Sent)
                continue;
            auto [place, isNew] = byBorrower.try_emplace(candidate.peoId);
            Planned &one = place->second;
            if (isNew) {
                const Borrower borrower = borrowerOf(connection, candidate.peoId, settings.addressField);
                one.reminder = {kind, candidate.peoId, borrower.name, borrower.address, {}, {}};
                order.push_back(candidate.peoId);
            }
            // A notice that may have arrived is not repeated: the title is only reported. With A
            // failed before and B unknown, A goes out again and B is held back; with B alone, the
            // reminder has no items.
            if (earlier == notices::State::Unknown) {
                one.reminder.heldBack.push_back(candidate.item);
            } else {
                one.reminder.items.push_back(candidate.item);
                one.covered.push_back(candidate);
            }
        }
        for (const qint64 peoId : order)
            reminders.push_back(byBorrower.at(peoId));
    }
    return reminders;
}

} // namespace

// Writes nothing and checks no address, so reminders that run would report as NoAddress or made
// only of held-back titles are in the result too.
std::vector<Reminder> plan(const store::Connection &connection, QDate today, const mail::MailSettings &settings,
                           const std::set<qint64> *people)
{
    std::vector<Reminder> reminders;
    for (Planned &one : planned(connection, today, settings, people))
        reminders.push_back(std::move(one.reminder));
    return reminders;
}

mail::Message messageOf(const store::Connection &connection, const Reminder &reminder, const mail::MailSettings &settings, QDate today)
{
    const settings::Settings office = settings::read(connection);
    const QString company = office.companyName.trimmed().isEmpty() ? QStringLiteral("Lendwise") : office.companyName.trimmed();
    QString subject;
    QString opening;
    switch (reminder.kind) {
    case Kind::DueSoon: {
        // items must not be empty here; run passes over such reminders before it asks for a
        // message.
        QDate first = reminder.items.front().date;
        for (const Item &item : reminder.items)
            first = std::min(first, item.date);
        // The subject speaks for the earliest title: with titles due in four days and in one, days
        // is 1 and it says tomorrow.
        const qint64 days = today.daysTo(first);
        subject = days == 0   ? QCoreApplication::translate("lw::reminders", "%1: due back today").arg(company)
                  : days == 1 ? QCoreApplication::translate("lw::reminders", "%1: due back tomorrow").arg(company)
                              : QCoreApplication::translate("lw::reminders", "%1: due in %n day(s)", nullptr, int(days)).arg(company);
        opening = QCoreApplication::translate("lw::reminders", "This is a reminder that what you borrowed is due back soon:");
        break;
    }
    case Kind::Overdue:
        subject = QCoreApplication::translate("lw::reminders", "%1: overdue, please bring it back").arg(company);
        opening = QCoreApplication::translate("lw::reminders", "What you borrowed is past its due date; please bring it back:");
        break;
    case Kind::ReadyToCollect:
        subject = QCoreApplication::translate("lw::reminders", "%1: ready to collect").arg(company);
        opening = QCoreApplication::translate("lw::reminders", "What you reserved is back and is kept for you:");
        break;
    }
    QStringList lines{QCoreApplication::translate("lw::reminders", "Dear %1,").arg(reminder.person), QString(), opening, QString()};
    // Title and date go in with one call of arg, so a "%2" within a title stays as it is and is
    // not replaced by the date.
    for (const Item &item : reminder.items)
        lines.append(QStringLiteral("  %1, %2").arg(item.title,
                                                     reminder.kind == Kind::ReadyToCollect ? QCoreApplication::translate("lw::reminders", "until %1").arg(loans::listedDate(item.date))
                                                                                           : QCoreApplication::translate("lw::reminders", "due %1").arg(loans::listedDate(item.date))));
    lines << QString() << QCoreApplication::translate("lw::reminders", "Thank you.") << QString() << company;
    for (const QString &line : office.address)
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    // Plain line feeds are enough, as quotedPrintable writes them as CRLF.
    return {settings.from, company, reminder.address, reminder.person, subject, lines.join(QLatin1Char('\n'))};
}

qint64 Report::count(Result::State state) const
{
    return std::count_if(results.begin(), results.end(), [state](const Result &result) { return result.state == state; });
}

// TakenElsewhere counts as gone because another run has queued the notice. An empty report also
// gives true.
bool Report::allWent() const
{
    return std::all_of(results.begin(), results.end(), [](const Result &result) {
        return result.state == Result::State::Sent || result.state == Result::State::WouldSend
            || result.state == Result::State::TakenElsewhere;
    });
}

Report run(const store::Connection &connection, QDate today, const mail::MailSettings &settings, mail::MailSender &sender,
           const RunOptions &options)
{
    Report report;
    // A title set aside past its day passes to the next in its queue, who is then told; a dry
    // run writes nothing, so it tells of the holds as they stand.
    if (!options.dryRun) {
        // Throws for a desk that may not lend, before the holds are touched or anything is mailed.
        permissions::require(connection, permissions::Work::Lending);
        holds::expireReadyHolds(connection, today);
    }
    // Planned once for the whole run; what other runs do after this is caught by queueNotices,
    // reminder by reminder.
    const std::vector<Planned> reminders = planned(connection, today, settings, options.people);
    QString serverDown; // once set, nothing more is handed over
    for (qsizetype n = 0; n < qsizetype(reminders.size()); ++n) {
        // A copy, since heldBack is emptied and items may shrink below while the plan stays as it
        // was.
        Reminder reminder = reminders[size_t(n)].reminder;
        // Titles held back get a result of their own, so one reminder can add two: Unknown for
        // these and another for the titles that can still go.
        if (!reminder.heldBack.empty()) {
            Reminder held = reminder;
            held.items = held.heldBack;
            report.results.push_back({held, Result::State::Unknown,
                                      QCoreApplication::translate("lw::reminders", "Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.")
                                          .arg(describedKind(reminder.kind), reminder.person)});
            reminder.heldBack.clear();
        }
        // Empty when every title of the reminder was held back.
        if (reminder.items.empty())
            continue;
        // The address is tested before serverDown, so a missing or wrong one is reported as such
        // even after the server has failed.
        if (reminder.address.isEmpty()) {
            report.results.push_back({reminder, Result::State::NoAddress, QCoreApplication::translate("lw::reminders", "%1 has no e-mail address on file.").arg(reminder.person)});
            continue;
        }
        if (!mail::isMailAddress(reminder.address)) {
            report.results.push_back({reminder, Result::State::BadAddress,
                                      QCoreApplication::translate("lw::reminders", "The e-mail address of %1, \"%2\", is not an address.").arg(reminder.person, reminder.address)});
            continue;
        }
        if (!serverDown.isEmpty()) {
            report.results.push_back({reminder, Result::State::NotTried, serverDown});
            continue;
        }
        // n counts the reminders before this one, those passed over included. When progress
        // returns false, serverDown is set, which ends this reminder and the later ones as
        // NotTried without asking again.
        if (options.progress && !options.progress(n, qsizetype(reminders.size()))) {
            report.results.push_back({reminder, Result::State::NotTried, QCoreApplication::translate("lw::reminders", "The run was stopped before this one.")});
            serverDown = QCoreApplication::translate("lw::reminders", "The run was stopped before this one.");
            continue;
        }
        // Comes after the address tests, so a dry run reports the same missing and wrong addresses
        // as a real one, and before queueNotices, the first write.
        if (options.dryRun) {
            report.results.push_back({reminder, Result::State::WouldSend, {}});
            continue;
        }
        // May shorten reminder.items, so the message is put together only after it.
        const std::vector<qint64> rows = queueNotices(connection, reminder, reminders[size_t(n)].covered, today);
        if (rows.empty()) {
            report.results.push_back({reminder, Result::State::TakenElsewhere, QCoreApplication::translate("lw::reminders", "Another run sent it meanwhile.")});
            continue;
        }
        const mail::Message message = messageOf(connection, reminder, settings, today);
        const mail::SendOutcome outcome = sender.send(settings.from, reminder.address,
                                                      mail::compose(message, QDateTime::currentDateTime(), messageId(rows, settings.from)));
        recordOutcome(connection, rows, outcome, today);
        switch (outcome.status) {
        case mail::SendOutcome::Status::Sent:
            report.results.push_back({reminder, Result::State::Sent, {}});
            break;
        case mail::SendOutcome::Status::NotSent:
            report.results.push_back({reminder, Result::State::Failed, outcome.reason});
            break;
        case mail::SendOutcome::Status::Unknown:
            report.results.push_back({reminder, Result::State::Unknown, outcome.reason});
            break;
        }
        // The rest are not handed over and get no Notice rows, so a later run finds them free.
        if (outcome.serverWide)
            serverDown = QCoreApplication::translate("lw::reminders", "Not tried: %1").arg(outcome.reason);
    }
    return report;
}

QString describe(const Result &result)
{
    QStringList titles;
    for (const Item &item : result.reminder.items)
        titles.append(item.title);
    const QString what = QCoreApplication::translate("lw::reminders", "%1 to %2 <%3> (%4)").arg(describedKind(result.reminder.kind), result.reminder.person,
                                                     result.reminder.address, titles.join(QStringLiteral(", ")));
    switch (result.state) {
    case Result::State::Sent:
        return QCoreApplication::translate("lw::reminders", "Sent the %1.").arg(what);
    case Result::State::WouldSend:
        return QCoreApplication::translate("lw::reminders", "Would send the %1.").arg(what);
    // The other states all come with a reason, which run filled in when it added the result.
    default:
        return QCoreApplication::translate("lw::reminders", "Did not send the %1: %2").arg(what, result.reason);
    }
}

} // namespace lw::reminders
