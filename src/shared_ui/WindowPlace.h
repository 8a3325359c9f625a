#pragma once

// Where a window opens. Places come from the settings store, which the user
// (or another machine with other screens) may have left holding anything:
// the store bounds each value to what a desktop can hold (keys::MaxTwips),
// and the window is brought onto the screen it is nearest to, so it can
// always be seen and dragged.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windowplace {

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
