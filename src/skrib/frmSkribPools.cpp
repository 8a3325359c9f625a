// Placeholder until the pool windows are written.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"

void frmSkrib::showPoolAnswers() { platform_.dialogs.message("This command is not built yet."); }
