#pragma once

// Qt's own dialogs and buttons (Cancel, Yes, the file dialog) follow orba's
// language through Qt's qtbase catalogue, where the system has it.

#include "orba/prefs/LanguageTable.h"

#include <string>

class QLocale;

// The locale whose catalogue serves `language`; English needs none.
QLocale qtCatalogueLocale(Language language);

// Replaces the catalogue installed for Qt's texts by the one for `language`
// from `folder` (the system's Qt translations when empty). English, and a
// language whose catalogue is missing, leave Qt's built-in English. True when
// a catalogue is now installed.
bool followLanguageInQtTexts(Language language, const std::string& folder = {});
