#include "gui/conventions/WindowAccess.h"

#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

namespace lw {

namespace {

std::function<void()> &helpOpener()
{
    static std::function<void()> open;
    return open;
}

bool acceptsFocusByTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabledTo(widget->window())
        && !widget->isHidden();
}

// The picture buttons that are no tab stops join the focus chain after its last stop, in the
// order they were made, so that the stops keep their own order among themselves.
void reachPictureButtonsByTab(QWidget *window)
{
    QList<PictureButton *> added;
    for (PictureButton *button : window->findChildren<PictureButton *>()) {
        if (!(button->focusPolicy() & Qt::TabFocus)) {
            button->setFocusPolicy(Qt::StrongFocus);
            added.append(button);
        }
    }
    if (added.isEmpty())
        return;
    QWidget *last = nullptr;
    for (QWidget *widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (acceptsFocusByTab(widget) && !added.contains(widget))
            last = widget;
    }
    for (PictureButton *button : added) {
        if (last)
            QWidget::setTabOrder(last, button);
        last = button;
    }
}

// A box named TxtTit(3), CmbCat or LstPeo has its label in LabTit(3), LabCat or LabPeo.
void nameBoxesByTheirLabels(QWidget *window)
{
    static const QRegularExpression boxName(QStringLiteral("^(Txt|Cmb|Lst)(.+)$"));
    int unlabelled = 0;
    for (QWidget *box : window->findChildren<QWidget *>()) {
        const QRegularExpressionMatch match = boxName.match(box->objectName());
        if (!match.hasMatch())
            continue;
        auto *label = window->findChild<QLabel *>(QStringLiteral("Lab") + match.captured(2));
        if (!label)
            continue;
        // A label holding '&' is a user's own caption; as a buddy it would lose the character.
        if (!label->text().contains(QLatin1Char('&')))
            label->setBuddy(box);
        // A user-defined field the setup has given no label still needs a name to be read out.
        // Numbered, so that a screen reader can tell one such field from the next.
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(label->text().simplified().isEmpty()
                                       ? QCoreApplication::translate("lw::WindowAccess", "Field %1 with no label").arg(++unlabelled)
                                       : label->text().simplified());
    }
}

// Each caption panel that names a button gets the first letter of one of its words that no
// other mnemonic of the window holds; a caption whose letters are all taken gets none.
void giveCaptionMnemonics(QWidget *window)
{
    QSet<QChar> taken;
    const auto markTaken = [&taken](const QString &text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size() && text.at(at + 1) != QLatin1Char('&'))
            taken.insert(text.at(at + 1).toUpper());
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        markTaken(button->text());
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && !qobject_cast<Panel3D *>(label))
            markTaken(label->text());
    }
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->menuBar()) {
        for (const QAction *menu : main->menuBar()->actions())
            markTaken(menu->text());
    }
    for (Panel3D *panel : window->findChildren<Panel3D *>()) {
        if (!panel->buddy() || !panel->mnemonic().isNull())
            continue;
        const QString caption = panel->text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool startsWord = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if (!startsWord || !caption.at(i).isLetter() || taken.contains(caption.at(i).toUpper()))
                continue;
            taken.insert(caption.at(i).toUpper());
            panel->setMnemonic(i);
            break;
        }
    }
}

// Tab leaves a grid or list for the next control, as in the titles grid; the arrow keys move
// within it. Otherwise the controls after a table are never reached by the keyboard.
void leaveItemViewsByTab(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        view->setTabKeyNavigation(false);
}

// A button that shows only a picture says in a tool tip, and to a screen reader, what it does.
void explainPictureButtons(QWidget *window)
{
    for (PictureButton *button : window->findChildren<PictureButton *>()) {
        const QString name = button->accessibleName();
        if (name.isEmpty())
            continue;
        if (button->toolTip().isEmpty())
            button->setToolTip(name);
        if (button->accessibleDescription().isEmpty())
            button->setAccessibleDescription(button->toolTip());
    }
}

