/*
 * Checks the behaviour that windows share: a model and grid that follow a DataControl, key and
 * focus handling that depends on the edit mode, boxes bound to the columns of a row, and message
 * boxes. init stores five titles and puts scripted messages in place; titles() then gives a loaded
 * DataControl, and FieldsWindow a small form for the focus tests. Most data tests change the
 * DataControl and look at the widget, or the other way round. The two tests of the real message
 * box drop the scripted messages first and must start their timer before the box opens, because
 * the box blocks until it is answered.
 */
#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "store/DataControl.h"
#include "library/TitleLists.h"
#include "library/PeopleLists.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace lw;
using store::DataControl;

namespace {

const QString TitleName = QStringLiteral("TitleName");

// A window with two guarded fields and the buttons around them, in tab order.
struct FieldsWindow {
    // Must remain the first member: the initializers below pass its address as parent, and members
    // are initialized in the order of declaration. As their parent it also deletes the four
    // controls, so they need no cleanup of their own.
    QWidget window;
    QPushButton *edit = new QPushButton(QStringLiteral("Edit"), &window);
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
    QPushButton *save = new QPushButton(QStringLiteral("Save"), &window);

    FieldsWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : std::initializer_list<QWidget *>{edit, first, second, save})
            layout->addWidget(control);
        // Each call puts its second widget right behind its first, so the pairs are given from
        // front to back. The tab chain is a ring: after Save comes Edit again.
        QWidget::setTabOrder(edit, first);
        QWidget::setTabOrder(first, second);
        QWidget::setTabOrder(second, save);
    }
};

} // namespace

class TestConventions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordSetModelStaysConsistentThroughEveryChange();
    void gridFollowsTheCurrentRow();
    void clickInTheGridMakesTheRowCurrent();
    void deleteUnderTheGridStandsBetweenRows_data();
    void deleteUnderTheGridStandsBetweenRows();

    void enterActsAsTabOnlyWhileAddingOrEditing_data();
    void enterActsAsTabOnlyWhileAddingOrEditing();
    void fieldRefusesTheFocusWhileBrowsing_data();
    void fieldRefusesTheFocusWhileBrowsing();
    void tabPassesOverTheFieldsWhileBrowsing_data();
    void tabPassesOverTheFieldsWhileBrowsing();

    void boundFieldsShowTheCurrentRowAndSaveWhatTheyShow();
    void refusedSaveKeepsWhatTheBoxesShow();

    void messagesRecordPromptAndAnswerUnderTheirKindsCaption_data();
    void messagesRecordPromptAndAnswerUnderTheirKindsCaption();
    void inputBoxGivesTheTypedTextOrNothing();
    void enterInTheDeleteQuestionAnswersNo();
    void messagesShowTheirTextAsPlainText();

private:
    // By default the list covers every category and every status. The method has the same name as
    // the namespace titles, which is no conflict: in front of :: only namespaces and types are
    // looked up.
    std::unique_ptr<DataControl> titles(const store::RecordSource &source = titles::list(std::nullopt, titles::Status::All));
    static void showActive(QWidget &window);

    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
};

// The titles sort to rows 0 to 4 as Dune, Emma, Heat, Ivanhoe, Jaws. The row numbers in the tests
// below refer to this order.
void TestConventions::init()
{
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    db->addCategory(QStringLiteral("Books"));
    for (const char *name : {"Dune", "Emma", "Heat", "Ivanhoe", "Jaws"})
        db->addTitle(QString::fromLatin1(name), QStringLiteral("Books"));
}

void TestConventions::cleanup()
{
    // Reverse of the order in init. Two tests have already dropped the messages by now; resetting
    // an empty unique_ptr does nothing.
    messages.reset();
    db.reset();
}

// The source has to be set before refresh, which loads its rows. The result works on the
// connection of db, so a test keeps it as a local that is gone before cleanup.
std::unique_ptr<DataControl> TestConventions::titles(const store::RecordSource &source)
{
    auto data = std::make_unique<DataControl>(db->connection());
    data->setRecordSource(source);
    data->refresh();
    return data;
}

