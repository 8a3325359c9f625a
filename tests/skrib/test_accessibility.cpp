// What a screen reader and a keyboard user meet in the editor's windows.

#include "EditorFixture.h"

#include "shared_ui/frmAbout.h"
#include "skrib/frmBlendFiles.h"
#include "skrib/frmCombineFiles.h"
#include "skrib/frmFileNames.h"
#include "skrib/frmFind.h"
#include "skrib/frmInsert.h"
#include "skrib/frmLogin.h"
#include "skrib/frmPool.h"
#include "skrib/frmPoolSel.h"
#include "skrib/frmQTip.h"
#include "skrib/frmReplace.h"
#include "skrib/frmSeparate.h"
#include "support/AccessibilityCheck.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One window to check: a name for the trace output, and a factory that builds the window on a
// given Editor.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Editor&)> build;
};

const std::vector<WindowCase>& windows()
{
    // Built once, on the first call. Each factory makes a new window owned by the editor, except
    // "editor", whose empty pointer means the editor window itself is the one checked.
    static const std::vector<WindowCase> all = {
        {"editor", [](Editor&) { return std::unique_ptr<QWidget>(); }},
        {"find", [](Editor& e) { return std::make_unique<frmFind>(*e.window.txtT, e.tp.platform, &e.window); }},
        {"replace", [](Editor& e) { return std::make_unique<frmReplace>(*e.window.txtT, e.tp.platform, &e.window); }},
        {"insert", [](Editor& e) { return std::make_unique<frmInsert>(e.window); }},
        {"separate", [](Editor& e) { return std::make_unique<frmSeparate>(e.window); }},
        {"pool", [](Editor& e) { return std::make_unique<frmPool>(&e.window); }},
        {"pool selection", [](Editor& e) { return std::make_unique<frmPoolSel>(e.window); }},
        {"editor tip", [](Editor& e) { return std::make_unique<frmQTip>(e.tp.platform, &e.window); }},
        {"blend files", [](Editor& e) { return std::make_unique<frmBlendFiles>(e.tp.platform, &e.window); }},
        {"combine files", [](Editor& e) { return std::make_unique<frmCombineFiles>(e.tp.platform, &e.window); }},
        {"file names", [](Editor& e) { return std::make_unique<frmFileNames>(e.tp.platform, &e.window); }},
        {"about", [](Editor& e) { return std::make_unique<frmAbout>(e.tp.platform, &e.window); }},
        {"password", [](Editor& e) { return std::make_unique<frmLogin>(e.tp.platform.dialogs, true, &e.window); }},
    };
    return all;
}

} // namespace

TEST(Accessibility, EveryShownControlHasANameAndIsReachedByTab)
{
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh Editor, so one case's windows and settings never carry into the
        // next.
        Editor e;
        std::unique_ptr<QWidget> tool = c.build(e);
        QWidget* shown = tool ? tool.get() : &e.window;
        shown->show();
        EXPECT_EQ(a11y::unnamedControls(shown), QStringList()) << c.name;
        // Finds the first control a Tab press can land on. It walks the focus chain from the
        // window, skipping controls that are hidden, disabled or not tab-focusable, and stops if
        // the chain comes back round to the window itself.
        QWidget* first = shown->nextInFocusChain();
        while (first != shown && !(first->isVisible() && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        EXPECT_EQ(a11y::unreachedByTab(shown, first), QStringList()) << c.name;
    }
}

TEST(Accessibility, TabFollowsTheFindWindowsLayout)
{
    Editor e;
    frmFind find(*e.window.txtT, e.tp.platform, &e.window);
    // Tab, starting from the search box, must visit these controls in this order.
    EXPECT_EQ(a11y::tabWalk(&find, find.txtFind),
        a11y::names({"txtFind", "cmdFindNext", "chkCase", "optUp", "cmdCancel"}));
}
