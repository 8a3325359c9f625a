#pragma once

// What a screen reader finds in a window: the controls it cannot name, and
// the order Tab takes through the controls.

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>

namespace a11y {

inline bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

inline QString describe(QAccessibleInterface* a)
{
    QObject* o = a->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(o ? o->objectName() : QStringLiteral("?"),
            o ? QString::fromLatin1(o->metaObject()->className()) : QString())
        .arg(static_cast<int>(a->role()), 0, 16);
}

// The visible interactive controls under `window` that have no accessible name.
inline QStringList unnamedControls(QWidget* window)
{
    QStringList found;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* a, int depth) {
        if (!a || depth > 40)
            return;
        if (a->state().invisible)
            return;
        if (isInteractive(a->role()) && a->text(QAccessible::Name).trimmed().isEmpty())
            found << describe(a);
        for (int i = 0; i < a->childCount(); ++i)
            walk(a->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return found;
}

// Makes `window` the active one, where keys go; false when it cannot be.
inline bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The controls Tab visits, starting from `first`, until it comes back to it
// (at most `limit` steps). Empty when the window cannot take the keys.
inline QList<QWidget*> tabWalkWidgets(QWidget* window, QWidget* first, int limit = 60)
{
    if (!activate(window))
        return {};
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order;
    QWidget* at = QApplication::focusWidget();
    for (int i = 0; i < limit && at; ++i) {
        order << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
    }
    return order;
}

// The object names of the controls Tab visits from `first`.
inline QStringList tabWalk(QWidget* window, QWidget* first, int limit = 60)
{
    QStringList order;
    for (QWidget* w : tabWalkWidgets(window, first, limit))
        order << w->objectName();
    return order;
}

// The visible, enabled controls under `window` that take the focus but that
// Tab, going round from `first`, never reaches.
inline QStringList unreachedByTab(QWidget* window, QWidget* first)
{
    const QList<QWidget*> walked = tabWalkWidgets(window, first, 200);
    // Tab stops once in a group of options, on the chosen one.
    auto groupWalked = [&](QWidget* option) {
        for (QWidget* w : walked)
            if (w->parentWidget() == option->parentWidget() && w->inherits("QRadioButton"))
                return true;
        return false;
    };
    QStringList missed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->window() != window)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || !isInteractive(a->role()) || w->focusProxy())
            continue;
        if (walked.contains(w) || (w->inherits("QRadioButton") && groupWalked(w)))
            continue;
        missed << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    }
    return missed;
}

// A list of object names, as tabWalk gives them.
inline QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace a11y
