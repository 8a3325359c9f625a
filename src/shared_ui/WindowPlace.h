#pragma once

// Where a window opens. Places come from the settings store, which the user
// (or another machine with other screens) may have left holding anything:
// a value is first bounded to what a desktop can hold, then the window is
// brought onto the screen it is nearest to, so it can always be seen and
// dragged.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <string_view>

class QWidget;
class SettingsStore;

namespace windowplace {

// A stored coordinate or size, in twips, beyond which no desktop reaches
// (about 66,000 pixels); bounding to it keeps pixel arithmetic from overflowing.
inline constexpr double MaxTwips = 1'000'000;

// A stored coordinate or size (def when missing or unreadable), bounded to
// [lo, hi].
double readTwips(const SettingsStore& store, std::string_view section, std::string_view key, double def,
                 double lo = -MaxTwips, double hi = MaxTwips);

// The rectangle moved (and, when larger, shrunk) so that it lies on one of
// the screens. A rectangle no larger than the desktop whose top edge is on a
// screen, with enough of it showing there to grab it, stays where it is; any
// other goes onto the screen nearest its centre. No screens: the rectangle as
// it is.
QRect fitToScreens(const QRect& wanted, const QList<QRect>& screens);

// The available areas of the screens attached now.
QList<QRect> availableScreens();

// Gives the window the geometry, fitted to the screens attached now.
void setPlace(QWidget& window, const QRect& wanted);
// Moves the window, keeping its size, so that it is on a screen.
void moveTo(QWidget& window, const QPoint& topLeft);
// Centres the window on the primary screen.
void centre(QWidget& window);

} // namespace windowplace
