// Awkward text through every text box of the real windows, typed key by key or pasted: it is
// stored exactly as it was put in where the field takes it, and refused with a sentence where it
// does not; no SQL text ever changes.
#include "FaultFigures.h"
#include "MaintenanceWindows.h"

#include "gui/conventions/EditMode.h"
#include "store/FieldNames.h"
#include "store/TextKeys.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"
#include "gui/titles/FrmTit.h"
#include "library/LoanDates.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace lw;
using namespace lw::faults;
using test::click;
using test::control;
using test::pasteInto;
using test::typeInto;
using test::ScriptedMessages;

namespace {

// Kept in the test rows as an int and cast back with Way(way).
enum class Way { Typed, Pasted };

// One character of each kind as code points; a combining accent is a letter and its mark, two
// code points the store counts as two, as it counts an emoji or a character beyond the BMP as one.
const QList<std::pair<const char *, QString>> CharacterKinds = {
    {"plain letters", QStringLiteral("k")},
    {"accented letters", QStringLiteral("\u00e9")},
    {"combining accents", QStringLiteral("e\u0301")},
    {"emoji", QStringLiteral("\U0001F600")},
    {"CJK beyond the BMP", QStringLiteral("\U00020BB7")},
};

// SQL quoting, LIKE wildcards, escapes and text that displays in an unusual order or form. The
// statement has 21 characters, so in the 9-character label boxes it runs into the limit as well.
const QList<std::pair<const char *, QString>> AwkwardTexts = {
    {"quotes", QStringLiteral("O'Brien \"Q\" `x`")},
    {"a statement", QStringLiteral("'); DROP TABLE Tit;--")},
    {"percent", QStringLiteral("%")},
    {"underscore", QStringLiteral("_")},
    {"backslashes", QStringLiteral("C:\\Temp\\\\new\\")},
    {"right-to-left letters", QStringLiteral("\u05E9\u05DC\u05D5\u05DD 1 \u0627\u0644")},
    {"an emoji with its variation selector", QStringLiteral("\u2764\uFE0F")},
};

// Works in code points, not UTF-16 units, so a cut cannot split a surrogate pair. A count beyond
// the end gives the whole text.
QString fromCodePoints(const QList<uint> &codePoints, qsizetype count)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), std::min(count, codePoints.size()));
}

// `length` code points taken in turn from the kind's characters.
QString textOfLength(const QString &kind, int length)
{
    // For the combining accents the cycle is the letter and its mark, so length 3 gives letter,
    // mark, letter: an odd length ends on a bare letter. `kind` must not be empty, as its size is
    // the divisor below.
    const QList<uint> cycle = kind.toUcs4();
    QList<uint> text;
    for (int i = 0; i < length; ++i)
        text.append(cycle.at(i % cycle.size()));
    return fromCodePoints(text, text.size());
}

QString firstCharacters(const QString &text, int count)
{
    return fromCodePoints(text.toUcs4(), count);
}

// Writes window, box, text and way in that order, so a _data function that uses it must declare
// these four columns in the same order. The tag names the case in the test output.
void addRow(const WindowKind &window, const BoundBox &box, const QString &what, const QString &text, Way way)
{
    QTest::addRow("%s %s, %s%s", qPrintable(window.name), qPrintable(box.name), qPrintable(what),
                  way == Way::Pasted ? ", pasted" : "")
        << window.name << box.name << text << int(way);
}

} // namespace

// Qt Test runs each test once for every row its _data function adds, with init() and cleanup()
// around each row, so no row sees another's database or messages. The figures, by contrast, build
// up over the whole run and are saved once at the end.
class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyBoxStoresWhatFitsAndRefusesWhatDoesNotWithASentence_data();
    void everyBoxStoresWhatFitsAndRefusesWhatDoesNotWithASentence();
    void controlCharactersAreRefusedByEveryBox_data();
    void controlCharactersAreRefusedByEveryBox();
    void typedCategoryIsStoredAsTypedOnlyWhenItIsOnFile_data();
    void typedCategoryIsStoredAsTypedOnlyWhenItIsOnFile();
    void dateBoxesTakeOnlyDates_data();
    void dateBoxesTakeOnlyDates();
    void searchLooksForTheTextAsTyped_data();
    void searchLooksForTheTextAsTyped();

