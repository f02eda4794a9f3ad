/*
 * Enables or disables widgets, captioned buttons and menu actions according to one permission
 * check. Each overload asks permissions::mayDo once and gives its whole list that answer; nothing
 * is remembered, so a changed role shows only after another call.
 */
#include "gui/conventions/RoleAccess.h"

#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"

#include <QAction>
#include <QWidget>

namespace lw {

void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<QWidget *> controls)
{
    const bool allowed = permissions::mayDo(library, work);
    for (QWidget *control : controls)
        control->setEnabled(allowed);
}

void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<const CaptionedButton *> buttons)
{
    const bool allowed = permissions::mayDo(library, work);
    for (const CaptionedButton *button : buttons) {
        // Button and caption are both dereferenced unchecked, so neither may be null.
        button->button->setEnabled(allowed);
        button->caption->setEnabled(allowed);
    }
}

void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<QAction *> items)
{
    const bool allowed = permissions::mayDo(library, work);
    for (QAction *item : items)
        item->setEnabled(allowed);
}

} // namespace lw
