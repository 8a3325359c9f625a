/*
 * Centres tool windows over their owner's window and runs their auto-close. showEvent clears
 * beenActive_ and starts UnloadTimer, event sets beenActive_ on the first WindowActivate, and each
 * tick closes the window once it has been active and is no longer. hideEvent stops the timer;
 * KeepOpen stops it while it lives and restarts it only if the window is still visible.
 */
#include "shared_ui/ToolWindow.h"

#include <QEvent>
#include <QTimer>

void centreOnOwner(QWidget& window, const QWidget* owner)
{
    if (!owner)
        return;
    // The owner's top-level window is used, so a child widget given as owner still centres the
    // window over the whole window.
    const QWidget* ownerWindow = owner->window();
    QRect place(QPoint(), window.size());
    place.moveCenter(ownerWindow->geometry().center());
    window.move(place.topLeft());
}

ToolWindow::ToolWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    UnloadTimer = new QTimer(this);
    UnloadTimer->setInterval(100);
    connect(UnloadTimer, &QTimer::timeout, this, &ToolWindow::UnloadTimer_Timer);
}

void ToolWindow::UnloadTimer_Timer()
{
    if (beenActive_ && !isActiveWindow())
        close();
}

void ToolWindow::showEvent(QShowEvent* e)
{
    // Cleared on every show, so a window shown again is not closed before the window manager has
    // activated it.
    beenActive_ = false;
    UnloadTimer->start();
    QDialog::showEvent(e);
}

void ToolWindow::hideEvent(QHideEvent* e)
{
    UnloadTimer->stop();
    QDialog::hideEvent(e);
}

bool ToolWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        beenActive_ = true;
    return QDialog::event(e);
}

ToolWindow::KeepOpen::KeepOpen(ToolWindow& window) : window_(window)
{
    window_.UnloadTimer->stop();
}

ToolWindow::KeepOpen::~KeepOpen()
{
    if (window_.isVisible())
        window_.UnloadTimer->start();
}
