#pragma once

// Where the editor window was left, in the settings store: restored at
// start, saved when it closes.

#include "settings/Setting.h"
#include "shared_ui/WindowPlace.h"

#include <string_view>

class QWidget;
class SettingsStore;

namespace skrib {

// The keys of one window's place, in twips, and its state ("0" normal,
// "2" maximized).
struct WindowPlaceKeys {
    windowplace::RectKeys rect;
    Setting<std::string_view> state;
};

extern const WindowPlaceKeys kEditorPlace;

// Gives the window its saved place, no smaller than its minimum size and on
// a screen. True when it was left maximized.
bool restorePlace(QWidget& window, const SettingsStore& settings, const WindowPlaceKeys& keys);

// A minimized window saves nothing; a maximized one only its state; a
// normal one its state and place.
void savePlace(const QWidget& window, SettingsStore& settings, const WindowPlaceKeys& keys);

} // namespace skrib
