/*
 * Feeds text that looks like markup through the places that quote what users typed, and checks
 * that it comes out unchanged and in plain text format. One table of samples serves all the tests
 * through their forwarding _data slots. The question and label tests go through the titles window
 * and the scripted messages, while the last test opens real message and input boxes and reads them
 * from timers.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "gui/conventions/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace lw;
using Fixture = test::TitlesFixture;

// What a user can type as a title, a category or a field label, which a box reading markup would
// act on: a picture it loads (an endless one grows the process until the system ends it), bold
// letters, a link and an entity that would show as one character.
class TestHostileText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quotedUserTextIsShownAsPlainText_data();
    void checkInQuestionQuotesTheTitleAsPlainText();
    void checkInQuestionQuotesTheTitleAsPlainText_data() { quotedUserTextIsShownAsPlainText_data(); }
    void categoryQuestionQuotesTheCategoryAsPlainText();
    void categoryQuestionQuotesTheCategoryAsPlainText_data() { quotedUserTextIsShownAsPlainText_data(); }
    void fieldLabelsShowTheSettingsAsPlainText();
    void fieldLabelsShowTheSettingsAsPlainText_data() { quotedUserTextIsShownAsPlainText_data(); }
    void standardBoxesShowTheirTextAsPlainText();
    void standardBoxesShowTheirTextAsPlainText_data() { quotedUserTextIsShownAsPlainText_data(); }

private:
    std::unique_ptr<Fixture> fx;
};

void TestHostileText::init()
{
    fx = std::make_unique<Fixture>();
    fx->database.addCategory(QStringLiteral("Books"));
}

void TestHostileText::cleanup()
{
    fx.reset();
}

void TestHostileText::quotedUserTextIsShownAsPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("endless picture") << "<img src=/dev/zero>";
    QTest::newRow("bold") << "<b>Bold</b>";
    QTest::newRow("link") << "<a href=\"file:/\">x</a>";
    // Read as markup this would show as "Tom & Jerry", so the reader would see another title than
    // the stored one.
    QTest::newRow("entity") << "Tom &amp; Jerry";
    QTest::newRow("a whole document") << "<html><body><h1>Big</h1>";
}

void TestHostileText::checkInQuestionQuotesTheTitleAsPlainText()
{
    QFETCH(QString, text);
    fx->database.addTitle(text, QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(text);
    // The answer is queued before the click, because the question is asked and answered inside it.
    fx->messages.answerNext(AnswerCancel);
    fx->click(lw::FrmTitNames::CmdTitCheckIn);

    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Check in Title: ") + text + QStringLiteral(" Are you sure ?")});
    QCOMPARE(fx->messages.last().format, Qt::PlainText);
}

void TestHostileText::categoryQuestionQuotesTheCategoryAsPlainText()
{
    QFETCH(QString, text);
    fx->database.addCategory(text);
    fx->database.addTitle(QStringLiteral("Moby Dick"), QStringLiteral("Books"));
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    // Only in update mode does choosing a category ask about a change; while browsing it just
    // lists titles.
    fx->click(lw::FrmTitNames::CmdTitEdit);
    fx->messages.answerNext(AnswerCancel);
    fx->chooseCategory(text);

    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Change category to ") + text + QStringLiteral("?")});
    QCOMPARE(fx->messages.last().format, Qt::PlainText);
}

void TestHostileText::fieldLabelsShowTheSettingsAsPlainText()
{
    QFETCH(QString, text);
    // Nine characters still leave markup in the samples: "<b>Bold</b>" becomes "<b>Bold</", and
    // "Tom &amp; Jerry" becomes "Tom &amp;". The setting is written before open(), as the labels
    // are filled on loading.
    fx->settings({{QStringLiteral("L5"), text.left(9)}});
    fx->open();

    QLabel *label = fx->label(FrmTit::FieldUser1);
    QCOMPARE(label->text(), text.left(9));
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestHostileText::standardBoxesShowTheirTextAsPlainText()
{
    QFETCH(QString, text);
    // Without the scripted service the calls below open real boxes.
    setMessageService(nullptr);
    QString shownText;
    // Both formats start at AutoText, so a box that never appeared fails the comparisons at the
    // end.
    Qt::TextFormat shownFormat = Qt::AutoText;
    Qt::TextFormat promptFormat = Qt::AutoText;
    // A modal box runs its own loop; it is read and closed from inside it.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownFormat = box->textFormat();
            box->accept();
        }
    });
    showNotice(text);
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            // QInputDialog offers no access to its prompt's format, so the label is found among
            // its children.
            for (const QLabel *label : box->findChildren<QLabel *>())
                promptFormat = label->textFormat();
            box->reject();
        }
    });
    // The timer above has to be set first, since this call returns only when the dialog is closed.
    inputBox(text);

    QCOMPARE(shownText, text);
    QCOMPARE(shownFormat, Qt::PlainText);
    QCOMPARE(promptFormat, Qt::PlainText);
}

QTEST_MAIN(TestHostileText)
#include "tst_hostiletext.moc"
