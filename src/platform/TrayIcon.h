#pragma once

// The program's icon in the desktop's notification area (the system tray).

#include <functional>
#include <string>

class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Whether the desktop has a notification area to put the icon in.
    virtual bool available() const = 0;
    // Puts the icon there with its hover tip (Windows-1252); a click on it
    // calls `clicked`. Showing it again replaces tip and callback.
    virtual void show(const std::string& tip, std::function<void()> clicked) = 0;
    // Takes the icon away; nothing when it is not shown.
    virtual void hide() = 0;
};

// A desktop without a notification area.
class NoTrayIcon final : public TrayIcon {
public:
    bool available() const override { return false; }
    void show(const std::string&, std::function<void()>) override {}
    void hide() override {}
};
