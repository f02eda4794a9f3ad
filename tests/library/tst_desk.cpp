/*
 * Runs the lending desk against a small library and checks both what each scan says and what the
 * store holds afterwards. Codes are first resolved alone, to a title, a person, both or nothing;
 * then whole sittings are played through a desk::Session, which carries the borrower and the
 * undoable transactions from one scan to the next. Every test row gets a fresh library from
 * init(), with a second connection on it for changes made elsewhere. Data rows write keys as
 * placeholders, since they are built before init() has made the keys, and storeState() turns the
 * store into one comparable line.
 */
#include "library/Codes.h"
#include "library/Desk.h"
#include "library/LoanLists.h"
#include "library/Holds.h"
#include "library/Loans.h"
#include "library/Scan.h"
#include "store/Library.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;

namespace {

// A fixed day keeps the due dates in the rows literal: 14 days from 2026-12-20 is 2027-01-03.
const QDate Today(2026, 12, 20);

// "title Walden", "person Ann Lee", "both Lamp Bob Ray", "two titles Walden Atlas",
// "two people Ann Lee Bob Ray" or "nothing".
QString described(const scan::Target &target)
{
    // Two matches of one kind put the second name in secondName, while a title and a person fill
    // titleName and personName. The order of the names is part of what the rows compare.
    switch (target.found) {
    case scan::Found::Nothing: return QStringLiteral("nothing");
    case scan::Found::Title: return QStringLiteral("title ") + target.titleName;
    case scan::Found::Person: return QStringLiteral("person ") + target.personName;
    case scan::Found::Both: return QStringLiteral("both %1 %2").arg(target.titleName, target.personName);
    case scan::Found::TwoTitles: return QStringLiteral("two titles %1 %2").arg(target.titleName, target.secondName);
    case scan::Found::TwoPeople: return QStringLiteral("two people %1 %2").arg(target.personName, target.secondName);
    }
    return {};
}

} // namespace

// A sitting at the desk as a run of scans, each checked against what the store then holds. Two
// connections on one library stand for two desks.
class TestDesk : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each row of a data-driven test, not once per
    // test, so rows cannot see each other's loans.
    void init();
    void cleanup();

    void aCodeIsReadInItsOrder_data();
    void aCodeIsReadInItsOrder();
    void aCodeAnotherToolStoredWithBlanksIsFoundWithoutThem_data();
    void aCodeAnotherToolStoredWithBlanksIsFoundWithoutThem();
    void aCodeIsLookedUpThroughAnIndexOfTheCodesWithoutBlanks();
    void aRunOfScansLeavesTheStoreAsEachSays_data();
    void aRunOfScansLeavesTheStoreAsEachSays();
    void twoDesksScanningOneTitleLendItOnce();
    void theBorrowerLineWarnsOfOverdueTitlesAndTheLimit();
    void theListsOfTitlesOutHoldWhatTheyName_data();
    void theListsOfTitlesOutHoldWhatTheyName();

private:
    QString withKeys(QString text) const;
    QString storeState();

    // Declared before otherDesk, and so destroyed after it: the second connection is gone before
    // the database it is open on.
    std::unique_ptr<test::TestDatabase> db;
    store::Connection otherDesk;
    // Keys of the fixture's rows, set anew by init(). The _data slots run before it and would see
    // values from an earlier test or 0, which is why they write {walden} and the like.
    qint64 walden = 0;
    qint64 atlas = 0;
    qint64 lamp = 0;
    qint64 ann = 0;
    qint64 bob = 0;
};