// Keyboard focus belongs to the active window, so the tests that click or type wait here first. A
// failed QVERIFY leaves this helper only, not the test that called it.
void TestConventions::showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestConventions::recordSetModelStaysConsistentThroughEveryChange()
{
    const auto data = titles();
    RecordSetModel model(*data, {{QStringLiteral("Title"), TitleName}, {QStringLiteral("Status"), QStringLiteral("Status")}});
    // Listens to the model's signals and checks the model after each change, so a row inserted or
    // removed without the proper notice fails the test even if the names come out right.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Reads the names through the model and not from the DataControl, since it is the model's view
    // of the rows that is being tested.
    const auto shown = [&] {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.index(row, 0).data().toString());
        return names;
    };
    QCOMPARE(shown(), (QStringList{"Dune", "Emma", "Heat", "Ivanhoe", "Jaws"}));

    data->addNew();
    // The new title is not appended but takes its place by name, at row 0 ahead of Dune.
    data->update({{TitleName, QStringLiteral("Atlas")}});
    QCOMPARE(shown(), (QStringList{"Atlas", "Dune", "Emma", "Heat", "Ivanhoe", "Jaws"}));

    // Rows close up after each delete. From Atlas, Dune, Emma, Heat, Ivanhoe, Jaws, row 0 removes
    // Atlas, row 0 again removes Dune, and row 2 of the remaining four removes Ivanhoe.
    for (int row : {0, 0, 2}) {
        data->moveTo(row);
        data->deleteCurrent();
    }
    QCOMPARE(shown(), (QStringList{"Emma", "Heat", "Jaws"}));

    data->moveTo(1);
    data->edit();
    data->update({{TitleName, QStringLiteral("Heat II")}});
    QCOMPARE(shown(), (QStringList{"Emma", "Heat II", "Jaws"}));

    // Replaces the whole query under a living model. The rows are the same as before, and the
    // column heading must survive the reload.
    data->setRecordSource(titles::namingCategory(QStringLiteral("Books")));
    data->refresh();
    QCOMPARE(shown(), (QStringList{"Emma", "Heat II", "Jaws"}));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title"));
}

void TestConventions::gridFollowsTheCurrentRow()
{
    const auto data = titles();
    // Keeps working on the DataControl it is given, so data is declared first and destroyed last.
    BoundGrid grid(QStringLiteral("dbgTit"), *data, {{QStringLiteral("Title"), TitleName}});
    QCOMPARE(grid.objectName(), QStringLiteral("dbgTit"));
    QCOMPARE(grid.currentIndex().row(), 0);

    data->moveTo(3);
    QCOMPARE(grid.currentIndex().row(), 3);
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 3);

    // The first title at or after "E" is Emma in row 1. The current row is 3 at this point, so the
    // search has to start from the top to find it.
    const RowLookup jump = titles::atOrAfter(db->connection(), QStringLiteral("E"));
    data->findFirst(jump.condition, jump.values);
    QCOMPARE(grid.currentIndex().row(), 1);

    // After a delete there is no current row until something moves, and the grid must show that by
    // selecting nothing instead of a neighbour.
    data->deleteCurrent();
    QVERIFY(!grid.currentIndex().isValid());
    QVERIFY(grid.selectionModel()->selectedRows().isEmpty());

    data->addNew();
    // Saving a new title makes it current, which brings the selection back, on row 0.
    data->update({{TitleName, QStringLiteral("Atlas")}});
    QCOMPARE(grid.currentIndex().row(), 0);
    QCOMPARE(grid.currentIndex().data().toString(), QStringLiteral("Atlas"));
}

void TestConventions::clickInTheGridMakesTheRowCurrent()
{
    const auto data = titles();
    BoundGrid grid(QStringLiteral("dbgTit"), *data, {{QStringLiteral("Title"), TitleName}});
    grid.resize(300, 300);
    showActive(grid);

    // visualRect is given in viewport coordinates, so the click goes to the viewport and not to
    // the grid itself. The grid was made 300 pixels high to have row 3 in view.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(3, 0)).center());

    QCOMPARE(data->position(), 3);
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Ivanhoe"));

    // The keyboard has to move the DataControl as well, from row 3 to row 2.
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(data->position(), 2);
}

