#include "skrib/SkribPlace.h"

#include "platform/units.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "shared_ui/WindowPlace.h"

#include <QWidget>

#include <algorithm>

namespace skrib {

const WindowPlaceKeys kEditorPlace{keys::SkribposL, keys::SkribposT, keys::SkribposW, keys::SkribposH,
                                   keys::SkribposWS};

bool restorePlace(QWidget& window, const SettingsStore& settings, const WindowPlaceKeys& keys)
{
    const double width = std::max(settings.get(keys.width), pixelsToTwips(window.minimumWidth()));
    const double height = std::max(settings.get(keys.height), pixelsToTwips(window.minimumHeight()));
    windowplace::setPlace(window, twipsToRect(settings.get(keys.left), settings.get(keys.top), width, height));
    return settings.get(keys.state) == "2";
}

void savePlace(const QWidget& window, SettingsStore& settings, const WindowPlaceKeys& keys)
{
    if (window.isMinimized())
        return;
    settings.set(keys.state, window.isMaximized() ? "2" : "0");
    if (window.isMaximized())
        return;
    const QRect g = window.geometry();
    settings.set(keys.left, pixelsToTwips(g.x()));
    settings.set(keys.top, pixelsToTwips(g.y()));
    settings.set(keys.width, pixelsToTwips(g.width()));
    settings.set(keys.height, pixelsToTwips(g.height()));
}

} // namespace skrib
