#pragma once

#include <cstdint>

class QColor;
class QFont;
class QWidget;

// Back and text colour (back as &HBBGGRR, see shared_ui/Colours.h) of a
// control, filling its background. These are the colours that carry
// meaning (right, wrong, help, the timer): no skin can change them.
void setColours(QWidget* w, std::uint32_t backBgr, const QColor& text);

// A font by family name, size in points, weight and slant.
QFont namedFont(const char* family, double points, bool bold, bool italic = false);