void TestConventions::deleteUnderTheGridStandsBetweenRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("following");
    QTest::newRow("first row") << 0 << "Emma";
    QTest::newRow("a middle row") << 2 << "Ivanhoe";
    QTest::newRow("last row") << 4 << "";
}

// A Qt item view chooses a neighbouring row by itself when its current row is removed. That must
// not reach the DataControl, or moveNext would skip a title: with Heat in row 2 deleted, the next
// title has to be Ivanhoe and not Jaws.
void TestConventions::deleteUnderTheGridStandsBetweenRows()
{
    QFETCH(int, row);
    QFETCH(QString, following);
    const auto data = titles();
    BoundGrid grid(QStringLiteral("dbgTit"), *data, {{QStringLiteral("Title"), TitleName}});
    showActive(grid);
    data->moveTo(row);

    data->deleteCurrent();

    QVERIFY(!data->hasCurrent());
    // Deleting the last row leaves nothing to follow, so eof is true at once. The moveNext below
    // is still allowed then, and the field reads as empty.
    QCOMPARE(data->eof(), following.isEmpty());
    data->moveNext();
    QCOMPARE(data->field(TitleName).toString(), following);
}

void TestConventions::enterActsAsTabOnlyWhileAddingOrEditing_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("browsing") << qint16(EditModeBrowse) << false;
    QTest::newRow("adding") << qint16(EditModeAdding) << true;
    QTest::newRow("editing") << qint16(EditModeEditing) << true;
}

void TestConventions::enterActsAsTabOnlyWhileAddingOrEditing()
{
    QFETCH(qint16, mode);
    QFETCH(bool, movesOn);
    FieldsWindow fields;
    // The third handler receives the key events, and its result tells whether the key was used up.
    // field is captured by value because the loop variable is gone by the time a key arrives.
    for (QLineEdit *field : {fields.first, fields.second})
        relayControlEvents(field, {{}, {}, [mode, field](QKeyEvent *event) { return enterActsAsTab(mode, event, field); }});
    showActive(fields.window);
    QSignalSpy entered(fields.first, &QLineEdit::returnPressed);
    fields.first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fields.first);

    QTest::keyClick(fields.first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), movesOn ? static_cast<QWidget *>(fields.second) : fields.first);
    // While browsing, Enter passes through to the box, which reports returnPressed once. While
    // adding or editing it is used up on the way, so the signal stays silent.
    QCOMPARE(entered.count(), movesOn ? 0 : 1);
    // Qt tells the main Return key from Enter on the keypad, and both must act alike. In the two
    // updating modes the first press leads from first to second, this one from second to save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), movesOn ? static_cast<QWidget *>(fields.save) : fields.first);

    // Ordinary keys have to pass the handler untouched in every mode. keyClicks delivers them to
    // the given box even when the focus is elsewhere.
    QTest::keyClicks(fields.first, QStringLiteral("ab"));
    QCOMPARE(fields.first->text(), QStringLiteral("ab"));
}

void TestConventions::fieldRefusesTheFocusWhileBrowsing_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<bool>("refused");
    QTest::newRow("browsing") << qint16(EditModeBrowse) << true;
    QTest::newRow("adding") << qint16(EditModeAdding) << false;
    QTest::newRow("editing") << qint16(EditModeEditing) << false;
}

void TestConventions::fieldRefusesTheFocusWhileBrowsing()
{
    QFETCH(qint16, mode);
    QFETCH(bool, refused);
    FieldsWindow fields;
    fields.second->setText(QStringLiteral("as stored"));
    // The first handler runs when the field receives the focus; while browsing it sends the focus
    // to the Edit button.
    relayControlEvents(fields.second, {[&] { refuseFocusWhileBrowsing(mode, fields.edit); }, {}, {}});
    showActive(fields.window);
    // Starts from Save, so that finding the focus on Edit can only be the work of the refusal.
    fields.save->setFocus();

    QTest::mouseClick(fields.second, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), refused ? static_cast<QWidget *>(fields.edit) : fields.second);
    // Typed into whatever holds the focus. When refused, the x goes to the button and the stored
    // text stays as it was.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));

    QCOMPARE(fields.second->text(), refused ? QStringLiteral("as stored") : QStringLiteral("as storedx"));
}

