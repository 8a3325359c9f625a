/*
 * Restores and saves a window's rectangle and its maximized state in the settings store, using the
 * keys in a WindowPlaceKeys; kEditorPlace holds the editor's keys.
 */
#include "skrib/SkribPlace.h"

#include "platform/units.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "shared_ui/WindowPlace.h"

#include <QWidget>

namespace skrib {

const WindowPlaceKeys kEditorPlace{{keys::SkribposL, keys::SkribposT, keys::SkribposW, keys::SkribposH},
                                   keys::SkribposWS};

bool restorePlace(QWidget& window, const SettingsStore& settings, const WindowPlaceKeys& keys)
{
    // The minimum size is converted to twips to match the units of the stored rectangle.
    windowplace::restoreRect(window, settings, keys.rect, pixelsToTwips(window.minimumWidth()),
                             pixelsToTwips(window.minimumHeight()));
    return settings.get(keys.state) == "2";
}

void savePlace(const QWidget& window, SettingsStore& settings, const WindowPlaceKeys& keys)
{
    if (window.isMinimized())
        return;
    settings.set(keys.state, window.isMaximized() ? "2" : "0");
    // The rectangle is skipped while the window is maximized, so the last normal place is kept for
    // the next restore.
    if (!window.isMaximized())
        windowplace::saveRect(window, settings, keys.rect);
}

} // namespace skrib
