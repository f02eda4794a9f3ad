/*
 * Drives one titles window from the outside, finding its widgets by object name and acting on them
 * by clicks and focus changes. Tests fill the database and settings first, then call open(), since
 * the lookups dereference the window and have nothing to search before that. Actions that find no
 * target end the run with qFatal, so a mistyped name can't pass unnoticed. Results are read from
 * the widgets or straight from the database, which lets a test compare what is shown with what is
 * stored.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>

namespace lw::test {

TitlesFixture::TitlesFixture()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TitlesFixture::~TitlesFixture()
{
    // The window goes while the database, messages and clock it works with still exist.
    window_.reset();
    // Tests may change the process-wide default locale, so it is put back for the next one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

FrmTit &TitlesFixture::open()
{
    // A second call replaces the window, so widget pointers fetched before it are dangling.
    window_ = std::make_unique<FrmTit>();
    if (!showActive(window_.get()))
        qWarning("The titles window did not become active; focus checks may fail");
    return *window_;
}

QLineEdit *TitlesFixture::box(int index) const
{
    return window_->findChild<QLineEdit *>(lw::FrmTitNames::TxtTit(index));
}

QLabel *TitlesFixture::label(int index) const
{
    return window_->findChild<QLabel *>(lw::FrmTitNames::LabTit(index));
}

QAbstractButton *TitlesFixture::button(const QString &name) const
{
    return buttonNamed(window_.get(), name);
}

QComboBox *TitlesFixture::categoryList() const
{
    return window_->findChild<QComboBox *>(lw::FrmTitNames::CmbCat);
}

QTableView *TitlesFixture::grid() const
{
    return window_->findChild<QTableView *>(lw::FrmTitNames::dbgTit);
}

QListView *TitlesFixture::people() const
{
    return window_->findChild<QListView *>(lw::FrmTitNames::LstPeo);
}

QWidget *TitlesFixture::focused() const
{
    return QApplication::focusWidget();
}

void TitlesFixture::click(const QString &buttonName)
{
    if (!clickButton(window_.get(), buttonName))
        qFatal("No button %s", qPrintable(buttonName));
}

void TitlesFixture::chooseCategory(const QString &description)
{
    QComboBox *list = categoryList();
    const int index = list->findText(description, Qt::MatchExactly);
    if (index < 0)
        qFatal("No category %s in the list", qPrintable(description));
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(index);
    // Setting the index from code doesn't emit activated, which Qt keeps for a user's choice.
    emit list->activated(index);
}

void TitlesFixture::chooseStatus(const QString &optionName)
{
    click(optionName);
}

void TitlesFixture::clickTitleRow(const QString &titleName)
{
    if (!clickGridRow(window_.get(), lw::FrmTitNames::dbgTit, titleName, 1))
        qFatal("No title %s in the list", qPrintable(titleName));
}

void TitlesFixture::choosePerson(const QString &entry)
{
    QListView *list = people();
    const auto found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("No person %s in the list", qPrintable(entry));
    // The row must be in view first, or its rectangle may lie outside the viewport and the click
    // would miss.
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
}

void TitlesFixture::settings(const QVariantMap &values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        // A column name can't be bound as a parameter, so it is quoted into the text. With no
        // WHERE, every row of Lab is set.
        store::Statement update(database.connection(), QStringLiteral("UPDATE Lab SET %1 = ?").arg(database.connection().quoted(it.key())));
        update.bind(1, it.value());
        update.run();
    }
}

QStringList TitlesFixture::listedTitles() const
{
    return gridRows(window_.get(), lw::FrmTitNames::dbgTit, {1});
}

QString TitlesFixture::currentTitle() const
{
    return box(FrmTit::FieldTitle)->text();
}

int TitlesFixture::currentRow() const
{
    return grid()->currentIndex().row();
}

QVariant TitlesFixture::stored(const QString &column, const QString &titleName)
{
    return database.scalar(QStringLiteral("SELECT %1 FROM Tit WHERE TitleName = ?").arg(database.connection().quoted(column)), {titleName});
}

qint64 TitlesFixture::titleCount()
{
    return database.scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong();
}

} // namespace lw::test