// The first letter of a word of each menu item that no other item of its menu has taken.
void giveMenuItemMnemonics(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    if (!main || !main->menuBar())
        return;
    for (QMenu *menu : main->menuBar()->findChildren<QMenu *>()) {
        QSet<QChar> taken;
        const QList<QAction *> items = menu->actions();
        for (const QAction *item : items) {
            const qsizetype at = item->text().indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < item->text().size())
                taken.insert(item->text().at(at + 1).toUpper());
        }
        // A word's first letter where one is free, else any free letter of the item.
        const auto freeLetter = [&taken](const QString &text) -> qsizetype {
            for (const bool wordStartsOnly : {true, false}) {
                for (qsizetype i = 0; i < text.size(); ++i) {
                    const bool startsWord = i == 0 || !text.at(i - 1).isLetterOrNumber();
                    if ((startsWord || !wordStartsOnly) && text.at(i).isLetter() && !taken.contains(text.at(i).toUpper()))
                        return i;
                }
            }
            return -1;
        };
        for (QAction *item : items) {
            const QString text = item->text();
            if (item->isSeparator() || text.contains(QLatin1Char('&')))
                continue;
            if (const qsizetype at = freeLetter(text); at >= 0) {
                taken.insert(text.at(at).toUpper());
                item->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
            }
        }
    }
}

void pressPrintButtonOnCtrlP(QWidget *window)
{
    static const QRegularExpression printName(QStringLiteral("^Cmd[A-Za-z]+Print$"));
    const QList<PictureButton *> buttons = window->findChildren<PictureButton *>(printName);
    if (buttons.isEmpty())
        return;
    PictureButton *print = buttons.constFirst();
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), window);
    QObject::connect(shortcut, &QShortcut::activated, print, [print] {
        if (print->isEnabled() && print->isVisible())
            print->click();
    });
}

// A working window is a plain widget to Qt, which a screen reader takes for a pane inside another
// window and never announces: it is a window of its own, read out by its caption when it opens.
// A grouping panel inside it is a plain frame, which Qt hands on in the role of a window: it is a
// group of the window's controls.
QAccessibleInterface *workingWindowInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (!widget->isWindow()) {
        auto *frame = qobject_cast<QFrame *>(widget);
        if (className != QLatin1String("QFrame") || !frame)
            return nullptr;
        const bool rule = frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
        return new QAccessibleWidget(widget, rule ? QAccessible::Separator : QAccessible::Grouping);
    }
    if (!className.startsWith(QLatin1String("lw::")) || qobject_cast<QDialog *>(widget) || qobject_cast<QMainWindow *>(widget))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// Applies the conventions when the window is first shown, once all its controls exist.
class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            auto *window = static_cast<QWidget *>(watched);
            reachPictureButtonsByTab(window);
            nameBoxesByTheirLabels(window);
            giveCaptionMnemonics(window);
            giveMenuItemMnemonics(window);
            leaveItemViewsByTab(window);
            explainPictureButtons(window);
            pressPrintButtonOnCtrlP(window);
        }
        return false;
    }
};

} // namespace

void applyWindowAccess(QWidget *window)
{
    static const bool windowsAnnounced = [] {
        QAccessible::installFactory(&workingWindowInterface);
        return true;
    }();
    Q_UNUSED(windowsAnnounced);
    new FirstShow(window);
}

void addWorkingWindowKeys(QWidget *window, const qint16 *editMode)
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(help, &QShortcut::activated, window, &openHelp);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, [window, editMode] {
        if (!editMode || *editMode == EditModeBrowse)
            window->close();
    });
}

void setHelpOpener(std::function<void()> open)
{
    helpOpener() = std::move(open);
}

void openHelp()
{
    if (helpOpener())
        helpOpener()();
}

void describeControl(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name.simplified());
    if (!description.isEmpty())
        control->setAccessibleDescription(description.simplified());
    // On Linux a screen reader hears a combo box's choice as its name, and what it chooses only from
    // a label that has it as its buddy: a box that shows no label of its own gets an unseen one.
    if (qobject_cast<QComboBox *>(control) && control->parentWidget()) {
        auto *label = new QLabel(name.simplified(), control->parentWidget());
        label->setBuddy(control);
        label->hide();
    }
}

} // namespace lw
