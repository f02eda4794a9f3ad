/*
 * Gives a record window its shared behaviour: reading rows, entering and leaving an update, and
 * marking captions and labels. All of it turns on the edit mode reached through mode_, which the
 * caller passes in; beginUpdate() sets it and endUpdate() puts it back to browsing. The focus, key
 * and close handlers read the mode when they fire, not when they are set up, so they can be
 * installed once for the window's whole life.
 */
#include "gui/conventions/RecordWindow.h"

#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowPlacement.h"
#include "store/DataControl.h"

#include <QEvent>
#include <QWidget>

namespace lw {

RecordWindow::RecordWindow(QWidget *window, Setup setup) : QObject(window), window_(window), mode_(setup.mode)
{
    setUpWorkingWindow(window, setup.windowName, setup.caption, setup.mode);
    control_ = new store::DataControl(setup.library, window);
    control_->setObjectName(setup.controlName);
    // The source is moved out of setup, so nothing after this may read it.
    control_->setRecordSource(std::move(setup.source));
    fields_ = new BoundFields(*control_, window);
}

bool RecordWindow::browsing() const
{
    return *mode_ == EditModeBrowse;
}

void RecordWindow::followChanges(QStringList tables, ChangeFollower::Reread reread)
{
    // The browsing test is passed as a function, so the follower sees the mode as it is when it
    // asks.
    new ChangeFollower(window_, std::move(tables), [this] { return browsing(); }, std::move(reread));
}

void RecordWindow::readRows()
{
    // The busy pointer lives inside the trapped function, so it is gone as soon as refresh()
    // returns or throws.
    trapErrors([&] {
        BusyPointer busy;
        control_->refresh();
    });
}

bool RecordWindow::refuseUnlessBrowsing(const QString &sentence) const
{
    // True means refused and the caller should stop; an empty sentence refuses without a box.
    if (browsing())
        return false;
    if (!sentence.isEmpty())
        showNotice(sentence);
    return true;
}

bool RecordWindow::refuseWhileBrowsing(const QString &sentence) const
{
    if (!browsing())
        return false;
    if (!sentence.isEmpty())
        showNotice(sentence);
    return true;
}

void RecordWindow::beginUpdate(qint16 mode, QWidget *list, Panel3D *caption, QWidget *firstBox)
{
    *mode_ = mode;
    if (list)
        list->setEnabled(false);
    if (caption)
        setBackColour(caption, HighlightColour);
    // The mode has to be set by now: a box under guardField() checks it on gaining focus and would
    // be refused while still browsing. Unlike the list and the caption, firstBox must not be null.
    firstBox->setFocus(Qt::OtherFocusReason);
}

void RecordWindow::endUpdate(QWidget *list, std::initializer_list<Panel3D *> captions)
{
    if (list)
        list->setEnabled(true);
    *mode_ = EditModeBrowse;
    // List each caption that may be lit, since markCommandsOnFocus() can move the highlight from
    // Add to Save during an update.
    for (Panel3D *caption : captions)
        setBackColour(caption, NormalColour);
}

void RecordWindow::cancelOrClose(const std::function<void()> &leaveUpdate)
{
    if (browsing())
        window_->close();
    else
        leaveUpdate();
}

void RecordWindow::cancelOnClose(std::function<void()> leaveUpdate)
{
    // A second call replaces the function; Qt does not run the same filter object twice.
    leaveOnClose_ = std::move(leaveUpdate);
    window_->installEventFilter(this);
}

bool RecordWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the window's own close handling, so the update is left first.
    // Returning false lets the close go on to the window.
    if (watched == window_ && event->type() == QEvent::Close && isUpdating(*mode_) && leaveOnClose_)
        trapErrors([&] { leaveOnClose_(); });
    return false;
}

void RecordWindow::guardField(QWidget *box, QWidget *label, std::function<bool(QKeyEvent *)> keyPress)
{
    relayControlEvents(box, {[this, label] {
                                 if (!refuseFocusWhileBrowsing(*mode_, editButton_))
                                     markFieldLabel(label, true);
                             },
                             [label] { markFieldLabel(label, false); },
                             [this, box, keyPress](QKeyEvent *event) {
                                 // A keyPress handed in replaces enterActsAsTab() altogether, so
                                 // it must call that itself if Enter is still to move on.
                                 return keyPress ? keyPress(event) : enterActsAsTab(*mode_, event, box);
                             }});
}

void RecordWindow::markCommandsOnFocus(const CaptionedButton &add, const CaptionedButton &save, AddFocus addFocus)
{
    // The panel pointers are copied because the handlers outlive the references add and save.
    Panel3D *addCaption = add.caption;
    Panel3D *saveCaption = save.caption;
    relayControlEvents(add.button, {[this, addCaption, addFocus] {
                                        if (browsing() && addFocus == AddFocus::Marked)
                                            setBackColour(addCaption, HighlightColour);
                                    },
                                    [this, addCaption] {
                                        // During an update the Add caption may be showing the
                                        // operation under way, so losing focus must not clear it.
                                        if (browsing())
                                            setBackColour(addCaption, NormalColour);
                                    },
                                    {}});
    relayControlEvents(save.button, {[this, addCaption, saveCaption] {
                                         if (!isUpdating(*mode_))
                                             return;
                                         // There is no handler for leaving Save, so its highlight
                                         // stays until something such as endUpdate() resets it.
                                         setBackColour(addCaption, NormalColour);
                                         setBackColour(saveCaption, HighlightColour);
                                     },
                                     {},
                                     {}});
}

} // namespace lw