private:
    // The titles window, adding a title under the titles category, left in the box `index`.
    std::unique_ptr<QWidget> addTitleWith(int index, const QString &text, Way way);
    void verifyNoSqlTextChanged(const QStringList &schema);

    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<ScriptedMessages> messages_;
};

void TestBadInput::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    messages_ = std::make_unique<ScriptedMessages>();
}

void TestBadInput::cleanup()
{
    // Released in the reverse order of init(). The windows are locals of the tests and are gone by
    // now, so neither object is taken away under an open window.
    messages_.reset();
    db_.reset();
}

void TestBadInput::cleanupTestCase()
{
    Figures::instance().save();
}

void TestBadInput::everyBoxStoresWhatFitsAndRefusesWhatDoesNotWithASentence_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("way");
    for (const WindowKind &window : maintenanceWindows()) {
        for (const BoundBox &box : window.boxes) {
            // A digits-only box gets ones in place of the character kinds, so that its length
            // limit is what the rows try.
            const auto kinds = box.digitsOnly ? QList<std::pair<const char *, QString>>{{"digits", QStringLiteral("1")}}
                                              : CharacterKinds;
            for (const auto &[kind, character] : kinds) {
                // One below the limit, at it and one above: a 9-character label is tried with 8, 9
                // and 10 code points.
                for (int length : {box.width - 1, box.width, box.width + 1})
                    addRow(window, box, QStringLiteral("%1 at %2").arg(QLatin1String(kind)).arg(length),
                           textOfLength(character, length), Way::Typed);
                // Pasting is tried just past the limit because that is where it differs from
                // typing: a limited box takes typed keys up to its width, but refuses a paste as a
                // whole.
                addRow(window, box, QStringLiteral("%1 at %2").arg(QLatin1String(kind)).arg(box.width + 1),
                       textOfLength(character, box.width + 1), Way::Pasted);
            }
            // Far past every width. Where the box has no limit of its own, the whole text stays in
            // it and the refusal comes at Save.
            addRow(window, box, QStringLiteral("10,000 characters"),
                   textOfLength(box.digitsOnly ? QStringLiteral("1") : QStringLiteral("Lendwise "), 10000), Way::Pasted);
            // The awkward texts are not made of digits, so they are left out for this box.
            if (box.digitsOnly)
                continue;
            for (const auto &[what, text] : AwkwardTexts)
                addRow(window, box, QLatin1String(what), text, Way::Typed);
        }
    }
}

