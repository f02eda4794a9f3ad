/*
 * Searches while the user types and hands the key of the chosen row to whoever listens to
 * chosen(). Each change of the box runs the search for the window's subject, puts the rows into
 * the grid's model and selects the first, so Enter in the box has a row to take. Enter, a double
 * click and Enter in the grid all end in onDbgFindActivated(). The button and shortcut that open
 * such a window are made here too.
 */
#include "gui/find/FrmFind.h"

#include "gui/app/Globals.h"
#include "gui/conventions/CharacterLimit.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/RecordTable.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/find/FoundList.h"
#include "library/Finder.h"
#include "library/TitleTexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lw {

// subject_ has to be set before buildControls() runs, since the prompt depends on it.
FrmFind::FrmFind(Subject subject, const QStringList &headers, QWidget *owner) : QWidget(owner), subject_(subject)
{
    setUpWorkingWindow(this, QStringLiteral("FrmFind"),
                       subject == Subject::Titles ? tr("  Find Titles") : tr("  Find People"));
    buildControls(headers);
}

FrmFind::~FrmFind()
{
    // The key handler captures this, and QWidget deletes the box only after this destructor has
    // run, so the relay is ended while the window is still whole.
    stopRelayingControlEvents(this);
}

void FrmFind::buildControls(const QStringList &headers)
{
    auto *prompt = new QLabel(subject_ == Subject::Titles
                                  ? tr("Find titles whose title, category, cost, user fields or borrower contain:")
                                  : tr("Find people whose names or user fields contain:"),
                              this);
    prompt->setTextFormat(Qt::PlainText);

    TxtFind = new QLineEdit(this);
    TxtFind->setObjectName(QStringLiteral("TxtFind"));
    refuseControlCharacters(TxtFind);
    describeControl(TxtFind, tr("Find"), prompt->text());
    connect(TxtFind, &QLineEdit::textChanged, this, &FrmFind::onTxtFindChanged);
    connect(TxtFind, &QLineEdit::returnPressed, this, &FrmFind::onTxtFindReturnPressed);
    // A line edit has no signal for the Down key, so key presses reach onTxtFindKeyPress() through
    // the relay.
    relayControlEvents(TxtFind, {{}, {}, [this](QKeyEvent *key) { return onTxtFindKeyPress(key); }});

    found_ = new FoundList(headers, this);
    dbgFind = new QTableView(this);
    dbgFind->setObjectName(QStringLiteral("dbgFind"));
    describeControl(dbgFind, tr("Found"));
    showSortable(dbgFind, found_);
    dbgFind->setMinimumSize(640, 320);
    connect(dbgFind, &QTableView::activated, this, &FrmFind::onDbgFindActivated);

    LabFind = new QLabel(this);
    LabFind->setObjectName(QStringLiteral("LabFind"));
    LabFind->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(prompt);
    layout->addWidget(TxtFind);
    layout->addWidget(dbgFind, 1);
    layout->addWidget(LabFind);
    setTabOrder(TxtFind, dbgFind);
}

void FrmFind::showForTyping()
{
    if (!isVisible()) {
        show();
        // Centred only when it was hidden, so a window that is already open stays where the user
        // moved it.
        centreOnScreen(this);
    }
    raise();
    activateWindow();
    TxtFind->setFocus();
    // The last search stays readable, and the first letter typed replaces it.
    TxtFind->selectAll();
}

namespace {

// A found title's columns: its title, category, status, borrower and due date.
constexpr int FoundStatusColumn = 2;

void showStatusInTheLanguage(std::vector<find::Found> &rows)
{
    for (find::Found &row : rows) {
        // A row too short to have a status is left as it is.
        if (row.columns.size() > FoundStatusColumn)
            row.columns[FoundStatusColumn] = titles::shownValue(row.columns.at(FoundStatusColumn));
    }
}

} // namespace

void FrmFind::onTxtFindChanged()
{
    // The whole search runs inside trapErrors, because a failing database read would otherwise
    // throw out of a slot.
    trapErrors([&] {
        const store::Connection &db = globals().AppDatabase;
        const QString typed = TxtFind->text();
        std::vector<find::Found> rows = subject_ == Subject::Titles ? find::titlesContaining(db, typed)
                                                                    : find::peopleContaining(db, typed);
        if (subject_ == Subject::Titles)
            showStatusInTheLanguage(rows);
        // Counted before the move below, after which rows no longer holds the result.
        const int count = int(rows.size());
        found_->show(std::move(rows));
        // The row is chosen in the order shown, so under a sorted heading it is the top row and
        // not the first one the search gave.
        if (count > 0)
            dbgFind->selectRow(0);
        // A box of blanks counts as empty and shows no message. Reaching the limit is all the
        // count can tell, so a result that exactly fills it gets the wording for a shortened list.
        if (typed.trimmed().isEmpty())
            LabFind->clear();
        else if (count >= find::ShownAtMost)
            LabFind->setText(tr("The first %1 found are shown; type more to narrow the list.").arg(count));
        else
            LabFind->setText(tr("%n found.", nullptr, int(count)));
    });
}

// Enter in the box takes the row the grid has chosen, the first one unless the user moved.
void FrmFind::onTxtFindReturnPressed()
{
    onDbgFindActivated(dbgFind->currentIndex());
}

// Down goes on from the box into the results, at the row chosen there.
bool FrmFind::onTxtFindKeyPress(QKeyEvent *key)
{
    // Any other key, Down with a modifier, and Down with nothing found are reported as not
    // handled.
    if (key->key() != Qt::Key_Down || key->modifiers() != Qt::NoModifier || found_->rowCount() == 0)
        return false;
    dbgFind->setFocus(Qt::TabFocusReason);
    if (!dbgFind->currentIndex().isValid())
        dbgFind->selectRow(0);
    return true;
}

void FrmFind::onDbgFindActivated(const QModelIndex &index)
{
    // With nothing found the grid has no current row, and Enter in the box ends here.
    if (!index.isValid())
        return;
    // The index is a place in the sorted grid, so keyAt() turns it into the record's key.
    emit chosen(found_->keyAt(index.row()));
}

// A free function has no tr() of its own, so the texts are looked up in FrmFind's context.
QToolButton *makeFindButton(const QString &objectName, QWidget *window, QWidget *parent, const std::function<void()> &open)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(picture(QStringLiteral("search")));
    button->setText(FrmFind::tr("Find"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(FrmFind::tr("Find by any part of the texts (Ctrl+F)"));
    describeControl(button, FrmFind::tr("Find"), FrmFind::tr("Find by any part of the texts (Ctrl+F)"));
    button->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(button, &QToolButton::clicked, window, open);
    auto *key = new QShortcut(QKeySequence::Find, window);
    // The shortcut belongs to the window and not to the button, so it works wherever the focus is
    // inside that window. With the window as context object of both connections, open is not
    // called once the window is gone.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, open);
    return button;
}

} // namespace lw