void TestDesk::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    walden = db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), {{QStringLiteral("Barcode"), QStringLiteral("978-1")}});
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    // Lamp's barcode equals Bob's card code on purpose, which gives the rows one code that is both
    // a title and a person. Atlas has no barcode and is reached by its key.
    lamp = db->addTitle(QStringLiteral("Lamp"), QStringLiteral("Books"), {{QStringLiteral("Barcode"), QStringLiteral("BOTH-1")}});
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("CardCode"), QStringLiteral("ANN-1")}});
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"), {{QStringLiteral("CardCode"), QStringLiteral("BOTH-1")}});
    // Puts all titles in with no borrower, the state that the last test names as {"In", 0} when it
    // checks them out.
    db->execute(QStringLiteral("UPDATE Tit SET Status = 'In', PeoID = 0"));
    db->execute(QStringLiteral("UPDATE Lab SET DefDaysNum = '14'"));
    otherDesk = store::openLibrary(db->path());
}

void TestDesk::cleanup()
{
    // The second connection has to be let go first, while the database it is open on still exists.
    otherDesk = store::Connection();
    db.reset();
}

// The fixture's keys in a text: {walden}, {atlas}, {lamp}, {ann}, {bob}.
QString TestDesk::withKeys(QString text) const
{
    // A plain text replacement, so a placeholder may stand within a code: T{atlas} becomes T
    // followed by the key. Text without placeholders comes back unchanged.
    const std::pair<const char *, qint64> keys[] = {{"{walden}", walden}, {"{atlas}", atlas}, {"{lamp}", lamp}, {"{ann}", ann}, {"{bob}", bob}};
    for (const auto &[name, key] : keys)
        text.replace(QLatin1String(name), QString::number(key));
    return text;
}

// "Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0": each title's borrower and due date,
// then the open and all loan rows.
QString TestDesk::storeState()
{
    // Any status other than 'Out' prints as "in", so a title set aside for someone looks like one
    // on the shelf. Ordering by TitID keeps the titles in the order init() added them. The third
    // number after "loans:" counts renewals, not loans.
    const QStringList titles = db->rows(QStringLiteral(
        "SELECT TitleName || ':' || CASE WHEN Status = 'Out' THEN trim(PeoName) || '@' || DateDue ELSE 'in' END FROM Tit ORDER BY TitID"));
    return titles.join(QLatin1Char(' '))
        + QStringLiteral(" loans:%1/%2/%3").arg(db->scalar(QStringLiteral("SELECT count(*) FROM Loan WHERE DateIn IS NULL")).toInt())
              .arg(db->scalar(QStringLiteral("SELECT count(*) FROM Loan")).toInt())
              .arg(db->scalar(QStringLiteral("SELECT count(*) FROM LoanRenewal")).toInt());
}

void TestDesk::aCodeIsReadInItsOrder_data()
{
    QTest::addColumn<QString>("code");
    // Decides how a bare number is read: as a person while the desk still needs a borrower, as a
    // title once it has one. A barcode, a card code or a number led by T or P means the same
    // either way, as the rows with P and BOTH-1 show.
    QTest::addColumn<bool>("borrowerChosen");
    QTest::addColumn<QString>("found");
    QTest::newRow("barcode") << "978-1" << false << "title Walden";
    QTest::newRow("card code, blanks around it") << "  ANN-1 " << false << "person Ann Lee";
    QTest::newRow("codes compare exactly") << "ann-1" << false << "nothing";
    QTest::newRow("both at once") << "BOTH-1" << true << "both Lamp Bob Ray";
    QTest::newRow("T and a number") << "T{atlas}" << false << "title Atlas";
    QTest::newRow("P and a number") << "p{bob}" << true << "person Bob Ray";
    QTest::newRow("a number without a borrower") << "{bob}" << false << "person Bob Ray";
    QTest::newRow("a number with a borrower") << "{lamp}" << true << "title Lamp";
    // A well-formed key without a row behind it has to end as nothing, not as a person with an
    // empty name.
    QTest::newRow("a number on file as neither") << "P99999" << false << "nothing";
    QTest::newRow("words") << "hello" << false << "nothing";
}

