#pragma once

#include "gui/app/Globals.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace lw::faults {

// A text box of a maintenance window and the column it is stored in.
struct BoundBox {
    QString name;
    QString column;
    int width;         // what the column holds, in characters
    bool limitedAtBox; // the box itself refuses more; otherwise the store refuses at Save
    bool digitsOnly = false;
};

// What a fault test needs to know of a maintenance window to drive it like a user.
struct WindowKind {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
    // Rows the window needs on file before it opens, and what a user does in it before a change.
    std::function<void()> seed;
    std::function<void(QWidget *)> prepare;
    qint16 ModuleGlobals::*mode;
    QString begin;       // the button that starts a change: Add, or Edit where there is no Add
    qint16 changingMode; // the mode that button leads to
    QString save;
    QString table;
    QList<BoundBox> boxes;
    // What a save needs besides the box being tried, box name -> text.
    QMap<QString, QString> required;
};

const QList<WindowKind> &maintenanceWindows();
const WindowKind &windowKind(const QString &name);

std::unique_ptr<QWidget> openWindow(const WindowKind &kind);
// What the window tells after a save that went through: Setup says where its settings went.
QStringList toldAfterSave(const WindowKind &kind);
// The category a titles window adds its titles under.
inline const QString TitlesCategory = QStringLiteral("Books");

// Puts in what the window needs on file, opens it, starts a change and fills what a save needs
// besides the box `except`.
std::unique_ptr<QWidget> openForChange(const WindowKind &kind, const QString &except = {});
qint16 modeOf(const WindowKind &kind);

// The column's value in the window's latest row (the one row of the settings table).
QVariant latestStored(const WindowKind &kind, const QString &column);

} // namespace lw::faults
