/*
 * Builds, fills and saves the combo box that sets the language the library's lists sort in. The
 * recorded language is read afresh from the application's database on each showing and saving, so
 * the combo holds only the pending choice.
 */
#include "gui/setup/FrmDef.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/RecordWindow.h"
#include "library/SortLanguage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

namespace lw {

// Needs record_, TxtDefRemindDays and CmdLabSave to exist already. The returned grid has no
// parent, so the caller must add it to a layout; the combo belongs to the panel.
QLayout *FrmDef::buildSortLanguageBlock(QWidget *panel)
{
    auto *grid = new QGridLayout;
    CmbDefSortLanguage = new QComboBox(panel);
    CmbDefSortLanguage->setObjectName(FrmDefNames::CmbDefSortLanguage);
    // A QComboBox has no read-only mode, so disabling it is what prevents a change.
    CmbDefSortLanguage->setEnabled(false);
    CmbDefSortLanguage->setToolTip(
        FrmDef::tr("The language every desk's lists sort in. A library file sorts in each desk's own language instead."));
    QLabel *label = makeFieldLabel(FrmDefNames::LabDefSortLanguage, FrmDef::tr(" Lists sort in"), panel);
    label->setMinimumWidth(96);
    label->setBuddy(CmbDefSortLanguage);
    grid->addWidget(label, 0, 0);
    grid->addWidget(CmbDefSortLanguage, 0, 1);
    grid->setColumnStretch(1, 1);
    record_->guardField(CmbDefSortLanguage, label);
    setTabOrder(TxtDefRemindDays, CmbDefSortLanguage);
    setTabOrder(CmbDefSortLanguage, CmdLabSave);
    return grid;
}

void FrmDef::showSortLanguage()
{
    const store::Connection &library = globals().AppDatabase;
    const QString recorded = sorting::libraryLanguage(library);
    // A file records none: its lists sort in this desk's own language, which is shown.
    const QString shown = recorded.isEmpty() ? QLocale().bcp47Name() : recorded;
    CmbDefSortLanguage->clear();
    for (const QString &tag : sorting::offeredLanguages(recorded, QLocale().bcp47Name()))
        CmbDefSortLanguage->addItem(sorting::shownLanguage(tag), tag);
    // A tag missing from the list makes findData return -1, which clears the selection;
    // saveSortLanguage then reads an empty tag and returns.
    CmbDefSortLanguage->setCurrentIndex(CmbDefSortLanguage->findData(shown));
}

void FrmDef::saveSortLanguage()
{
    const store::Connection &library = globals().AppDatabase;
    // Checked first because the comparison below is not enough: with nothing recorded, a shown
    // "de" differs from the empty tag and would go on to be recorded.
    if (!sorting::mayChooseLanguage(library))
        return;
    const QString chosen = CmbDefSortLanguage->currentData().toString();
    if (chosen.isEmpty() || chosen == sorting::libraryLanguage(library))
        return;
    // Every list's sort column takes the language's order; on a large library that takes a while.
    BusyPointer busy;
    sorting::chooseLanguage(library, chosen);
}

} // namespace lw
