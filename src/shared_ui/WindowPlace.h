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

#include "settings/Setting.h"

class QWidget;
class SettingsStore;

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

// A window's normal rectangle in the store, in twips.
struct RectKeys {
    Setting<double> left;
    Setting<double> top;
    Setting<double> width;
    Setting<double> height;
};

// Gives the window the stored rectangle, no smaller than minWidth x
// minHeight twips, on a screen.
void restoreRect(QWidget& window, const SettingsStore& store, const RectKeys& keys, double minWidth, double minHeight);
void saveRect(const QWidget& window, SettingsStore& store, const RectKeys& keys);

// A main window's place in the store: its state (0 normal, 1 minimized,
// 2 maximized, -1 never saved) and its normal rectangle.
struct PlaceKeys {
    Setting<int> state;
    RectKeys rect;
};

// The window's state as the store keeps it: 0 normal, 1 minimized, 2 maximized.
int stateOf(const QWidget& window);

// Opens the window as it was left: maximized, or at the stored rectangle
// (no smaller than minWidth x minHeight twips), or centred when the place was
// never saved. A window left minimized keeps the place it has.
void restore(QWidget& window, const SettingsStore& store, const PlaceKeys& keys, int minWidth, int minHeight);
// Writes the window's state, and in the normal state its rectangle.
void save(const QWidget& window, SettingsStore& store, const PlaceKeys& keys);

// A window that keeps only where it stands: moved to the stored left and top,
// or centred when either is negative (never saved).
void restorePosition(QWidget& window, const SettingsStore& store, const Setting<double>& left,
                     const Setting<double>& top);
void savePosition(const QWidget& window, SettingsStore& store, const Setting<double>& left,
                  const Setting<double>& top);

} // namespace windowplace