void TestBadInput::everyBoxStoresWhatFitsAndRefusesWhatDoesNotWithASentence()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, way);
    Figures::instance().badInputTried();
    const WindowKind &kind = windowKind(window);
    // Dereferenced without a check because the _data function takes the name from this same
    // window's boxes.
    const BoundBox &target = *std::find_if(kind.boxes.begin(), kind.boxes.end(), [&](const BoundBox &b) { return b.name == box; });
    // Measures the text as it was put in, which decides what the box does. The stored form is
    // measured again before the outcome of Save is judged, since normalising can shorten it.
    const int length = store::storedLength(text);
    const bool fits = length <= target.width;
    std::unique_ptr<QWidget> frm = openForChange(kind, box);
    // Both readings are taken after openForChange(), so the category it seeds for FrmTit is
    // already counted and a later difference comes from the input or the save.
    const QStringList schema = schemaOf(db_->connection().file());
    const QMap<QString, qint64> counts = rowCounts(db_->connection().file());
    QLineEdit *edit = control<QLineEdit>(*frm, box);
    const QString held = edit->text();
    if (Way(way) == Way::Typed)
        typeInto(edit, text);
    else
        pasteInto(edit, text);
    // Lets queued events run first, so a message raised from the event loop is already recorded
    // when the checks start.
    QCoreApplication::processEvents();

    if (!fits && target.limitedAtBox && Way(way) == Way::Pasted) {
        // Refused whole at the box, which keeps what it held and says why.
        QCOMPARE(edit->text(), held);
        QCOMPARE(messages_->texts().size(), 1);
        QCOMPARE(messages_->last().kind, MessageKind::Notice);
        // Ten characters pasted into a 9-character label must be answered with "at most 9
        // characters" and "it would have 10".
        QVERIFY2(messages_->last().text.contains(QStringLiteral("at most %1 characters; with what was pasted it would have %2.")
                                                      .arg(target.width)
                                                      .arg(length)),
                 qPrintable(messages_->last().text));
    } else {
        // A box that counts as the store does takes no key past its limit.
        const QString taken = !fits && target.limitedAtBox ? firstCharacters(text, target.width) : text;
        QCOMPARE(edit->text(), taken);
        // Keys past the limit are dropped without a message, unlike a paste that is too long.
        QVERIFY(messages_->shown().isEmpty());
        click(*frm, kind.save);
        // Stored in the one form that look-alike spellings share (composed, no zero-width
        // characters), which is what the store measures.
        const QString stored = store::textkeys::normalised(taken);
        // Sixteen code points of combining accents in the 15-character TxtPeo(0) are too long as
        // typed, but compose to 8 letters and must be saved. Sixteen plain letters stay 16 and
        // must be refused, with both numbers in the sentence.
        if (store::storedLength(stored) <= target.width) {
            QCOMPARE(messages_->texts(), toldAfterSave(kind));
            QCOMPARE(int(modeOf(kind)), int(EditModeBrowse));
            QCOMPARE(latestStored(kind, target.column).toString(), stored);
            QCOMPARE(latestStored(kind, target.column).toString().toUcs4(), stored.toUcs4());
        } else {
            QCOMPARE(messages_->texts(), QStringList{QStringLiteral("%1 can hold at most %2 characters; this one has %3. Nothing was saved.")
                                                         .arg(store::fieldNameForUser(kind.table, target.column))
                                                         .arg(target.width)
                                                         .arg(store::storedLength(stored))});
            // A refused save leaves the window in its change mode with the text still in the box,
            // so the user can shorten it and try again.
            QCOMPARE(int(modeOf(kind)), int(kind.changingMode));
            QCOMPARE(edit->text(), text);
        }
    }

    QCOMPARE(rawEngineMessages(*messages_), 0);
    QCOMPARE(schemaOf(db_->connection().file()), schema);
    QMap<QString, qint64> expected = counts;
    QMap<QString, qint64> stored = rowCounts(db_->connection().file());
    // Back in browse mode after an add means the save went through, so the table must have exactly
    // one row more. After a refused paste or save the mode is still the changing one and the
    // counts must be equal; FrmDef changes its row in place, so its counts stay equal too.
    if (kind.changingMode == EditModeAdding && modeOf(kind) == EditModeBrowse) {
        ++expected[kind.table];
        // The statistics' counts of titles follow the titles, a row for each new category and
        // status; so do the counts by the first letters of their names.
        for (const QString &kept : {QStringLiteral("TitTally"), QStringLiteral("TitGroup")}) {
            expected.remove(kept);
            stored.remove(kept);
        }
    }
    QCOMPARE(stored, expected);
}

