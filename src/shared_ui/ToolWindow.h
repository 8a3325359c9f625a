#pragma once

#include <QDialog>

class QTimer;

// Places a window of its final size over the middle of its owner's window;
// without an owner it stays where it is.
void centreOnOwner(QWidget& window, const QWidget* owner);

// A small window over its owner that closes itself once the person has
// moved on: UnloadTimer ticks every 100 ms while it is shown, and a tick that
// finds another window active closes it. Closing only hides it, so the owner
// may keep it and show it again.
class ToolWindow : public QDialog {
public:
    // The tick of UnloadTimer.
    void UnloadTimer_Timer();

    QTimer* UnloadTimer;

protected:
    // A fixed-size dialog with a title and a close box.
    explicit ToolWindow(QWidget* owner);

    // While a message box of the window's own is up, it is the active window;
    // the tool window must not close under it.
    class KeepOpen final {
    public:
        explicit KeepOpen(ToolWindow& window);
        ~KeepOpen();
        KeepOpen(const KeepOpen&) = delete;
        KeepOpen& operator=(const KeepOpen&) = delete;

    private:
        ToolWindow& window_;
    };

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Until the window manager first activates the window, an inactive
    // window is no sign that the person moved on.
    bool beenActive_ = false;
};
