#pragma once

#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "gui/titles/FrmTit.h"

#include <QLocale>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QTableView;

namespace lw::test {

// One titles window over a fresh database, driven as a user would drive it. Rows are added to
// the database first; open() then loads the window on them.
class TitlesFixture {
public:
    static inline const QDate Today{2026, 12, 20};

    TitlesFixture();
    ~TitlesFixture();

    AppTestDatabase database;
    ScriptedMessages messages;
    FixedClock clock{Today};

    // Loads the window, shows it and waits until it is active, so focus can be tested.
    FrmTit &open();
    FrmTit &window() { return *window_; }

    QLineEdit *box(int index) const;
    QLabel *label(int index) const;
    QAbstractButton *button(const QString &name) const;
    QComboBox *categoryList() const;
    QTableView *grid() const;
    QListView *people() const;
    QWidget *focused() const;

    void click(const QString &buttonName);
    // Picks an entry of the category list as a click would, raising its Click.
    void chooseCategory(const QString &description);
    void chooseStatus(const QString &optionName);
    void clickTitleRow(const QString &titleName);
    void choosePerson(const QString &entry);
    void settings(const QVariantMap &values);

    // The titles of the grid, top to bottom.
    QStringList listedTitles() const;
    QString currentTitle() const;
    int currentRow() const;
    QVariant stored(const QString &column, const QString &titleName);
    qint64 titleCount();

private:
    std::unique_ptr<FrmTit> window_;
};

} // namespace lw::test