void TestBadInput::controlCharactersAreRefusedByEveryBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The test below pastes every row and does not fetch this column; it is declared because
    // addRow() writes four values.
    QTest::addColumn<int>("way");
    // A NUL hid what followed it from the store's count: "Lee", a NUL and forty letters passed a
    // 15-character rule as 3.
    const QString nulThenLetters = QStringLiteral("Lee") + QChar(0) + QString(40, QLatin1Char('x'));
    // A QString that holds a single NUL has length 1, so that row is not the same as pasting
    // nothing.
    const QList<std::pair<const char *, QString>> controls = {
        {"a NUL and letters after it", nulThenLetters},
        {"a NUL alone", QString(QChar(0))},
        {"a bell", QStringLiteral("a\u0007b")},
        {"a line break", QStringLiteral("two\nlines")},
        {"a delete", QStringLiteral("a\u007Fb")},
        {"a C1 control", QStringLiteral("a\u0085b")},
        // Shown in every list and printout, these make "fdp.exe" read as "exe.pdf" or a second
        // "Books" look like the first.
        {"a right-to-left override", QStringLiteral("fdp\u202Eexe")},
        {"a right-to-left mark", QStringLiteral("Books\u200F")},
        {"a soft hyphen", QStringLiteral("Bo\u00ADoks")},
        {"a zero-width space", QStringLiteral("Bo\u200Boks")},
    };
    for (const WindowKind &window : maintenanceWindows()) {
        for (const BoundBox &box : window.boxes) {
            for (const auto &[what, text] : controls)
                addRow(window, box, QLatin1String(what), text, Way::Pasted);
        }
    }
}

void TestBadInput::controlCharactersAreRefusedByEveryBox()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    Figures::instance().badInputTried();
    const WindowKind &kind = windowKind(window);
    std::unique_ptr<QWidget> frm = openForChange(kind, box);
    const QStringList schema = schemaOf(db_->connection().file());
    QLineEdit *edit = control<QLineEdit>(*frm, box);
    const QString held = edit->text();
    pasteInto(edit, text);
    QCoreApplication::processEvents();

    // The paste is refused as a whole, so "two" is not kept from "two\nlines". Save is not
    // pressed: the refusal has to come from the box itself, also in boxes whose length is only
    // checked at Save.
    QCOMPARE(edit->text(), held);
    QCOMPARE(messages_->texts().size(), 1);
    QCOMPARE(messages_->last().kind, MessageKind::Notice);
    // The row with a NUL and forty letters is also too long for a 9-character label, yet the
    // sentence must be the one about control characters.
    QVERIFY2(messages_->last().text.startsWith(QStringLiteral("This box does not take control characters")),
             qPrintable(messages_->last().text));
    QCOMPARE(rawEngineMessages(*messages_), 0);
    QCOMPARE(schemaOf(db_->connection().file()), schema);
}

std::unique_ptr<QWidget> TestBadInput::addTitleWith(int index, const QString &text, Way way)
{
    // No box is excepted, so the title is already "Atlas" and the category already chosen. Whether
    // a later save goes through then depends on the box under test.
    std::unique_ptr<QWidget> frm = openForChange(windowKind(QStringLiteral("FrmTit")));
    QLineEdit *box = control<QLineEdit>(*frm, QStringLiteral("TxtTit(%1)").arg(index));
    // Puts the focus in the box as a user would, so the click on the title box further down really
    // leaves it.
    QTest::mouseClick(box, Qt::LeftButton);
    if (way == Way::Typed)
        typeInto(box, text);
    else
        pasteInto(box, text);
    QCoreApplication::processEvents();
    // Leaving the box runs its test, as moving on to the title would.
    QTest::mouseClick(control<QLineEdit>(*frm, QStringLiteral("TxtTit(%1)").arg(FrmTit::FieldTitle)), Qt::LeftButton);
    return frm;
}

// `schema` must have been read before the input. A failed QCOMPARE returns from this helper but
// not from the test that called it, so callers keep it as their last step.
void TestBadInput::verifyNoSqlTextChanged(const QStringList &schema)
{
    QCOMPARE(rawEngineMessages(*messages_), 0);
    QCOMPARE(schemaOf(db_->connection().file()), schema);
    // Names every table that rowCounts() reports, so a table added to the store has to be added
    // here. QMap gives its keys sorted with capitals before small letters, which puts "TitTally"
    // before "TitleLoans"; the list must keep that order.
    QCOMPARE(rowCounts(db_->connection().file()).keys(), (QList<QString>{"Cat", "Hold", "KeyLocale", "Lab", "Loan", "LoanMonth", "LoanRenewal", "Notice", "Peo", "PersonLoans", "RepairedLoan", "Tit", "TitGroup", "TitTally", "TitleLoans", "UnreadDate"}));
}

