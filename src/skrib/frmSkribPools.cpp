// "Pool Answers from Selected Text": the choice window, once there is
// something to pool.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "skrib/frmPoolSel.h"
#include "skrib/text/commands/Pools.h"

void frmSkrib::showPoolAnswers()
{
    if (!skrib::hasLinesToPool(scriptText())) {
        platform_.dialogs.message(std::string(skrib::kNoAnswersToPoolMessage));
        return;
    }
    auto* window = findChild<frmPoolSel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new frmPoolSel(*this);
    window->start();
}
