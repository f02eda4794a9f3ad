#pragma once

#include "store/Connection.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The reminders on record (the Notice table), as the history shows them.
namespace lw::notices {

enum class State {
    Sent,    // the server accepted it
    Failed,  // it surely did not go
    Unknown, // handed over without an answer, or its run was cut off while it was under way
};
// The state a row's Sent and Result columns tell.
State stateOf(const QVariant &sent, const QVariant &result);

struct Notice {
    qint64 titId = 0;
    qint64 peoId = 0;
    QString title;  // empty when the title was deleted since
    QString person; // empty when the person was deleted since
    QString kind;   // as stored: "due soon", "overdue", "ready to collect"
    QDateTime queued;
    State state = State::Unknown;
    QString reason; // why it failed or is not known; empty when sent
};

// Newest first.
std::vector<Notice> ofTitle(const store::Connection &connection, qint64 titId);
std::vector<Notice> ofPerson(const store::Connection &connection, qint64 peoId);

// The kind as the history shows it, in the user's language.
QString shownKind(const Notice &notice);
// How the history writes a notice's state ("sent", "failed: ...", "not known whether it arrived: ...").
QString describedState(const Notice &notice);

} // namespace lw::notices
