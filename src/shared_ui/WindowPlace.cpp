/*
 * Fits stored window places onto the attached screens and reads and writes them through
 * SettingsStore in twips. fitToScreens does the fitting: it keeps a rectangle that fits the
 * desktop and can be grabbed on some screen, and otherwise clamps it into the screen nearest its
 * centre. setPlace and moveTo apply it to the screens' available areas. restore and save pair a
 * state key with a RectKeys rectangle, while restorePosition and savePosition keep only the
 * top-left corner.
 */
#include "shared_ui/WindowPlace.h"

#include "platform/units.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace windowplace {

namespace {

// How much of a window must show on a screen to be grabbed and dragged back.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 30;

// Zero for a point inside r; otherwise the squared distance to its nearest edge, computed in 64
// bits. QRect's right() and bottom() are the last pixels inside, so a point on them counts as
// inside.
long long squaredDistance(const QPoint& p, const QRect& r)
{
    const long long dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const long long dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

// The top edge must lie on the screen with at least kGrabHeight pixels below it, and the part
// within the screen's columns must be kGrabWidth wide, or the whole width for a narrower window.
// Example: left 1850, width 400, screen columns 0 to 1919: visible 1850 to 1919 is 70 pixels,
// under 100, so not grabbable.
bool grabbable(const QRect& wanted, const QRect& screen)
{
    if (wanted.top() < screen.top() || wanted.top() > screen.bottom() - kGrabHeight)
        return false;
    const int visibleLeft = std::max(wanted.left(), screen.left());
    const int visibleRight = std::min(wanted.right(), screen.right());
    return visibleRight - visibleLeft + 1 >= std::min(kGrabWidth, wanted.width());
}

} // namespace

QRect fitToScreens(const QRect& wanted, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return wanted;
    // The bounding box of all screens; the size test uses it, so a rectangle spanning two
    // side-by-side screens may stay as it is.
    QRect desktop;
    for (const QRect& screen : screens)
        desktop = desktop.united(screen);
    const bool fits = wanted.width() <= desktop.width() && wanted.height() <= desktop.height();
    // The rectangle is kept as soon as any one screen can grab it.
    for (const QRect& screen : screens)
        if (fits && grabbable(wanted, screen))
            return wanted;

    // The centre is computed in 64 bits: a stored place may lie near the end of the int range.
    const QPoint centre(static_cast<int>((static_cast<long long>(wanted.left()) + wanted.right()) / 2),
                        static_cast<int>((static_cast<long long>(wanted.top()) + wanted.bottom()) / 2));
    // The list is not empty here, so front() is valid; only a strictly smaller distance replaces
    // the choice, so a tie keeps the earlier screen.
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long d = squaredDistance(centre, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    const QRect& s = *nearest;
    // The size is clamped to 1 up to the screen's size, then the corner so the whole rectangle
    // lies in s. Example: one screen 0,0 1920x1080, wanted 1800,1060 400x300 fails the grab test
    // (top past 1049) and becomes 1520,780 400x300.
    const int width = std::clamp(wanted.width(), 1, s.width());
    const int height = std::clamp(wanted.height(), 1, s.height());
    const int left = std::clamp(wanted.left(), s.left(), s.left() + s.width() - width);
    const int top = std::clamp(wanted.top(), s.top(), s.top() + s.height() - height);
    return {left, top, width, height};
}

QList<QRect> availableScreens()
{
    QList<QRect> areas;
    // availableGeometry leaves out task bars and docks, so a fitted window does not end up beneath
    // them.
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

void setPlace(QWidget& window, const QRect& wanted)
{
    window.setGeometry(fitToScreens(wanted, availableScreens()));
}

void moveTo(QWidget& window, const QPoint& topLeft)
{
    // The current size goes with the corner so the fit can pull the corner in; only the fitted
    // corner is used, and the window keeps its size.
    window.move(fitToScreens(QRect(topLeft, window.size()), availableScreens()).topLeft());
}

void centre(QWidget& window)
{
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), window.size());
        r.moveCenter(screen->availableGeometry().center());
        window.move(r.topLeft());
    }
}

int stateOf(const QWidget& window)
{
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 1.
    return window.isMinimized() ? 1 : window.isMaximized() ? 2 : 0;
}

void restore(QWidget& window, const SettingsStore& store, const PlaceKeys& keys, int minWidth, int minHeight)
{
    // Only 0, 2 and -1 act; 1 and any other stored value leave the window where it is.
    const int windowState = store.get(keys.state);
    if (windowState == 0) {
        restoreRect(window, store, keys.rect, minWidth, minHeight);
    } else if (windowState == 2) {
        window.setWindowState(Qt::WindowMaximized);
    } else if (windowState == -1) {
        centre(window);
    }
}

void save(const QWidget& window, SettingsStore& store, const PlaceKeys& keys)
{
    const int windowState = stateOf(window);
    // The rectangle is written only in the normal state, so a maximized or minimized window leaves
    // the last normal rectangle in the store for the next restore.
    store.set(keys.state, windowState);
    if (windowState == 0)
        saveRect(window, store, keys.rect);
}

void restoreRect(QWidget& window, const SettingsStore& store, const RectKeys& keys, double minWidth, double minHeight)
{
    // The minimums apply to the stored size only; twipsToRect turns the twips into pixels before
    // setPlace fits the rectangle to the screens.
    const double w = std::max(store.get(keys.width), minWidth);
    const double h = std::max(store.get(keys.height), minHeight);
    setPlace(window, twipsToRect(store.get(keys.left), store.get(keys.top), w, h));
}

void saveRect(const QWidget& window, SettingsStore& store, const RectKeys& keys)
{
    const QRect g = window.geometry();
    // geometry() and the setGeometry in setPlace both leave out the frame, so restoreRect puts
    // back the same client rectangle.
    store.set(keys.left, pixelsToTwips(g.x()));
    store.set(keys.top, pixelsToTwips(g.y()));
    store.set(keys.width, pixelsToTwips(g.width()));
    store.set(keys.height, pixelsToTwips(g.height()));
}

void restorePosition(QWidget& window, const SettingsStore& store, const Setting<double>& left,
                     const Setting<double>& top)
{
    const double l = store.get(left);
    const double t = store.get(top);
    // Any negative value counts as never saved; zero is a real place at the screen's edge.
    if (l < 0 || t < 0)
        centre(window);
    else
        moveTo(window, twipsToPoint(l, t));
}

void savePosition(const QWidget& window, SettingsStore& store, const Setting<double>& left,
                  const Setting<double>& top)
{
    // x() and y() are the coordinates move() takes, so moveTo in restorePosition puts the window
    // back at the same corner.
    store.set(left, pixelsToTwips(window.x()));
    store.set(top, pixelsToTwips(window.y()));
}

} // namespace windowplace