void TestBadInput::typedCategoryIsStoredAsTypedOnlyWhenItIsOnFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onFile");
    QList<std::pair<QString, QString>> texts;
    for (const auto &[what, text] : AwkwardTexts)
        texts.append({QLatin1String(what), text});
    // 25 is the width given for CatDesc in the table of windows, so each kind is tried at the
    // greatest length a category can have.
    for (const auto &[kind, character] : CharacterKinds)
        texts.append({QStringLiteral("%1 at 25").arg(QLatin1String(kind)), textOfLength(character, 25)});
    for (const auto &[what, text] : texts) {
        QTest::addRow("%s, on file", qPrintable(what)) << text << true;
        QTest::addRow("%s, not on file", qPrintable(what)) << text << false;
    }
}

void TestBadInput::typedCategoryIsStoredAsTypedOnlyWhenItIsOnFile()
{
    QFETCH(QString, typed);
    QFETCH(bool, onFile);
    Figures::instance().badInputTried();
    // The category goes in before the window opens, so it is on file when leaving the box runs its
    // test.
    if (onFile)
        db_->addCategory(typed);
    const QStringList schema = schemaOf(db_->connection().file());

    std::unique_ptr<QWidget> frm = addTitleWith(FrmTit::FieldCategory, typed, Way::Typed);
    click(*frm, QStringLiteral("CmdTitSave"));

    QLineEdit *category = control<QLineEdit>(*frm, QStringLiteral("TxtTit(0)"));
    if (onFile) {
        QCOMPARE(messages_->texts(), QStringList());
        // The new title is the only row in Tit, so the query needs no condition. Comparing code
        // points shows that the category kept its exact spelling and was not swapped for a
        // look-alike.
        QCOMPARE(db_->scalar(QStringLiteral("SELECT CatDesc FROM Tit")).toString().toUcs4(), typed.toUcs4());
    } else {
        // Two messages in this order: the first comes from leaving the box, which ends up blank,
        // and the second from Save, which then finds no category. The title is not stored and the
        // window stays in adding mode.
        QCOMPARE(messages_->shown().size(), 2);
        QCOMPARE(messages_->shown().at(0).kind, MessageKind::Plain);
        QVERIFY(messages_->shown().at(0).text.startsWith(QStringLiteral("Invalid category.")));
        QVERIFY(messages_->last().text.startsWith(QStringLiteral("You can't save a title under blank category.")));
        QCOMPARE(category->text(), QString());
        QCOMPARE(globals().TitMode, qint16(EditModeAdding));
        QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 0);
    }
    verifyNoSqlTextChanged(schema);
}

void TestBadInput::dateBoxesTakeOnlyDates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("aDate");
    for (int index : {int(FrmTit::FieldDateOut), int(FrmTit::FieldDateDue)}) {
        const char *box = index == FrmTit::FieldDateOut ? "date out" : "date due";
        // Written in the short form of the current locale, so the row works whatever date order
        // the machine uses.
        QTest::addRow("%s, a date", box) << index << loans::shortDate(QDate(2026, 12, 20), QLocale()) << int(Way::Typed) << true;
        for (const auto &[what, text] : AwkwardTexts)
            QTest::addRow("%s, %s", box, what) << index << text << int(Way::Typed) << false;
        // The text begins with a complete date, so a reader that stopped after the first ten
        // characters would accept it.
        QTest::addRow("%s, 10,000 characters", box) << index << textOfLength(QStringLiteral("12/20/2026 "), 10000)
                                                  << int(Way::Pasted) << false;
    }
}

