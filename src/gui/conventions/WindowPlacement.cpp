#include "gui/conventions/WindowPlacement.h"

#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/UserSettings.h"
#include "gui/conventions/WindowAccess.h"

#include <QString>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lw {

void setUpWorkingWindow(QWidget *window, const QString &objectName, const QString &caption, const qint16 *editMode)
{
    // Clearing single button hints on a plain window leaves its buttons; naming the wanted ones does not.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowIcon(picture(QStringLiteral("lendwise")));
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    QFont bold = window->font();
    bold.setBold(true);
    window->setFont(bold);
    setBackColour(window, NormalColour);
    applyWindowAccess(window);
    addWorkingWindowKeys(window, editMode);
}

namespace {

bool placesRemembered = true;

QString placeKey(const QWidget *window)
{
    return QStringLiteral("windowPlaces/") + window->objectName();
}

// The place is the frame's top left corner, as move() takes it, with the window's own size.
QRect placeOf(const QWidget *window)
{
    return {window->pos(), window->size()};
}

// A screen taken away or made smaller since would leave the window where nobody sees it.
bool onAScreen(const QRect &place)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [&](const QScreen *screen) { return screen->geometry().contains(place); });
}

const QString KeeperName = QStringLiteral("keepThePlace");

// Keeps where the user leaves the window, each time it is hidden or closed. Found by its name,
// since without a meta-object of its own any child would pass for it.
class KeepThePlace final : public QObject {
public:
    explicit KeepThePlace(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(KeeperName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide && placesRemembered) {
            QSettings settings;
            settings.setValue(placeKey(window_), placeOf(window_));
            saveSettingsPrivately(settings);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
};

bool putWhereLeft(QWidget *window)
{
    if (!placesRemembered || window->objectName().isEmpty())
        return false;
    if (!window->findChild<QObject *>(KeeperName, Qt::FindDirectChildrenOnly))
        new KeepThePlace(window);
    const QRect place = QSettings().value(placeKey(window)).toRect();
    if (!place.isValid() || !onAScreen(place))
        return false;
    // A window that takes no other size keeps its own; the least size of one that grows still holds.
    window->resize(place.size());
    window->move(place.topLeft());
    return true;
}

void placeInTheMiddle(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

// The frame that the window manager puts round a window is known only once the window is on
// the screen: at its first exposure the window is centred again, by the frame it was given.
class CentreByTheFrame final : public QObject {
public:
    explicit CentreByTheFrame(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        if (watched == window_->windowHandle() && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            placeInTheMiddle(window_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
};

// A widget's own layout sets the widget's least size only when it is first activated, which
// may come after the window has measured itself; the innermost are activated first.
void settleLayouts(QWidget *window)
{
    const QList<QWidget *> inner = window->findChildren<QWidget *>();
    for (auto widget = inner.crbegin(); widget != inner.crend(); ++widget) {
        if ((*widget)->layout())
            (*widget)->layout()->activate();
    }
}

} // namespace

void centreOnScreen(QWidget *window)
{
    settleLayouts(window);
    window->adjustSize();
    if (putWhereLeft(window))
        return;
    placeInTheMiddle(window);
    if (!window->isVisible())
        new CentreByTheFrame(window);
}

void neverSmallerThanItOpens(QWidget *window)
{
    settleLayouts(window);
    window->setMinimumSize(window->sizeHint());
}

void rememberWindowPlaces(bool remember)
{
    placesRemembered = remember;
}

int twipsToPixels(int twips, const QWidget *widget)
{
    return twips * widget->logicalDpiX() / 1440;
}

} // namespace lw