void TestConventions::tabPassesOverTheFieldsWhileBrowsing_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QStringList>("backward");
    // Otherwise Tab from Edit would land in the first field, be sent back to Edit, and never
    // reach Save.
    QTest::newRow("browsing: over both fields") << qint16(EditModeBrowse) << QStringList{"save", "edit"} << QStringList{"save", "edit"};
    QTest::newRow("adding: into each field") << qint16(EditModeAdding) << QStringList{"first", "second", "save", "edit"}
                                             << QStringList{"save", "second", "first", "edit"};
}

// Walks once round the tab ring in each direction, noting the control reached by each press. While
// browsing the ring shrinks to Save and Edit, so two presses lead back to the start; while adding
// it takes four.
void TestConventions::tabPassesOverTheFieldsWhileBrowsing()
{
    QFETCH(qint16, mode);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, backward);
    FieldsWindow fields;
    fields.edit->setObjectName(QStringLiteral("edit"));
    fields.first->setObjectName(QStringLiteral("first"));
    fields.second->setObjectName(QStringLiteral("second"));
    fields.save->setObjectName(QStringLiteral("save"));
    for (QLineEdit *field : {fields.first, fields.second})
        relayControlEvents(field, {[&] { refuseFocusWhileBrowsing(mode, fields.edit); }, {}, {}});
    showActive(fields.window);
    for (const bool ahead : {true, false}) {
        // Both directions start from Edit, whatever the walk before ended on.
        fields.edit->setFocus(Qt::TabFocusReason);
        QStringList walked;
        for (qsizetype press = 0; press < (ahead ? forward : backward).size(); ++press) {
            // Shift+Tab arrives in Qt as its own key, Backtab, with the Shift modifier set.
            QTest::keyClick(QApplication::focusWidget(), ahead ? Qt::Key_Tab : Qt::Key_Backtab, ahead ? Qt::NoModifier : Qt::ShiftModifier);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, ahead ? forward : backward);
    }
}

void TestConventions::boundFieldsShowTheCurrentRowAndSaveWhatTheyShow()
{
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Moe"));
    DataControl people(db->connection());
    people.setRecordSource(people::byName());
    people.refresh();
    QLineEdit id;
    QLineEdit last;
    BoundFields fields(people);
    fields.bind(&id, QStringLiteral("PeoID"));
    fields.bind(&last, QStringLiteral("PeoLname"));
    QCOMPARE(last.text(), QStringLiteral("Lee"));

    people.moveNext();
    QCOMPARE(last.text(), QStringLiteral("Moe"));
    last.setText(QStringLiteral("Moss"));
    // true saves the boxes into the current row, without an edit() call beforehand; false, used
    // further down, completes a row begun with addNew.
    fields.updateFromBoxes(true);
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoLname FROM Peo WHERE PeoID = ?"), {id.text()}).toString(), QStringLiteral("Moss"));

    // The name box is emptied, but the key of the new row is already on show before anything is
    // saved. The comparisons below check that the row is stored under that same key.
    people.addNew();
    QCOMPARE(last.text(), QString());
    const QString key = id.text();
    QVERIFY(!key.isEmpty());
    last.setText(QStringLiteral("Ng"));
    // values() reads the boxes as they stand, so it already gives the typed name while the row is
    // still unsaved.
    QCOMPARE(fields.values().value(QStringLiteral("PeoLname")), QVariant(QStringLiteral("Ng")));
    fields.updateFromBoxes(false);
    QCOMPARE(id.text(), key);
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoLname FROM Peo WHERE PeoID = ?"), {key}).toString(), QStringLiteral("Ng"));
}

