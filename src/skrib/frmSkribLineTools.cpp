// Insert / Trim and Split Lines: the editor opens their windows.

#include "skrib/frmInsert.h"
#include "skrib/frmSeparate.h"
#include "skrib/frmSkrib.h"

#include "platform/Platform.h"

#include <QDialog>
#include <QPlainTextEdit>

namespace {

// A window of the kind still open is brought forward rather than doubled.
template <typename Window>
void openTool(frmSkrib& editor, const QString& name)
{
    auto* window = dynamic_cast<Window*>(editor.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly));
    // A closed window is already on its way out.
    if (!window || !window->isVisible())
        window = new Window(editor);
    window->open();
}

} // namespace

void frmSkrib::showInsertTrim()
{
    if (txtT->document()->isEmpty()) {
        platform_.dialogs.message("There's nothing to insert to.");
        return;
    }
    openTool<frmInsert>(*this, QStringLiteral("frmInsert"));
}

void frmSkrib::showSplitLines()
{
    if (txtT->document()->isEmpty()) {
        platform_.dialogs.message("There's nothing to separate.");
        return;
    }
    openTool<frmSeparate>(*this, QStringLiteral("frmSeparate"));
}
