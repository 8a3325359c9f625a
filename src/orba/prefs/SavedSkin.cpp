#include "orba/prefs/SavedSkin.h"

#include "orba/prefs/OptionCommands.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <filesystem>

bool applySavedSkin(Platform& platform, QWidget& window)
{
    const std::string skin = platform.settings.get(keys::Skin);
    std::error_code ec;
    if (options::skinsOff(skin, std::filesystem::is_regular_file(skin, ec)) || !platform.skins.load(skin)) {
        // A window shown again (the summary) may still wear the skin of
        // its last showing.
        platform.skins.remove(window);
        return false;
    }
    platform.skins.apply(window);
    return true;
}
