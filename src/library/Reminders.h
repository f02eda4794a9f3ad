#pragma once

#include "library/MailMessage.h"
#include "library/MailSender.h"
#include "library/MailSettings.h"
#include "store/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <set>
#include <vector>

// Reminders by e-mail: what is due soon, overdue or ready to collect, one message per borrower
// and kind. Each goes through a Notice row written before the message is handed over and
// completed after, so a run cut off midway never sends one twice and leaves its fate unknown
// rather than guessed.
namespace lw::reminders {

enum class Kind { DueSoon, Overdue, ReadyToCollect };
QString storedKind(Kind kind);
// The kind as a sentence names it ("overdue reminder").
QString describedKind(Kind kind);

struct Item {
    qint64 titId = 0;
    QString title;
    QDate date; // the due date, or the last day a ready title waits
};

// One message to be: a borrower, a kind and its titles.
struct Reminder {
    Kind kind = Kind::Overdue;
    qint64 peoId = 0;
    QString person;
    QString address;           // as the chosen people field holds it, trimmed
    std::vector<Item> items;   // what goes
    std::vector<Item> heldBack; // what an earlier reminder of unknown fate covers: not sent again blindly
};

// What should go today, by kind and then by borrower. `people`, when given, keeps only those
// borrowers (the ones a window lists). A title whose reminder of the kind went already (today
// for an overdue one; for this loan or this hold for the others) is left out; one that failed
// goes again.
std::vector<Reminder> plan(const store::Connection &connection, QDate today, const mail::MailSettings &settings,
                           const std::set<qint64> *people = nullptr);

struct Result {
    enum class State {
        Sent,
        WouldSend,  // a dry run
        NoAddress,  // can be printed instead
        BadAddress,
        Failed,
        Unknown,    // handed over without an answer, or held back behind such an earlier one
        NotTried,   // the server could not be used for an earlier one
        TakenElsewhere, // another run sent it meanwhile
    };
    Reminder reminder;
    State state = State::NotTried;
    QString reason; // one sentence for everything but Sent and WouldSend
};

struct Report {
    std::vector<Result> results;
    qint64 count(Result::State state) const;
    // Whether every reminder that should go went (or, in a dry run, could be sent).
    bool allWent() const;
};

struct RunOptions {
    const std::set<qint64> *people = nullptr;
    bool dryRun = false;
    // Called before each message with the number done and the total; false stops the run.
    std::function<bool(qsizetype done, qsizetype total)> progress;
};

// Plans and sends. Nothing is written for a reminder that was not handed to the server (no
// address, an address that is not one, a server that could not be used before it).
Report run(const store::Connection &connection, QDate today, const mail::MailSettings &settings, mail::MailSender &sender,
           const RunOptions &options = {});

// The message of one reminder, as it goes.
mail::Message messageOf(const store::Connection &connection, const Reminder &reminder, const mail::MailSettings &settings, QDate today);

// One line per reminder, as the command line prints it.
QString describe(const Result &result);

} // namespace lw::reminders
