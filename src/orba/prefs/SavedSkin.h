#pragma once

// The skin the user chose last ("Skin" in the settings store), put on a
// window when it starts.

struct Platform;
class QWidget;

// Dresses the window in the saved skin when "Skin" names a skin file that
// exists and reads as one; with "None" in any letter case, nothing, a missing
// or unreadable file the window is left unskinned. True when it was skinned.
bool applySavedSkin(Platform& platform, QWidget& window);