void TestDesk::aCodeIsReadInItsOrder()
{
    QFETCH(QString, code);
    QFETCH(bool, borrowerChosen);
    QFETCH(QString, found);
    // The placeholders are filled in here, where init() has made the keys.
    QCOMPARE(described(scan::resolve(db->connection(), withKeys(code), borrowerChosen)), found);
}

// The codes as the sqlite3 shell or another program may leave them; the program's own windows
// and imports store them without blanks.
void TestDesk::aCodeAnotherToolStoredWithBlanksIsFoundWithoutThem_data()
{
    // A whole SQL statement that changes one code behind the program's back. The \t in it reaches
    // the database as a real tab.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found");
    QTest::newRow("a barcode with spaces") << "UPDATE Tit SET Barcode = '  978-1 ' WHERE TitleName = 'Walden'" << "978-1"
                                           << "title Walden";
    QTest::newRow("a barcode with a tab, scanned with a space") << "UPDATE Tit SET Barcode = '978-1\t' WHERE TitleName = 'Walden'"
                                                                << " 978-1" << "title Walden";
    QTest::newRow("a card code with blanks") << "UPDATE Peo SET CardCode = ' \tANN-1' WHERE PeoFname = 'Ann'" << "ANN-1"
                                             << "person Ann Lee";
    QTest::newRow("letter case still counts") << "UPDATE Peo SET CardCode = ' ANN-1 ' WHERE PeoFname = 'Ann'" << "ann-1" << "nothing";
    // Only blanks at the ends are dropped. Removing those inside as well would make '978 1' and
    // '9781' the same code.
    QTest::newRow("blanks within the code still count") << "UPDATE Tit SET Barcode = '978 1' WHERE TitleName = 'Walden'" << "978-1"
                                                        << "nothing";
    // A second row of the code with blanks would print the same label: neither is taken for the other.
    QTest::newRow("two titles, one with blanks") << "UPDATE Tit SET Barcode = ' 978-1' WHERE TitleName = 'Atlas'" << "978-1"
                                                 << "two titles Walden Atlas";
    QTest::newRow("two people, one with blanks") << "UPDATE Peo SET CardCode = 'ANN-1 ' WHERE PeoFname = 'Bob'" << "ANN-1"
                                                 << "two people Ann Lee Bob Ray";
    QTest::newRow("a title and a person, one with blanks") << "UPDATE Peo SET CardCode = '978-1  ' WHERE PeoFname = 'Bob'" << "978-1"
                                                           << "both Walden Bob Ray";
}

void TestDesk::aCodeAnotherToolStoredWithBlanksIsFoundWithoutThem()
{
    QFETCH(QString, stored);
    QFETCH(QString, code);
    QFETCH(QString, found);
    // Written on the second connection and looked up on the first, so the look-up has to see what
    // another program has stored.
    otherDesk.execute(stored);
    QCOMPARE(described(scan::resolve(db->connection(), code, true)), found);
}

