// Placeholder until the Insert / Trim and Split Lines windows are written.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"

void frmSkrib::showInsertTrim() { platform_.dialogs.message("This command is not built yet."); }
void frmSkrib::showSplitLines() { platform_.dialogs.message("This command is not built yet."); }