// The store refuses the 17 letters of the first name and takes the 7 of the second. In between,
// the typed text and the Adding state must both survive, so that the user can shorten the name and
// save again without a new addNew.
void TestConventions::refusedSaveKeepsWhatTheBoxesShow()
{
    DataControl people(db->connection());
    people.setRecordSource(people::byName());
    people.refresh();
    QLineEdit last;
    BoundFields fields(people);
    fields.bind(&last, QStringLiteral("PeoLname"));
    people.addNew();
    last.setText(QStringLiteral("Featherstonehaugh"));

    QVERIFY_THROWS_EXCEPTION(store::StoreError, fields.updateFromBoxes(false));

    QCOMPARE(last.text(), QStringLiteral("Featherstonehaugh"));
    QCOMPARE(people.editState(), DataControl::EditState::Adding);
    last.setText(QStringLiteral("Feather"));
    fields.updateFromBoxes(false);
    // init stores no people, so the query needs no condition: the row just saved is the only one.
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoLname FROM Peo")).toString(), QStringLiteral("Feather"));
}

// Notice, YesNo and OkCancel share one caption, while Stop and Plain each have their own.
void TestConventions::messagesRecordPromptAndAnswerUnderTheirKindsCaption_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<qint16>("answer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("notice") << MessageKind::Notice << qint16(AnswerOk) << "ABC Company";
    QTest::newRow("yes/no, answered no") << MessageKind::YesNo << qint16(AnswerNo) << "ABC Company";
    QTest::newRow("ok/cancel, cancelled") << MessageKind::OkCancel << qint16(AnswerCancel) << "ABC Company";
    QTest::newRow("stop") << MessageKind::Stop << qint16(AnswerOk) << "Lendwise - 32 Bit";
    QTest::newRow("plain") << MessageKind::Plain << qint16(AnswerOk) << "Lendwise";
}

void TestConventions::messagesRecordPromptAndAnswerUnderTheirKindsCaption()
{
    QFETCH(MessageKind, kind);
    QFETCH(qint16, answer);
    QFETCH(QString, caption);
    messages->answerNext(answer);
    // The quotes and the apostrophe check that the text reaches the box unchanged.
    const QString text = QStringLiteral("Delete the title \"O'Brien\"?");

    QCOMPARE(showMessage(kind, text), answer);

    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, kind);
    QCOMPARE(messages->last().caption, caption);
    QCOMPARE(messages->last().text, text);
}

void TestConventions::inputBoxGivesTheTypedTextOrNothing()
{
    messages->typeNext(QStringLiteral("mid"));
    // nullopt plays a box that was left without an entry. inputBox turns it into an empty string,
    // so its caller cannot tell it from an empty entry.
    messages->typeNext(std::nullopt);

    QCOMPARE(inputBox(QStringLiteral("Search for")), QStringLiteral("mid"));
    QCOMPARE(inputBox(QStringLiteral("Search for")), QString());
    // Each prompt is recorded as the caption and the question, joined by a bar.
    QCOMPARE(messages->prompts, (QStringList{"Lendwise|Search for", "Lendwise|Search for"}));
}

// The standard box itself, as the user meets it when asked to confirm a delete.
void TestConventions::enterInTheDeleteQuestionAnswersNo()
{
    // With the scripted messages gone, askYesNo opens the real box.
    messages.reset();
    QString defaultButton;
    // askYesNo blocks in an event loop of its own, and the timer fires inside that loop, once the
    // box is up. Set after the call, it would come too late. The locals captured by reference are
    // still alive, because the call has not returned yet.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (box->defaultButton())
            defaultButton = box->defaultButton()->text();
        // Sent to the box and not to a button, so it is the default button that answers.
        QTest::keyClick(box, Qt::Key_Return);
        // A box that did not close on Enter would hang the test.
        if (box->isVisible())
            box->reject();
    });

    QCOMPARE(askYesNo(QStringLiteral("Are you sure you want to delete this title?")), qint16(AnswerNo));
    // The caption may carry an ampersand that marks its shortcut letter, so that is taken out
    // before comparing.
    QCOMPARE(defaultButton.remove(QLatin1Char('&')), QStringLiteral("No"));
}

void TestConventions::messagesShowTheirTextAsPlainText()
{
    messages.reset();
    // Starts with a value other than the expected one, so the test fails if the timer never
    // reached a box.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Has to be read before accept() closes the box.
        format = box->textFormat();
        box->accept();
    });
    // The tags belong to the name of the category. Under AutoText, Qt could take them for markup
    // and show the word in bold without them.
    showStop(QStringLiteral("Line 2: The category \"<b>Films</b>\" is not on file."));
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
