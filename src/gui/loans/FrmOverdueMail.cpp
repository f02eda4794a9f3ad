/*
 * Sends reminders by e-mail to people in the window's list and reports how it went. The click
 * handler first deals with what can stop a run: an empty list, mail settings that are refused, a
 * password that cannot be read. It then collects the listed people's ids and hands them to
 * reminders::run together with a sender and a progress callback. The report that comes back is
 * turned into one notice by summaryOf.
 */
#include "gui/loans/FrmOverdue.h"

#include "gui/app/DesktopSecrets.h"
#include "gui/app/Globals.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/JobProgress.h"
#include "gui/conventions/Messages.h"
#include "gui/loans/BackgroundSender.h"
#include "gui/loans/OutListModel.h"
#include "library/Clock.h"
#include "library/CurlMailSender.h"
#include "library/Reminders.h"

#include <QScopeGuard>
#include <QToolButton>

#include <set>

namespace lw {

namespace {

// The sent line appears even for a count of 0, the no-address line only for a count above 0. With
// 3 sent, 2 without an address and 1 failed, the text has three lines.
QString summaryOf(const reminders::Report &report)
{
    using State = reminders::Result::State;
    const qint64 sent = report.count(State::Sent);
    QStringList lines{FrmOverdue::tr("%n reminder(s) went by e-mail.", nullptr, int(sent))};
    if (const qint64 none = report.count(State::NoAddress))
        lines.append(FrmOverdue::tr("%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.", nullptr, int(none)));
    for (const reminders::Result &result : report.results) {
        switch (result.state) {
        case State::Failed:
        case State::BadAddress:
        case State::NotTried:
            lines.append(FrmOverdue::tr("Not sent to %1: %2").arg(result.reminder.person, result.reason));
            break;
        // Worded apart from the failures above, because this reminder may have arrived after all.
        case State::Unknown:
            lines.append(FrmOverdue::tr("Not known whether it reached %1: %2").arg(result.reminder.person, result.reason));
            break;
        default:
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void FrmOverdue::onCmdOverdueMailClicked()
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        const mail::MailSettings settings = mail::read(globals().AppDatabase);
        if (const QString refusal = mail::refusalToSend(settings); !refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        QString password;
        // Without a user name no password is looked up, and the empty one is passed on.
        if (!settings.user.isEmpty()) {
            const mail::PasswordLookup lookup = desktopSecrets().readPassword(mail::secretAccount(settings.user, settings.host));
            if (!lookup.password) {
                showNotice(lookup.refusal);
                return;
            }
            password = *lookup.password;
        }
        // A person with three titles in the list enters the set once.
        std::set<qint64> listed;
        for (const loans::OverdueTitle &title : model_->titles())
            listed.insert(title.peoId);

        // The button stays off while the run goes on, so a second click cannot start another.
        CmdOverdueMail.button->setEnabled(false);
        // Runs on every way out of the lambda, an exception included.
        const auto enableAgain = qScopeGuard([this] { CmdOverdueMail.button->setEnabled(true); });
        mail::CurlMailSender network(mail::SmtpAccount::from(settings, password));
        // Declared after network, which it is built on, so it is destroyed first.
        BackgroundSender sender(network);
        reminders::Report report;
        {
            // Closed before the result is shown.
            JobProgress progress(tr("Sending the reminders by e-mail..."), this);
            report = reminders::run(globals().AppDatabase, clock().today(), settings, sender,
                                    {&listed, false, [&progress](qsizetype done, qsizetype total) { return progress.step(done, total); }});
        }
        showNotice(summaryOf(report));
    });
}

} // namespace lw
