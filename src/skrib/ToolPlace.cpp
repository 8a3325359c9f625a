/*
 * Moves a tool window to a fixed twip offset from the editor's outer frame, measured from the
 * frame's left or right edge, through windowplace::moveTo.
 */
#include "skrib/ToolPlace.h"

#include "platform/units.h"
#include "shared_ui/WindowPlace.h"

#include <QWidget>

namespace {

constexpr int kFromEditorSide = 210; // twips
constexpr int kFromEditorTop = 1515;

} // namespace

void placeAtEditorLeft(QWidget& tool, const QWidget& editor)
{
    const QRect frame = editor.window()->frameGeometry();
    windowplace::moveTo(tool, frame.topLeft() + QPoint(twipsToPixels(kFromEditorSide), twipsToPixels(kFromEditorTop)));
}

void placeAtEditorRight(QWidget& tool, const QWidget& editor)
{
    const QRect frame = editor.window()->frameGeometry();
    // Subtracting the tool's own frame width puts its right edge the side offset inside the
    // editor's right edge.
    const int left = frame.left() + frame.width() - tool.frameGeometry().width() - twipsToPixels(kFromEditorSide);
    windowplace::moveTo(tool, QPoint(left, frame.top() + twipsToPixels(kFromEditorTop)));
}
