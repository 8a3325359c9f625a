#pragma once

#include "shared_ui/TwipsRect.h"

class QWidget;

// Gives a control the place a layout computed for it.
void placeTwips(QWidget* control, const TwipsRect& r);
