// The multi-file tool windows: Combine Files, Blend Files and the picture
// tags of a folder's files.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "skrib/frmBlendFiles.h"
#include "skrib/frmCombineFiles.h"
#include "skrib/frmFileNames.h"

namespace {

// The window of this kind that is open, or a new one over the editor; each
// is deleted when it closes, so every opening starts afresh.
template <class Window>
void showTool(frmSkrib& editor, Platform& platform)
{
    Window* window = nullptr;
    for (Window* open : editor.findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible())
            window = open;
    if (!window) {
        window = new Window(platform, &editor);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->adjustSize();
        centreOnOwner(*window, &editor);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void frmSkrib::showCombineFiles() { showTool<frmCombineFiles>(*this, platform_); }
void frmSkrib::showBlendFiles() { showTool<frmBlendFiles>(*this, platform_); }
void frmSkrib::showFileNames() { showTool<frmFileNames>(*this, platform_); }
