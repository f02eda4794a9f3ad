/*
 * Opens working windows on demand through registered factories. Closing a window deletes it and
 * thereby empties its QPointer in open_, so the next show builds it anew. The pointer to the
 * running launcher is borrowed and never deleted here.
 */
#include "gui/app/WindowLauncher.h"

namespace lw {

namespace {

WindowLauncher *running = nullptr;

} // namespace

WindowLauncher *programLauncher()
{
    return running;
}

void setProgramLauncher(WindowLauncher *launcher)
{
    running = launcher;
}

WindowLauncher::~WindowLauncher()
{
    for (const QPointer<QWidget> &window : std::as_const(open_))
        delete window.data();
}

void WindowLauncher::closeAll()
{
    for (const QPointer<QWidget> &window : std::as_const(open_))
        delete window.data();
    open_.clear();
}

void WindowLauncher::registerWindow(WorkingWindow which, Factory factory)
{
    factories_.insert(which, std::move(factory));
}

QWidget *WindowLauncher::show(WorkingWindow which)
{
    QWidget *window = open_.value(which);
    if (!window) {
        const auto factory = factories_.constFind(which);
        // Null tells the caller that the kind has no factory; registering has to come before
        // showing.
        if (factory == factories_.constEnd())
            return nullptr;
        window = (*factory)();
        window->setAttribute(Qt::WA_DeleteOnClose);
        open_.insert(which, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace lw
