/*
 * Describes each maintenance window as one entry of data and drives any of them from its entry, so
 * a test can run the same steps over all. Tests walk maintenanceWindows() or look up an entry with
 * windowKind(), start a change through openForChange(), and then compare modeOf() and
 * latestStored() with what the entry leads them to expect. Seeding, modes and stored values all go
 * through globals(), so the application's database has to be in place first.
 */
#include "MaintenanceWindows.h"

#include "gui/app/Globals.h"
#include "gui/categories/FrmCat.h"
#include "gui/people/FrmPeo.h"
#include "gui/setup/FrmDef.h"
#include "gui/titles/FrmTit.h"
#include "support/WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>

namespace lw::faults {

namespace {

// Gives every window type a function of the same signature, which is what lets the entries hold
// it. The caller owns the window.
template <typename Window>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<Window>();
}

// Box numbers start at `first` while columns start at 0: "TxtCo" from 1 with four columns pairs
// TxtCo(1) with CompanyName and TxtCo(4) with Address-3.
QList<BoundBox> indexedBoxes(const QString &prefix, int first, const QStringList &columns, int width, bool limitedAtBox)
{
    QList<BoundBox> boxes;
    for (int i = 0; i < columns.size(); ++i)
        boxes.append({QStringLiteral("%1(%2)").arg(prefix).arg(first + i), columns.at(i), width, limitedAtBox});
    return boxes;
}

void seedTitlesCategory()
{
    // OR IGNORE makes an insert that would break a uniqueness rule do nothing instead of failing.
    store::SqliteStatement add(globals().AppDatabase.file(), QStringLiteral("INSERT OR IGNORE INTO Cat (CatDesc) VALUES (?)"));
    add.bind(1, TitlesCategory);
    add.run();
}

void chooseTitlesCategory(QWidget *window)
{
    test::choose(test::control<QComboBox>(*window, QStringLiteral("CmbCat")), TitlesCategory);
}

QList<WindowKind> describeWindows()
{
    const QStringList peopleColumns{"PeoT1", "PeoT2", "PeoT3", "PeoT4"};
    QList<BoundBox> people{{"TxtPeo(0)", "PeoFname", 15, false}, {"TxtPeo(1)", "PeoLname", 15, false}};
    for (BoundBox box : indexedBoxes(QStringLiteral("TxtPeo"), 2, peopleColumns, 50, false))
        people.append(box);

    QList<BoundBox> settings = indexedBoxes(QStringLiteral("TxtDefPeoLab"), 0, {"L1", "L2", "L3", "L4"}, 9, true)
        + indexedBoxes(QStringLiteral("TxtDefTitLab"), 0, {"L5", "L6", "L7"}, 9, true)
        + QList<BoundBox>{{"TxtDefNumDays", "DefDaysNum", 5, true, true}}
        + indexedBoxes(QStringLiteral("TxtCo"), 1, {"CompanyName", "Address-1", "Address-2", "Address-3"}, 40, true);

    // The category and date boxes of a title are tested as they are left, not counted here.
    const QList<BoundBox> title{{"TxtTit(1)", "TitleName", 35, true}, {"TxtTit(2)", "TitleCost", 10, true},
                                {"TxtTit(3)", "T1", 60, true}, {"TxtTit(4)", "T2", 60, true}, {"TxtTit(5)", "T3", 60, true}};

    // Values follow the field order of WindowKind. An empty {} for seed or prepare leaves an empty
    // std::function, which openForChange() tests before calling.
    return {
        {"FrmCat", make<FrmCat>, {}, {}, &ModuleGlobals::CatMode, "CmdCatAdd", 1, "CmdCatSave", "Cat",
         {{"TxtCat", "CatDesc", 25, true}}, {}},
        {"FrmPeo", make<FrmPeo>, {}, {}, &ModuleGlobals::PeoMode, "CmdPeoAdd", 1, "CmdPeoSave", "Peo", people,
         {{"TxtPeo(1)", "Lee"}}},
        {"FrmDef", make<FrmDef>, {}, {}, &ModuleGlobals::DefMode, "CmdLabEdit", 2, "CmdLabSave", "Lab", settings, {}},
        {"FrmTit", make<FrmTit>, seedTitlesCategory, chooseTitlesCategory, &ModuleGlobals::TitMode, "CmdTitAdd", 1,
         "CmdTitSave", "Tit", title, {{"TxtTit(1)", "Atlas"}}},
    };
}

} // namespace

const QList<WindowKind> &maintenanceWindows()
{
    // Built once and never changed, so references to its entries stay valid for the whole run.
    static const QList<WindowKind> windows = describeWindows();
    return windows;
}

const WindowKind &windowKind(const QString &name)
{
    for (const WindowKind &kind : maintenanceWindows()) {
        if (kind.name == name)
            return kind;
    }
    // qFatal() ends the program, so no return value is needed after it.
    qFatal("no window %s", qPrintable(name));
}

QStringList toldAfterSave(const WindowKind &kind)
{
    // Callers compare the whole list with the messages shown, so an empty list means the save must
    // be silent.
    if (kind.name != QLatin1String("FrmDef"))
        return {};
    return {QStringLiteral("The settings were saved; the library that holds them is %1.").arg(globals().AppDatabase.place())};
}

std::unique_ptr<QWidget> openWindow(const WindowKind &kind)
{
    std::unique_ptr<QWidget> window = kind.make();
    if (!test::showActive(window.get()))
        qWarning("%s did not become active", qPrintable(kind.name));
    return window;
}

std::unique_ptr<QWidget> openForChange(const WindowKind &kind, const QString &except)
{
    if (kind.seed)
        kind.seed();
    std::unique_ptr<QWidget> window = openWindow(kind);
    if (kind.prepare)
        kind.prepare(window.get());
    test::click(*window, kind.begin);
    // For FrmTit with `except` "TxtTit(2)", "Atlas" is typed into TxtTit(1); with "TxtTit(1)"
    // nothing is typed and the title is left to the caller.
    for (auto it = kind.required.begin(); it != kind.required.end(); ++it) {
        if (it.key() != except)
            test::typeInto(test::control<QLineEdit>(*window, it.key()), it.value());
    }
    return window;
}

qint16 modeOf(const WindowKind &kind)
{
    return globals().*kind.mode;
}

QVariant latestStored(const WindowKind &kind, const QString &column)
{
    // Names cannot be bound as parameters, so they go into the text. The quotes matter: without
    // them Address-1 would be read as a subtraction. An empty table gives an invalid QVariant.
    store::SqliteStatement statement(globals().AppDatabase.file(),
                                     QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1").arg(column, kind.table));
    return statement.step() ? statement.value(0) : QVariant();
}

} // namespace lw::faults
