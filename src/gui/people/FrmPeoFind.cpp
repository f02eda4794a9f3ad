/*
 * Lets the user find a person through a search window and moves the people list to the one chosen.
 * The window is made on the first click and kept in FrmFind_; its chosen signal brings the key to
 * onFrmFindChosen, which looks it up in DatPeo.
 */
#include "gui/people/FrmPeo.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/find/FrmFind.h"
#include "store/DataControl.h"

#include <QLabel>

namespace lw {

void FrmPeo::onCmdPeoFindClicked()
{
    if (!FrmFind_) {
        QStringList headers{tr("First Name"), tr("Last Name")};
        // The first two headings are fixed above, so the labels are taken from index 2 on; six
        // labels give six headings.
        for (int i = 2; i < int(LabPeo.size()); ++i)
            headers.append(LabPeo[size_t(i)]->text().trimmed());
        FrmFind_ = new FrmFind(FrmFind::Subject::People, headers, this);
        connect(FrmFind_, &FrmFind::chosen, this, &FrmPeo::onFrmFindChosen);
    }
    FrmFind_->showForTyping();
}

void FrmPeo::onFrmFindChosen(qint64 peoId)
{
    trapErrors([&] {
        if (isUpdating(globals().PeoMode)) {
            showNotice(tr("You are adding or editing a person. Save or cancel it before you go to another person."));
            return;
        }
        // A person added since the list was read is in it once it is read again.
        if (!DatPeo->moveToKey(peoId)) {
            DatPeo->refresh();
            if (!DatPeo->moveToKey(peoId)) {
                showNotice(tr("This person is no longer on file; they may have been deleted in the meantime."));
                return;
            }
        }
        raise();
        activateWindow();
        dbgPeo->setFocus();
    });
}

} // namespace lw
