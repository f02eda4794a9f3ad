#pragma once

#include "library/Permissions.h"

#include <initializer_list>

class QAction;
class QWidget;

namespace lw {

struct CaptionedButton;

// Enables the controls of the work when the desk's role allows it and disables them when it
// does not, so a desk is never offered what its server would refuse. A caption panel goes with
// its button, so its letter cannot press it either.
void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<QWidget *> controls);
void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<const CaptionedButton *> buttons);
void enableForWork(const store::Connection &library, permissions::Work work, std::initializer_list<QAction *> items);

} // namespace lw
