// Placeholder until the Combine, Blend and File Names windows are written.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"

void frmSkrib::showCombineFiles() { platform_.dialogs.message("This command is not built yet."); }
void frmSkrib::showBlendFiles() { platform_.dialogs.message("This command is not built yet."); }
void frmSkrib::showFileNames() { platform_.dialogs.message("This command is not built yet."); }