void TestBadInput::dateBoxesTakeOnlyDates()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, way);
    QFETCH(bool, aDate);
    Figures::instance().badInputTried();
    const QStringList schema = schemaOf(db_->connection().file());

    std::unique_ptr<QWidget> frm = addTitleWith(index, text, Way(way));
    // Checked before Save is pressed, because addTitleWith() has already left the box and so run
    // its test.
    QCOMPARE(messages_->texts(), aDate ? QStringList() : QStringList{QStringLiteral("Invalid Date Format !")});
    click(*frm, QStringLiteral("CmdTitSave"));

    // Unlike an unknown category, a refused date does not hold up the save: the title is stored
    // and the window returns to browsing.
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    const QString column = index == FrmTit::FieldDateOut ? QStringLiteral("DateOut") : QStringLiteral("DateDue");
    // A date is stored as ISO whatever the locale wrote; a refused one leaves the column empty.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT %1 FROM Tit").arg(column)).toString(), aDate ? QStringLiteral("2026-12-20") : QString());
    verifyNoSqlTextChanged(schema);
}

void TestBadInput::searchLooksForTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    for (const auto &[what, text] : AwkwardTexts)
        QTest::newRow(what) << text;
    for (const auto &[kind, character] : CharacterKinds)
        QTest::newRow(kind) << textOfLength(character, 3);
    QTest::newRow("10,000 characters") << textOfLength(QStringLiteral("Lendwise "), 10000);
}

void TestBadInput::searchLooksForTheTextAsTyped()
{
    QFETCH(QString, typed);
    Figures::instance().badInputTried();
    const WindowKind &titles = windowKind(QStringLiteral("FrmTit"));
    // openWindow() does not seed, unlike openForChange(), so the category is put in here before
    // the titles that go under it.
    titles.seed();
    // These include "%", "_", a path with a backslash and an emoji, so several of the awkward
    // searches have a title of their own kind to land on.
    const QStringList names{"%", "_", "Atlas", "C:\\Temp", "e\u0301t\u00e9", "Lendwise", "O'Brien", "Zebra", "\U0001F600 smile"};
    for (const QString &name : names)
        db_->addTitle(name, TitlesCategory);
    const QStringList schema = schemaOf(db_->connection().file());
    std::unique_ptr<QWidget> frm = openWindow(titles);
    titles.prepare(frm.get());
    // The title on show before the search. A search that is refused or finds nothing must leave it
    // there.
    const QString before = control<QLineEdit>(*frm, QStringLiteral("TxtTit(1)"))->text();

    // The answer has to be waiting before the click, since the search asks for its text while the
    // click is being handled.
    messages_->typeNext(typed);
    click(*frm, QStringLiteral("CmdTitSearch"));

    const QString shown = control<QLineEdit>(*frm, QStringLiteral("TxtTit(1)"))->text();
    // Applies to the rows "quotes" and "a statement", which both contain an apostrophe. They must
    // be turned away with this one sentence and no move.
    if (typed.contains(QLatin1Char('\''))) {
        QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Please do not include the apostrophe or quote marks in your search string.")});
        QCOMPARE(shown, before);
    } else {
        // The store's own comparison of the bound key, in the list's order, tells where it lands.
        const QVariant first = db_->scalar(QStringLiteral("SELECT TitleName FROM Tit WHERE TitSort >= ? ORDER BY TitSort"),
                                           {store::textkeys::sortKeyAtOrAfter(typed)});
        QCOMPARE(messages_->texts(), QStringList());
        // When every title sorts before the key, the query returns no row and the window must stay
        // where it was.
        QCOMPARE(shown, first.isNull() ? before : first.toString());
    }
    // Nine titles were put in, and a search must neither add nor remove one.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), int(names.size()));
    verifyNoSqlTextChanged(schema);
}

// The class with Q_OBJECT is defined in this .cpp file, so the code moc generates for it has to be
// included after the class.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
