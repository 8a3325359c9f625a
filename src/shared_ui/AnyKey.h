#pragma once

// What counts as "any key" for the windows that close at a key press.

class QEvent;

// A key that only modifies the next one: Shift, Ctrl, Alt, Meta, the locks.
bool isModifierOnly(int key);

// A key press that closes a tips window: not one that moves between the
// controls (Tab), reaches an access key or shortcut, or only modifies.
bool closesOnAnyKey(const QEvent* event);
