#pragma once

// Helpers of orba's window tests.

#include "platform/Platform.h"

#include <QColor>

#include <string>
#include <vector>

class QImage;
class QWidget;
class TestPlatform;

// A click where a person clicks a check box or option button: on its mark.
void clickMark(QWidget* button);

// The bundled example quiz, byte for byte.
std::string exampleScript();

// The test's platform with a real skin engine in place of the recording one,
// for tests that look at what a skin draws.
Platform withSkinEngine(TestPlatform& tp, SkinEngine& skins);

// The skins shipped beside the programs, as full paths.
std::vector<std::string> shippedSkins();

// A skin that paints everything one colour: what a careless or hostile skin
// file may do.
inline constexpr const char* kHostileSkin = "* { background: magenta; color: magenta; }\n"
                                            "QLabel { background: white; }\n";

// What a person sees inside a control's frame: the colour most of it shows
// (its background), and its ink: the commonest colour that stands out from the
// background (invalid when nothing does, so nothing can be read).
struct Look {
    QColor back;
    QColor ink;
};
Look lookOf(QWidget* control);

struct QuizState;

// Loads `script` as the file NAME in the test's folder and draws every
// question in script order, as the chapter window would with all chapters
// ticked: what a quiz window test starts from.
void drawQuizInOrder(QuizState& state, TestPlatform& tp, const std::string& name, const std::string& script);
