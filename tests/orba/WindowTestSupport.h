#pragma once

// Helpers of orba's window tests.

#include <string>

class QWidget;

// A click where a person clicks a check box or option button: on its mark.
void clickMark(QWidget* button);

// The bundled example quiz, byte for byte.
std::string exampleScript();
