// A store file that reaches up to the windows: the include rule names it.
#include "store/Connection.h"
  # include "gui/loans/FrmOverdue.h"