// A scan must stay quick at a million titles: the look-up's condition is the one the indexes of
// the codes without blanks are made on, on either engine.
void TestDesk::aCodeIsLookedUpThroughAnIndexOfTheCodesWithoutBlanks()
{
    // A server would read a table this small whole, however it is asked.
    if (db->isServer())
        db->execute(QStringLiteral("SET enable_seqscan = off"));
    // Each pair gives the index name expected below: Tit and Barcode make TitByTrimmedBarcode.
    const std::pair<const char *, const char *> lookUps[] = {{"Tit", "Barcode"}, {"Peo", "CardCode"}};
    for (const auto &[table, column] : lookUps) {
        // A planner matches an index on an expression only if the query uses the same expression,
        // and a partial index only if the query implies its condition. That is why the SQL comes
        // from codes::withoutBlanksSql and keeps the <> '' test on the plain column.
        const QString select = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ''")
                                   .arg(QLatin1String(table), codes::withoutBlanksSql(QLatin1String(column)), QLatin1String(column));
        store::Statement plan(db->connection(), (db->isServer() ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + select);
        plan.bindAll({QStringLiteral("978-1")});
        QStringList steps;
        // The readable step is in the last column on either engine: SQLite puts its detail after
        // some numbers, PostgreSQL returns a single column.
        while (plan.step())
            steps.append(plan.value(plan.columnCount() - 1).toString());
        const QString index = QStringLiteral("%1ByTrimmed%2").arg(QLatin1String(table), QLatin1String(column));
        // PostgreSQL folds unquoted names to lower case, so the index name is compared without
        // regard to case.
        QVERIFY2(steps.join(QLatin1Char('\n')).contains(index, Qt::CaseInsensitive), qPrintable(steps.join(QLatin1Char('\n'))));
    }
}

// Each step: "<action> | ok or refused | words the sentence holds, or - | the store after it".
// Actions: L, R or N and a code (lend, return, renew), U (undo), limit N, day yyyy-MM-dd, and
// other <title key> (another desk takes the title back), hold <title key> <person key> (a reservation),
// store <statement> (another tool writes the library).
void TestDesk::aRunOfScansLeavesTheStoreAsEachSays_data()
{
    QTest::addColumn<QStringList>("steps");
    // The first scan only chooses the borrower and leaves the store alone. Each title after it
    // adds one open loan, whether scanned as a barcode, as T and a key, or as a bare key, which
    // counts as a title because a borrower is chosen by then.
    QTest::newRow("person then titles") << QStringList{
        "L ANN-1 | ok | Ann Lee is the borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | \"Walden\" is lent to Ann Lee, due | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "L T{atlas} | ok | \"Atlas\" is lent to Ann Lee | Walden:Ann Lee@2027-01-03 Atlas:Ann Lee@2027-01-03 Lamp:in loans:2/2/0",
        "L {lamp} | ok | \"Lamp\" is lent | Walden:Ann Lee@2027-01-03 Atlas:Ann Lee@2027-01-03 Lamp:Ann Lee@2027-01-03 loans:3/3/0"};
    QTest::newRow("no borrower yet") << QStringList{
        "L 978-1 | refused | Scan the borrower's card first | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    QTest::newRow("unknown code") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L X-404 | refused | The code \"X-404\" is neither a title nor a person | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    QTest::newRow("a code that is both") << QStringList{
        "L BOTH-1 | refused | both the barcode of the title \"Lamp\" and the card code of Bob Ray | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    // The last step is two literals with no comma between them, so they join into one string with
    // its four parts.
    QTest::newRow("a code on two titles once its blanks are dropped") << QStringList{
        "store UPDATE Tit SET Barcode = ' 978-1' WHERE TitleName = 'Atlas' | ok | - | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | refused | The code \"978-1\" is the barcode of both \"Walden\" and \"Atlas\"; change one of them. "
        "| Walden:in Atlas:in Lamp:in loans:0/0/0"};
    // Scanning Ann's card replaces Bob as the borrower without touching his loan. The return then
    // goes by the title's loan and not by the borrower at the desk. The loan row stays and is
    // merely closed, so the counts go from 1/1/0 to 0/1/0.
    QTest::newRow("a title out to another, then taken back") << QStringList{
        "L P{bob} | ok | Bob Ray is the borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent to Bob Ray | Walden:Bob Ray@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "L ANN-1 | ok | Ann Lee is the borrower | Walden:Bob Ray@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "L 978-1 | refused | \"Walden\" is out to Bob Ray, due 1/3/2027; choose Return | Walden:Bob Ray@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "R 978-1 | ok | \"Walden\" is back from Bob Ray | Walden:in Atlas:in Lamp:in loans:0/1/0"};
    QTest::newRow("over the limit") << QStringList{
        "limit 1 | ok | - | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "L T{atlas} | refused | Ann Lee has reached the limit of titles a person may have out (1) | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0"};
    QTest::newRow("return a title that is in") << QStringList{
        "R 978-1 | refused | \"Walden\" is in already | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    // The new due date counts from the day of renewal, not from the old due date: 2026-12-23 plus
    // 14 days is 2027-01-06. The loan stays the same row, and the renewal gets a row of its own.
    QTest::newRow("renew") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "day 2026-12-23 | ok | - | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "N 978-1 | ok | now due 1/6/2027 | Walden:Ann Lee@2027-01-06 Atlas:in Lamp:in loans:1/1/1",
        "N T{atlas} | refused | only a title that is out can be renewed | Walden:Ann Lee@2027-01-06 Atlas:in Lamp:in loans:1/1/1"};
    // Undoing a loan removes its row, 1/1/0 to 0/0/0, where a return would leave 0/1/0. Choosing
    // the borrower is no transaction, so the second undo finds nothing.
    QTest::newRow("undo a loan") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "U | ok | Undone: \"Walden\" | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "U | refused | nothing to undo | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    // Undo reopens the loan that was closed, with its old due date, and adds no second one: the
    // count of all loans stays at 1.
    QTest::newRow("undo a return") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "R 978-1 | ok | back | Walden:in Atlas:in Lamp:in loans:0/1/0",
        "U | ok | Undone | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0"};
    // Undo works backwards from the newest step: first the renewal goes and the earlier due date
    // returns, then the loan itself goes.
    QTest::newRow("undo a renewal") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "day 2026-12-23 | ok | - | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "N 978-1 | ok | renewed | Walden:Ann Lee@2027-01-06 Atlas:in Lamp:in loans:1/1/1",
        "U | ok | Undone | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "U | ok | Undone | Walden:in Atlas:in Lamp:in loans:0/0/0"};
    // The title is kept for Bob until 12/27/2026, seven days after it came back, and Ann is
    // refused though it shows as in. Lending it to Bob opens a second loan row, hence 1/2/0 at the
    // end.
    QTest::newRow("a title that comes back with a queue is set aside, and lent only to its holder") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "hold {walden} {bob} | ok | - | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "R 978-1 | ok | \"Walden\" is back from Ann Lee. Reserved for Bob Ray: put it aside. | Walden:in Atlas:in Lamp:in loans:0/1/0",
        "L 978-1 | refused | This title is set aside for Bob Ray until 12/27/2026. \"Walden\" was not lent | Walden:in Atlas:in Lamp:in loans:0/1/0",
        "L P{bob} | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/1/0",
        "L 978-1 | ok | lent to Bob Ray | Walden:Bob Ray@2027-01-03 Atlas:in Lamp:in loans:1/2/0"};
    // Undo has to compare the title with the state this desk left it in. Putting the loan back
    // blindly would overwrite the return made at the other desk.
    QTest::newRow("undo refused after another desk changed the title") << QStringList{
        "L ANN-1 | ok | borrower | Walden:in Atlas:in Lamp:in loans:0/0/0",
        "L 978-1 | ok | lent | Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0",
        "other {walden} | ok | - | Walden:in Atlas:in Lamp:in loans:0/1/0",
        "U | refused | \"Walden\" was changed at another desk | Walden:in Atlas:in Lamp:in loans:0/1/0"};
}

void TestDesk::aRunOfScansLeavesTheStoreAsEachSays()
{
    QFETCH(QStringList, steps);
    // One session lasts for all steps of a row, since the borrower and the steps to undo are held
    // in it and not in the store.
    desk::Session session(db->connection());
    QDate today = Today;
    for (const QString &step : steps) {
        const QStringList parts = withKeys(step).split(QStringLiteral(" | "));
        // Has to come before the parts are used by index. A step with a separator too many or too
        // few stops here instead of being checked against the wrong text.
        QCOMPARE(parts.size(), 4);
        const QString action = parts[0].section(QLatin1Char(' '), 0, 0);
        // Everything after the first blank, so a store action keeps its whole statement. For U it
        // is empty.
        const QString argument = parts[0].section(QLatin1Char(' '), 1);
        // Actions that bypass the session leave this as it is, and their rows expect "ok" and "-".
        // A default outcome must therefore count as not refused.
        desk::Outcome outcome;
        if (action == QLatin1String("U")) {
            outcome = session.undo(today);
        } else if (action == QLatin1String("limit")) {
            db->execute(QStringLiteral("UPDATE Lab SET MaxLoans = ") + QString::number(argument.toInt()));
        } else if (action == QLatin1String("day")) {
            // Moves only the test's own day; the scans and undos after it are handed the new one.
            today = QDate::fromString(argument, Qt::ISODate);
        } else if (action == QLatin1String("hold")) {
            // The person's key is the second word of the argument, after the title's. The
            // reservation has to come out as Queued, which fits a title that is still out to
            // somebody.
            const qint64 peoId = argument.section(QLatin1Char(' '), 1, 1).toLongLong();
            QCOMPARE(holds::reserve(db->connection(), argument.section(QLatin1Char(' '), 0, 0).toLongLong(), peoId, 14, today).outcome,
                     holds::Reservation::Queued);
        } else if (action == QLatin1String("store")) {
            otherDesk.execute(argument);
        } else if (action == QLatin1String("other")) {
            // Names Ann as the borrower the other desk sees, so this action suits only a title
            // that is out to her.
            QVERIFY(loans::checkIn(otherDesk, argument.toLongLong(), {QStringLiteral("Out"), ann}, today).done());
        } else {
            // Whatever is neither L nor R is scanned as a renewal, so a new kind of action needs
            // its own branch above this one.
            const desk::Mode mode = action == QLatin1String("L") ? desk::Mode::Lend
                                  : action == QLatin1String("R") ? desk::Mode::Return : desk::Mode::Renew;
            outcome = session.scan(argument, mode, 14, QDateTime(today, QTime(10, 0)));
        }
        // Checked both ways: a step marked ok that is refused fails, and so does one marked
        // refused that goes through.
        QVERIFY2(outcome.refused == (parts[1] == QLatin1String("refused")), qPrintable(step + QStringLiteral(": ") + outcome.sentence));
        QVERIFY2(parts[2] == QLatin1String("-") || outcome.sentence.contains(parts[2]), qPrintable(step + QStringLiteral(": ") + outcome.sentence));
        // Compared after each step and not just at the end, which also shows that a refused step
        // changed nothing.
        QCOMPARE(storeState(), parts[3]);
    }
}

void TestDesk::twoDesksScanningOneTitleLendItOnce()
{
    desk::Session first(db->connection());
    desk::Session second(otherDesk);
    const QDateTime now(Today, QTime(10, 0));
    QVERIFY(!first.scan(QStringLiteral("ANN-1"), desk::Mode::Lend, 14, now).refused);
    // Both desks choose their borrower before either lends, so the second one cannot have learned
    // of the loan while reading Bob's card.
    QVERIFY(!second.scan(QStringLiteral("P%1").arg(bob), desk::Mode::Lend, 14, now).refused);
    QVERIFY(!first.scan(QStringLiteral("978-1"), desk::Mode::Lend, 14, now).refused);
    // Only the store can tell the second desk that Walden went out a moment ago, so the scan has
    // to go by the title's present state there.
    const desk::Outcome late = second.scan(QStringLiteral("978-1"), desk::Mode::Lend, 14, now);
    QVERIFY(late.refused);
    QVERIFY2(late.sentence.contains(QStringLiteral("out to Ann Lee")), qPrintable(late.sentence));
    QCOMPARE(storeState(), QStringLiteral("Walden:Ann Lee@2027-01-03 Atlas:in Lamp:in loans:1/1/0"));
    // Neither a refused scan nor the choice of a borrower counts as a transaction. The first desk
    // made two scans but has one entry, the loan.
    QCOMPARE(second.transactions().size(), size_t(0));
    QCOMPARE(first.transactions().size(), size_t(1));
}

void TestDesk::theBorrowerLineWarnsOfOverdueTitlesAndTheLimit()
{
    db->execute(QStringLiteral("UPDATE Lab SET MaxLoans = 2"));
    desk::Session session(db->connection());
    // Thirty days back is 2026-11-20, so the 14-day loan falls due on 2026-12-04 and is 16 days
    // late on Today.
    const QDateTime lent(Today.addDays(-30), QTime(10, 0));
    session.scan(QStringLiteral("ANN-1"), desk::Mode::Lend, 14, lent);
    session.scan(QStringLiteral("978-1"), desk::Mode::Lend, 14, lent);
    // The line describes the borrower as of the day of the scan, when the title was not late yet.
    QCOMPARE(desk::describe(*session.borrower()), QStringLiteral("Ann Lee: 1 out, 0 overdue"));
    // Counts again as of Today, which makes Walden overdue. Having an overdue title only warns:
    // the next scan still lends Atlas and brings Ann to the limit of 2, where the second warning
    // appears.
    session.refreshBorrower(Today);
    session.scan(QStringLiteral("T%1").arg(atlas), desk::Mode::Lend, 14, QDateTime(Today, QTime(10, 0)));
    QCOMPARE(desk::describe(*session.borrower()),
             QStringLiteral("Ann Lee: 2 out, 1 overdue\nWarning: Ann Lee has overdue titles.\n"
                            "Warning: Ann Lee has reached the limit of 2 titles out."));
    session.nextPerson();
    QVERIFY(!session.borrower());
}

// Who has what, as the overdue window lists it, on either engine.
void TestDesk::theListsOfTitlesOutHoldWhatTheyName_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("listed");
    // The last part is the days overdue, negative while the title is not yet due. Walden went out
    // 49 days ago for 14 days: 49 - 14 = 35.
    QTest::newRow("overdue") << int(loans::OutList::Overdue) << QStringList{"Ann Lee|Walden|Books|35"};
    // Lamp is due in exactly 7 days, so the last day of the week belongs to the list. Walden is
    // missing because a title already overdue is not among those falling due.
    QTest::newRow("due within 7 days") << int(loans::OutList::DueWithinWeek) << QStringList{"Bob Ray|Lamp|Books|-7"};
    // The order is compared too. Ann's titles stand together ahead of Bob's, although Lamp is due
    // 13 days before Atlas.
    QTest::newRow("all out") << int(loans::OutList::AllOut)
                             << QStringList{"Ann Lee|Walden|Books|35", "Ann Lee|Atlas|Books|-20", "Bob Ray|Lamp|Books|-7"};
}

void TestDesk::theListsOfTitlesOutHoldWhatTheyName()
{
    QFETCH(int, which);
    QFETCH(QStringList, listed);
    // The state in which the caller believes each title to be, matching what init() stored; one
    // value serves for three different titles.
    const loans::ShownLoan in{QStringLiteral("In"), 0};
    QVERIFY(loans::checkOut(db->connection(), walden, ann, in, 14, Today.addDays(-49)).done());
    // Lent 10 days ago for 30 days, so 20 are left and the row shows -20.
    QVERIFY(loans::checkOut(db->connection(), atlas, ann, in, 30, Today.addDays(-10)).done());
    QVERIFY(loans::checkOut(db->connection(), lamp, bob, in, 7, Today).done());
    QStringList shown;
    for (const loans::OverdueTitle &title : loans::titlesOut(db->connection(), Today, loans::OutList(which)))
        shown.append(QStringLiteral("%1|%2|%3|%4").arg(title.person, title.title, title.category).arg(title.daysOverdue));
    QCOMPARE(shown, listed);
}

QTEST_GUILESS_MAIN(TestDesk)
#include "tst_desk.moc"
