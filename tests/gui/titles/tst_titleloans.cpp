/*
 * Drives the titles window through its own controls and checks how lending, returning and renewing
 * a title behave. The tests share one pattern: the fixture database is seeded, the window is
 * opened, a category, title and perhaps a person are chosen, a button is pressed, and then the
 * messages, panel colours, boxes and stored rows are compared. Seeding comes before opening, and
 * changes made after opening stand for another user's work. Expected dates rest on a fixture whose
 * today is 2026-12-20. Refusals are checked twice over, by the message and by the database staying
 * as it was.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

using namespace lw;
using Fixture = test::TitlesFixture;
using Field = FrmTit::TitleField;

namespace {

// These texts are compared whole with what the window shows, so a change of wording in the window
// has to be made here too.
const QString NoPerson = QStringLiteral("No Person Selected");
const QString NoTitle = QStringLiteral("No Title Selected");
const QString CheckOutWhileUpdating = QStringLiteral(
    "Can't perform this function while updating a title. First save or cancel your your changes, then you can check "
    "the title out.");
// Check-in has its own wording for having no title, where check-out and renew both say "No Title
// Selected".
const QString NoRecord = QStringLiteral("No record selected.");
const QString CheckInWhileUpdating = QStringLiteral(
    "Can't perform this operation while in the update mode in the titles table. First save or cancel your changes to "
    "the title, then you can perform this function.");

} // namespace

// Qt Test finds the tests as private slots, which is why they are declared there. A slot whose
// name ends in _data supplies rows to the slot of the same name without the suffix, so the two
// must be renamed together. init and cleanup run around each row, not just each function, so no
// row sees what another one stored.
class TestTitleLoans : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkOutIsRefusedInThisOrder_data();
    void checkOutIsRefusedInThisOrder();
    void checkOutLendsTheTitleUntilTheDueDate_data();
    void checkOutLendsTheTitleUntilTheDueDate();
    void checkingOutATitleThatIsOutLendsItAgain();
    void personDeletedAfterTheLoadCannotBorrow();
    void checkInIsRefusedInThisOrder_data();
    void checkInIsRefusedInThisOrder();
    void checkInOfATitleThatIsInAsksNothingAndKeepsTheBorrower();
    void checkInOfATitleThatIsNotInAsksFirst_data();
    void checkInOfATitleThatIsNotInAsksFirst();
    void failedCheckOutLeavesItsPanelLitAndStoresNothing();
    void aTitleChangedAtAnotherDeskIsNotWrittenOver_data();
    void aTitleChangedAtAnotherDeskIsNotWrittenOver();
    void renewMakesTheTitleDueAgainFromToday();
    void renewIsRefused_data();
    void renewIsRefused();
    void anOverdueTitleShowsItsStatusInRed_data();
    void anOverdueTitleShowsItsStatusInRed();
    void aTitleIsLentWithTheKeyboardAloneAndTheNextCheckOutAsksForAPerson();
    void aLoanPastTheLimitIsRefusedNamingThePersonAndTheLimit();

private:
    // Reads one column of one title straight from the database, so a check does not depend on what
    // the window happens to show. The title is found by name, so names in a test's data should
    // stay distinct.
    QVariant stored(const char *column, const char *title)
    {
        return fx->stored(QString::fromLatin1(column), QString::fromLatin1(title));
    }
    // The panel is found by its object name among the window's descendants, at any depth.
    // Comparing its colour with NormalColour or HighlightColour tells whether an operation has put
    // its light out again.
    QColor panelColour(const QString &name) const { return backColour(fx->window().findChild<QWidget *>(name)); }

    // Built anew by init for each row and destroyed by cleanup, so the database, window and
    // recorded messages never carry over.
    std::unique_ptr<Fixture> fx;
    // Row ids of the three people, given by the database in init. Tests compare PeoID with these
    // and do not assume particular numbers.
    qint64 ann = 0;
    qint64 bob = 0;
    qint64 cy = 0;
};

// Moby Dick is in and has never been lent; Atlas of Birds is out to Bob.
void TestTitleLoans::init()
{
    fx = std::make_unique<Fixture>();
    fx->database.addCategory(QStringLiteral("Books"));
    ann = fx->database.addPerson(QStringLiteral("Ann"), QStringLiteral("Smith"));
    // Bob must be added before Atlas of Birds, whose PeoID is his id.
    bob = fx->database.addPerson(QStringLiteral("Bob"), QStringLiteral("Jones"));
    // The stray spaces are deliberate: the check-out test expects them in the people list but
    // stripped from the name that is stored.
    cy = fx->database.addPerson(QStringLiteral("  Cy "), QStringLiteral(" Young  "));
    fx->database.addTitle(QStringLiteral("Moby Dick"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    // Atlas is written as already out, with no row in Loan. Later tests rely on that when they
    // expect the loan to be written on return or renewal, or the Loan table to stay empty.
    fx->database.addTitle(QStringLiteral("Atlas of Birds"), QStringLiteral("Books"),
                          {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), bob},
                           {QStringLiteral("PeoName"), QStringLiteral("Bob Jones")}, {QStringLiteral("DateOut"), QStringLiteral("2026-12-01")},
                           {QStringLiteral("DateDue"), QStringLiteral("2026-12-15")}});
}

void TestTitleLoans::cleanup()
{
    fx.reset();
}

void TestTitleLoans::aTitleIsLentWithTheKeyboardAloneAndTheNextCheckOutAsksForAPerson()
{
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    // With Atlas out, the In list holds Moby Dick alone, so Home can land on nothing else.
    fx->chooseStatus(lw::FrmTitNames::OptIn);
    fx->grid()->setFocus();
    QTest::keyClick(fx->grid(), Qt::Key_Home);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Moby Dick"));
    // Tab reaches the people list, and from there Check-Out.
    QTest::keyClick(fx->focused(), Qt::Key_Tab);
    QCOMPARE(fx->focused(), fx->people());
    // The typed letters go to the list's own keyboard search, and "Bo" is enough to tell Bob from
    // Ann and Cy.
    QTest::keyClicks(fx->people(), QStringLiteral("Bo"));
    QTest::keyClick(fx->people(), Qt::Key_Tab);
    QCOMPARE(fx->focused(), fx->button(lw::FrmTitNames::CmdTitCheckOut));
    // Space presses the focused button, so the loan is made without a mouse click. Focus stays on
    // the button afterwards, which lets the second Space below try Check-Out again.
    QTest::keyClick(fx->focused(), Qt::Key_Space);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Title is Now Checked Out")});
    QCOMPARE(stored("PeoID", "Moby Dick").toLongLong(), bob);

    // Nobody is chosen any more: the next Check-Out does not lend to Bob again.
    QVERIFY(fx->people()->selectionModel()->selectedIndexes().isEmpty());
    // Recorded messages pile up, so the first one is cleared to let the next comparison see the
    // refusal by itself.
    fx->messages.clear();
    QTest::keyClick(fx->focused(), Qt::Key_Space);
    QCOMPARE(fx->messages.texts(), QStringList{NoPerson});
}

void TestTitleLoans::aLoanPastTheLimitIsRefusedNamingThePersonAndTheLimit()
{
    // Bob already has Atlas out, so with a limit of 1 a second title is one too many. Atlas has no
    // Loan row, which means the count has to come from the titles that are out and not from the
    // Loan table.
    fx->settings({{QStringLiteral("MaxLoans"), 1}});
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    fx->choosePerson(QStringLiteral("Bob Jones"));
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Bob Jones has reached the limit of titles a person may have out (1); "
                                                              "take one back before lending another.")});
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("In"));
    // Ann has nothing out: the limit is a person's own.
    fx->messages.clear();
    fx->choosePerson(QStringLiteral("Ann Smith"));
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Title is Now Checked Out")});
}

void TestTitleLoans::checkOutIsRefusedInThisOrder_data()
{
    QTest::addColumn<bool>("person");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    // An empty operation means no button is pressed before Check-Out.
    QTest::newRow("no person, browsing") << false << QString() << NoPerson;
    // In this row two reasons to refuse hold at once, no person and an edit in progress. The
    // expected notice shows which is tested first.
    QTest::newRow("no person comes before updating") << false << "CmdTitEdit" << NoPerson;
    // Pressing Add leaves the window without a current title even though Moby Dick was clicked, so
    // the missing title is reported ahead of the update in progress. Together the rows fix the
    // order: person, title, updating.
    QTest::newRow("no title comes before updating") << true << "CmdTitAdd" << NoTitle;
    QTest::newRow("updating") << true << "CmdTitEdit" << CheckOutWhileUpdating;
}

void TestTitleLoans::checkOutIsRefusedInThisOrder()
{
    QFETCH(bool, person);
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    // The person is chosen before the operation is started, so the window is still browsing at
    // that point.
    if (person)
        fx->choosePerson(QStringLiteral("Ann Smith"));
    if (!operation.isEmpty())
        fx->click(operation);
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(fx->messages.texts(), QStringList{notice});
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("In"));
    // A refusal must not leave the Check-Out panel highlighted, unlike a check-out that fails
    // while writing.
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckOut), NormalColour);
}

void TestTitleLoans::checkOutLendsTheTitleUntilTheDueDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("loanPeriod");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dateOut");
    QTest::addColumn<QString>("dateDue");
    QTest::addColumn<QString>("storedDue");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("no loan period: due the day it goes out")
        << us << "0" << "Ann Smith" << "Ann Smith" << "12/20/2026" << "12/20/2026" << "2026-12-20";
    // The list entry is first name, a space and last name as they are on file: "  Cy " and " Young
    // " give three spaces in the middle. The stored name is trimmed and its inner spaces reduced
    // to one. December 20 plus 14 days is January 3, so the year must roll over too.
    QTest::newRow("two weeks, over the year's end, the name stripped")
        << us << "14" << "  Cy   Young  " << "Cy Young" << "12/20/2026" << "1/3/2027" << "2027-01-03";
    // The boxes change with the locale, 1/3/2027 becoming 03.01.2027, while the stored due date is
    // the same 2027-01-03 in both.
    QTest::newRow("de_DE two weeks") << QLocale(QLocale::German, QLocale::Germany) << "14" << "Ann Smith" << "Ann Smith"
                                     << "20.12.2026" << "03.01.2027" << "2027-01-03";
}

void TestTitleLoans::checkOutLendsTheTitleUntilTheDueDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, loanPeriod);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, dateOut);
    QFETCH(QString, dateDue);
    QFETCH(QString, storedDue);
    // Set before the window opens, so that the dates it shows follow the row's locale.
    QLocale::setDefault(locale);
    fx->settings({{QStringLiteral("DefDaysNum"), loanPeriod}});
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->chooseStatus(lw::FrmTitNames::OptIn);
    // No title is clicked here. The In list holds just Moby Dick, and the check-out acts on it.
    fx->choosePerson(entry);
    fx->click(lw::FrmTitNames::CmdTitCheckOut);

    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Title is Now Checked Out")});
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckOut), NormalColour);
    // The borrower's id is worked out from the entry text: the row with Cy in it expects cy, the
    // others ann.
    const qint64 borrower = entry.contains(QLatin1String("Cy")) ? cy : ann;
    QCOMPARE(stored("PeoID", "Moby Dick").toLongLong(), borrower);
    QCOMPARE(stored("PeoName", "Moby Dick").toString(), name);
    // Stored as ISO, shown in the locale's short date.
    QCOMPARE(stored("DateOut", "Moby Dick").toString(), QStringLiteral("2026-12-20"));
    QCOMPARE(stored("DateDue", "Moby Dick").toString(), storedDue);
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("Out"));
    QCOMPARE(fx->box(Field::FieldDateOut)->text(), dateOut);
    QCOMPARE(fx->box(Field::FieldDateDue)->text(), dateDue);
    // The columns come back joined by bars. The last one, DateIn, is empty because the loan is
    // still open.
    QCOMPARE(fx->database.rows(QStringLiteral("SELECT TitleName, PeoName, DateOut, DateDue, DateIn FROM Loan")),
             QStringList{QStringLiteral("Moby Dick|%1|2026-12-20|%2|").arg(name, storedDue)});
    // The list is not queried again: the title stays in the In list, showing Out.
    QCOMPARE(fx->listedTitles(), QStringList{QStringLiteral("Moby Dick")});
    QCOMPARE(fx->grid()->model()->index(0, 0).data().toString(), QStringLiteral("Out"));
}

// A title that is out can be lent on without being checked in first. The new borrower and both
// dates replace Bob's, and the due date is 14 days after today, the period that applies when a
// test sets none.
void TestTitleLoans::checkingOutATitleThatIsOutLendsItAgain()
{
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Atlas of Birds"));
    fx->choosePerson(QStringLiteral("Ann Smith"));
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(stored("PeoID", "Atlas of Birds").toLongLong(), ann);
    QCOMPARE(stored("PeoName", "Atlas of Birds").toString(), QStringLiteral("Ann Smith"));
    QCOMPARE(stored("DateOut", "Atlas of Birds").toString(), QStringLiteral("2026-12-20"));
    QCOMPARE(stored("DateDue", "Atlas of Birds").toString(), QStringLiteral("2027-01-03"));
    QCOMPARE(stored("Status", "Atlas of Birds").toString(), QStringLiteral("Out"));
}

void TestTitleLoans::personDeletedAfterTheLoadCannotBorrow()
{
    fx->open();
    // Deleted after the window has opened, so Ann is still in the list and can be chosen.
    // Check-Out has to look her up again to find that she is gone.
    fx->database.execute(QStringLiteral("DELETE FROM Peo WHERE PeoLname = 'Smith'"));
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    fx->choosePerson(QStringLiteral("Ann Smith"));
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Can't locate that person. They may have been deleted.")});
    QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
    QCOMPARE(fx->box(Field::FieldStatus)->text(), QStringLiteral("In"));
    // The borrower box must stay empty too, so the lookup has to fail before anything is put on
    // show.
    QCOMPARE(fx->box(Field::FieldBorrowerName)->text(), QString());
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("In"));
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckOut), NormalColour);
}

void TestTitleLoans::checkInIsRefusedInThisOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    // Add leaves no current title, so both reasons hold and the missing record is the one
    // reported.
    QTest::newRow("no title comes before updating") << "CmdTitAdd" << NoRecord;
    QTest::newRow("updating") << "CmdTitEdit" << CheckInWhileUpdating;
}

void TestTitleLoans::checkInIsRefusedInThisOrder()
{
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Atlas of Birds"));
    fx->click(operation);
    fx->click(lw::FrmTitNames::CmdTitCheckIn);
    QCOMPARE(fx->messages.texts(), QStringList{notice});
    QCOMPARE(stored("Status", "Atlas of Birds").toString(), QStringLiteral("Out"));
}

void TestTitleLoans::checkInOfATitleThatIsInAsksNothingAndKeepsTheBorrower()
{
    // Leaves borrower details on a title whose status is In, to see which of them a check-in
    // clears.
    fx->database.execute(QStringLiteral("UPDATE Tit SET PeoID = 7, PeoName = 'Someone', DateOut = '1/1/2026' "
                                         "WHERE TitleName = 'Moby Dick'"));
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    fx->click(lw::FrmTitNames::CmdTitCheckIn);
    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("In"));
    // The name is cleared to a single space, not to an empty string, and the dates become empty.
    QCOMPARE(stored("PeoName", "Moby Dick").toString(), QStringLiteral(" "));
    QCOMPARE(stored("DateOut", "Moby Dick").toString(), QString());
    QCOMPARE(stored("DateDue", "Moby Dick").toString(), QString());
    // The id is kept on this path. A title that was not In gets PeoID 0 when it is checked in, as
    // the next test shows.
    QCOMPARE(stored("PeoID", "Moby Dick").toLongLong(), 7);
}

void TestTitleLoans::checkInOfATitleThatIsNotInAsksFirst_data()
{
    QTest::addColumn<QString>("status");
    // The column type must match the type fetched below exactly, hence the casts to qint16 in the
    // rows.
    QTest::addColumn<qint16>("answer");
    QTest::addColumn<bool>("checkedIn");
    QTest::newRow("out, confirmed") << "Out" << qint16(AnswerOk) << true;
    QTest::newRow("out, cancelled") << "Out" << qint16(AnswerCancel) << false;
    // The status is compared with regard to case, so "in" counts as not in: the question is asked,
    // and a confirmed check-in stores "In".
    QTest::newRow("in written in other letter case is not in") << "in" << qint16(AnswerOk) << true;
}

void TestTitleLoans::checkInOfATitleThatIsNotInAsksFirst()
{
    QFETCH(QString, status);
    QFETCH(qint16, answer);
    QFETCH(bool, checkedIn);
    fx->database.execute(QStringLiteral("UPDATE Tit SET Status = '%1' WHERE TitleName = 'Atlas of Birds'").arg(status));
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Atlas of Birds"));
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    fx->messages.answerNext(answer);
    fx->click(lw::FrmTitNames::CmdTitCheckIn);

    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Check in Title: Atlas of Birds Are you sure ?")});
    QCOMPARE(fx->messages.last().kind, MessageKind::OkCancel);
    QCOMPARE(fx->messages.last().caption, QStringLiteral("ABC Company"));
    // The Check-In panel goes back to normal whether the answer was OK or Cancel.
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckIn), NormalColour);
    QCOMPARE(stored("Status", "Atlas of Birds").toString(), checkedIn ? QStringLiteral("In") : status);
    QCOMPARE(stored("PeoID", "Atlas of Birds").toLongLong(), checkedIn ? 0 : bob);
    QCOMPARE(stored("PeoName", "Atlas of Birds").toString(), checkedIn ? QStringLiteral(" ") : QStringLiteral("Bob Jones"));
    QCOMPARE(stored("DateOut", "Atlas of Birds").toString(), checkedIn ? QString() : QStringLiteral("2026-12-01"));
    QCOMPARE(stored("DateDue", "Atlas of Birds").toString(), checkedIn ? QString() : QStringLiteral("2026-12-15"));
    // Atlas went out before loans were kept: its loan is written as it comes back.
    QCOMPARE(fx->database.rows(QStringLiteral("SELECT TitleName, PeoName, DateOut, DateDue, DateIn FROM Loan")),
             checkedIn && status == QLatin1String("Out") ? QStringList{QStringLiteral("Atlas of Birds|Bob Jones|2026-12-01|2026-12-15|2026-12-20")}
                                                         : QStringList());
}

void TestTitleLoans::failedCheckOutLeavesItsPanelLitAndStoresNothing()
{
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    fx->choosePerson(QStringLiteral("Ann Smith"));
    // The loan cannot be written: the title's change goes with it.
    fx->database.execute(QStringLiteral("DROP TABLE Loan"));
    // The table is dropped after the window is open and the choices are made, so the failure comes
    // at the write itself. Title and loan have to be stored together or not at all: Moby Dick
    // stays In with no date out. The panel stays highlighted, where a refusal or a success returns
    // it to normal.
    fx->click(lw::FrmTitNames::CmdTitCheckOut);
    QCOMPARE(fx->messages.shown().size(), 1);
    QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckOut), HighlightColour);
    QCOMPARE(stored("Status", "Moby Dick").toString(), QStringLiteral("In"));
    QCOMPARE(stored("DateOut", "Moby Dick").toString(), QString());
}

void TestTitleLoans::aTitleChangedAtAnotherDeskIsNotWrittenOver_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("check-out") << "CmdTitCheckOut";
    QTest::newRow("check-in") << "CmdTitCheckIn";
    QTest::newRow("renew") << "CmdTitRenew";
}

void TestTitleLoans::aTitleChangedAtAnotherDeskIsNotWrittenOver()
{
    QFETCH(QString, operation);
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Atlas of Birds"));
    // Needed for check-out alone; check-in and renew take no person, and the choice does them no
    // harm.
    fx->choosePerson(QStringLiteral("Ann Smith"));
    // Another desk takes Atlas back from Bob and lends it to Cy.
    fx->database.execute(QStringLiteral("UPDATE Tit SET PeoID = %1, PeoName = 'Cy Young' WHERE TitleName = 'Atlas of Birds'").arg(cy));

    fx->click(operation);

    // The last message is the one compared, because check-in may ask its question before the
    // conflict is noticed.
    QCOMPARE(fx->messages.texts().last(),
             QStringLiteral("This title was changed at another desk or in another window since it was shown, so nothing "
                            "was written. It now shows as it is on file."));
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    // Each operation would leave its own trace: check-out would store Ann's id, check-in 0, and
    // renew a later due date. The borrower and due date checks together cover the three.
    QCOMPARE(stored("PeoID", "Atlas of Birds").toLongLong(), cy);
    QCOMPARE(stored("DateDue", "Atlas of Birds").toString(), QStringLiteral("2026-12-15"));
    QCOMPARE(fx->database.scalar(QStringLiteral("SELECT count(*) FROM Loan")).toInt(), 0);
    // The window must also read the title again, so that the next try starts from what is on file.
    QCOMPARE(fx->box(Field::FieldBorrowerName)->text(), QStringLiteral("Cy Young"));
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitCheckOut), NormalColour);
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitRenew), NormalColour);
}

void TestTitleLoans::renewMakesTheTitleDueAgainFromToday()
{
    // The category's own 7 days are used here in place of the usual 14.
    fx->database.execute(QStringLiteral("UPDATE Cat SET CatDays = 7 WHERE CatDesc = 'Books'"));
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Atlas of Birds"));
    fx->click(lw::FrmTitNames::CmdTitRenew);

    QCOMPARE(fx->messages.described(), QStringList{test::notice(QStringLiteral("The title is now due back on 12/27/2026."))});
    // Counted from today and not from the old due date: December 20 plus 7 is December 27, where
    // December 15 plus 7 would give the 22nd.
    QCOMPARE(stored("DateDue", "Atlas of Birds").toString(), QStringLiteral("2026-12-27"));
    QCOMPARE(fx->box(Field::FieldDateDue)->text(), QStringLiteral("12/27/2026"));
    // Atlas had no Loan row, so renewing writes one. It keeps the original date out, takes the new
    // due date, has no date in and counts one renewal.
    QCOMPARE(fx->database.rows(QStringLiteral("SELECT DateOut, DateDue, DateIn, Renewals FROM Loan")),
             QStringList{QStringLiteral("2026-12-01|2026-12-27||1")});
}

void TestTitleLoans::renewIsRefused_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a title that is in") << "Moby Dick" << QString()
                                        << "Only a title that is out can be renewed; this one is in.";
    QTest::newRow("while editing") << "Atlas of Birds" << "CmdTitEdit"
                                   << "Can't renew a title while adding or editing one. First save or cancel your changes, "
                                      "then you can renew the title.";
    // While adding there is no current title, so that is reported instead of the notice about
    // adding or editing.
    QTest::newRow("while adding") << "Atlas of Birds" << "CmdTitAdd" << "No Title Selected";
}

void TestTitleLoans::renewIsRefused()
{
    QFETCH(QString, title);
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(title);
    if (!operation.isEmpty())
        fx->click(operation);
    fx->click(lw::FrmTitNames::CmdTitRenew);
    QCOMPARE(fx->messages.texts(), QStringList{notice});
    // Atlas is checked in each row, even where Moby Dick is the title being renewed, so a renewal
    // that touched the wrong title would show.
    QCOMPARE(stored("DateDue", "Atlas of Birds").toString(), QStringLiteral("2026-12-15"));
    QCOMPARE(fx->database.scalar(QStringLiteral("SELECT count(*) FROM Loan")).toInt(), 0);
}

// The red is dark on a light grid and light on a dark one, legible on either.
void TestTitleLoans::anOverdueTitleShowsItsStatusInRed_data()
{
    QTest::addColumn<QColor>("gridColour");
    QTest::addColumn<QString>("red");
    QTest::newRow("light desktop") << QColor(Qt::white) << QStringLiteral("#990000");
    QTest::newRow("dark desktop") << QColor(0x1e, 0x1e, 0x1e) << QStringLiteral("#ff8080");
}

void TestTitleLoans::anOverdueTitleShowsItsStatusInRed()
{
    QFETCH(QColor, gridColour);
    QFETCH(QString, red);
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Base, gridColour);
    // Set before the window opens, so the grid is built with the row's base colour.
    QApplication::setPalette(desktop);
    // QCOMPARE returns from the function when it fails, so the palette is put back by a guard;
    // otherwise a failing row would pass its colours on to later tests.
    const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });
    fx->database.addTitle(QStringLiteral("Clocks"), QStringLiteral("Books"),
                          {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), ann},
                           {QStringLiteral("DateOut"), QStringLiteral("2026-12-19")}, {QStringLiteral("DateDue"), QStringLiteral("2026-12-20")}});
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    const QAbstractItemModel *model = fx->grid()->model();
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex status = model->index(row, 0);
        // A title that is not overdue supplies no foreground colour of its own, and the invalid
        // value is written as "plain" to make that visible in the comparison.
        const QVariant colour = status.data(Qt::ForegroundRole);
        shown.append(model->index(row, 1).data().toString() + QLatin1Char('|') + status.data().toString() + QLatin1Char('|')
                     + (colour.isValid() ? colour.value<QColor>().name() : QStringLiteral("plain")));
    }
    // Atlas was due on 12/15; Clocks is due today, so not yet overdue.
    QCOMPARE(shown, (QStringList{QStringLiteral("Atlas of Birds|Out|") + red, QStringLiteral("Clocks|Out|plain"),
                                 QStringLiteral("Moby Dick|In|plain")}));
}

// Supplies main with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestTitleLoans)
#include "tst_titleloans.moc"
