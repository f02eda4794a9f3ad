#pragma once

#include "gui/conventions/ChangeFollower.h"
#include "store/RecordSource.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QWidget;

namespace lw {

namespace store {
class Connection;
class DataControl;
} // namespace store
class BoundFields;
class Panel3D;
struct CaptionedButton;

// What the windows that keep the rows of one table through bound boxes share: the working window
// with its data control and the boxes bound to it, following others' changes while it browses,
// and the guards and marks of its edit mode (browse, then adding or editing until Save or Cancel).
class RecordWindow : public QObject {
public:
    struct Setup {
        QString windowName;
        QString caption;
        qint16 *mode;           // the window's edit mode, kept where the program keeps them all
        const store::Connection &library;
        QString controlName;    // the data control's objectName
        store::RecordSource source;
    };

    RecordWindow(QWidget *window, Setup setup);

    store::DataControl *control() const { return control_; }
    BoundFields *fields() const { return fields_; }
    bool browsing() const;

    // While the window browses, the tables named that changed are handed to `reread`; a window
    // adding or editing catches up once it browses again.
    void followChanges(QStringList tables, ChangeFollower::Reread reread);
    // A store that cannot be read is reported; the window still opens, empty.
    void readRows();

    // The command's refusal while adding or editing: true, after `sentence` when there is one.
    bool refuseUnlessBrowsing(const QString &sentence) const;
    // The command's refusal while browsing (Save with nothing to save).
    bool refuseWhileBrowsing(const QString &sentence) const;
    // Adding or editing begins: the list is locked, so a click in it cannot drop what is typed,
    // the command's caption is lit and the first box takes the focus.
    void beginUpdate(qint16 mode, QWidget *list, Panel3D *caption, QWidget *firstBox);
    // Browsing again: the list is unlocked and the captions are at rest.
    void endUpdate(QWidget *list, std::initializer_list<Panel3D *> captions);
    // Cancel drops what is typed while adding or editing, and closes the window while browsing.
    void cancelOrClose(const std::function<void()> &leaveUpdate);
    // Closing by the frame while adding or editing drops the unsaved row, as Cancel would.
    void cancelOnClose(std::function<void()> leaveUpdate);

    // A data box: while browsing its focus goes on to the window's Edit button; while typing into
    // it its label (when it has one) is lit; Enter moves on as Tab does, unless `keyPress` (when
    // given) takes the key first.
    void guardField(QWidget *box, QWidget *label, std::function<bool(QKeyEvent *)> keyPress = {});
    void setEditButton(QWidget *edit) { editButton_ = edit; }
    // Add's caption is lit while it has the focus, when the window does so; Save's once it is
    // reached while adding or editing.
    enum class AddFocus { Marked, Unmarked };
    void markCommandsOnFocus(const CaptionedButton &add, const CaptionedButton &save, AddFocus addFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    qint16 *mode_;
    store::DataControl *control_;
    BoundFields *fields_;
    std::function<void()> leaveOnClose_;
    QWidget *editButton_ = nullptr;
};

} // namespace lw
