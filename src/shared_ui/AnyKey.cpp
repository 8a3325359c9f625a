/*
 * Decides whether a key press closes a tips window. Only key presses count, and Tab, modifier-only
 * keys and presses held with Ctrl, Alt or Meta are excluded.
 */
#include "shared_ui/AnyKey.h"

#include <QKeyEvent>

bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool closesOnAnyKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Shift is not tested, so Shift with a letter still closes.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !isModifierOnly(key->key());
}
