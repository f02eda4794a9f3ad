#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace lw {

enum class WorkingWindow { Titles, Categories, People, Setup, Help, Statistics, Overdue, Labels, Desk, Holds };

// Keeps one instance of each working window: the first show loads it, a later show only brings
// it forward, and a window closed by the user is loaded afresh the next time.
class WindowLauncher {
public:
    using Factory = std::function<QWidget *()>;

    WindowLauncher() = default;
    ~WindowLauncher();
    WindowLauncher(const WindowLauncher &) = delete;
    WindowLauncher &operator=(const WindowLauncher &) = delete;

    void registerWindow(WorkingWindow which, Factory factory);
    bool offers(WorkingWindow which) const { return factories_.contains(which); }
    QWidget *show(WorkingWindow which);
    QWidget *openWindow(WorkingWindow which) const { return open_.value(which); }
    // Closes every open window at once, with what it has read.
    void closeAll();

private:
    QHash<WorkingWindow, Factory> factories_;
    QHash<WorkingWindow, QPointer<QWidget>> open_;
};

// The launcher of the running program, for the few windows that open another (the overdue
// list from the titles window, a title from the overdue list); none before the main window is up.
WindowLauncher *programLauncher();
void setProgramLauncher(WindowLauncher *launcher);

// The program's working windows, each registered with its factory.
void registerWorkingWindows(WindowLauncher &launcher);

} // namespace lw
