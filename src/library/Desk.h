#pragma once

#include "library/LoanUndo.h"
#include "library/Scan.h"
#include "store/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The circulation desk: one sitting of scans that lend, take back and renew titles through the
// library's own check-out, check-in and renewal, with their guards, and can take back the newest.
namespace lw::desk {

enum class Mode { Lend, Return, Renew };
enum class Done { Lent, Returned, Renewed };

struct Transaction {
    QDateTime time;
    qint64 titId = 0;
    QString title;
    qint64 peoId = 0;
    QString person;
    Done done = Done::Lent;
    QDate due; // none for a return
    loans::TitleLoan before; // the title's loan columns before and after, for Undo
    loans::TitleLoan after;
};

struct Borrower {
    qint64 peoId = 0;
    QString name;
    qint64 titlesOut = 0;
    qint64 overdue = 0;
    std::optional<int> limit;
    bool atLimit() const { return limit && titlesOut >= *limit; }
};

// What a scan or an undo did, or why it did nothing: one sentence either way.
struct Outcome {
    bool refused = false;
    QString sentence;
};

class Session {
public:
    explicit Session(const store::Connection &connection) : connection_(connection) {}

    Outcome scan(const QString &code, Mode mode, int setupDays, const QDateTime &now);
    // Reverses the newest transaction when nothing changed its title since.
    Outcome undo(QDate today);
    void nextPerson() { borrower_.reset(); }
    // Reads the borrower's figures again (after another desk or window lent or took back).
    void refreshBorrower(QDate today);

    const std::optional<Borrower> &borrower() const { return borrower_; }
    // Newest first.
    const std::vector<Transaction> &transactions() const { return transactions_; }

private:
    Outcome choosePerson(const scan::Target &target, QDate today);
    Outcome lend(const scan::Target &target, int setupDays, const QDateTime &now);
    Outcome takeBack(const scan::Target &target, const QDateTime &now);
    Outcome renew(const scan::Target &target, int setupDays, const QDateTime &now);
    void record(const scan::Target &target, Done done, QDate due, const loans::TitleLoan &before, const QDateTime &now);

    const store::Connection &connection_;
    std::optional<Borrower> borrower_;
    std::vector<Transaction> transactions_;
};

// The lines that describe the borrower for the desk: name and figures, then a warning when
// one is overdue or at the limit.
QString describe(const Borrower &borrower);

} // namespace lw::desk
