#pragma once

// The tray icon on the desktop's notification area, with the application's
// window icon. Made when first shown, so that a program that never hides in
// the tray never registers with the desktop.

#include "platform/TrayIcon.h"

#include <memory>

class QSystemTrayIcon;

class QtTrayIcon final : public TrayIcon {
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    QtTrayIcon(const QtTrayIcon&) = delete;
    QtTrayIcon& operator=(const QtTrayIcon&) = delete;

    bool available() const override;
    void show(const std::string& tip, std::function<void()> clicked) override;
    void hide() override;
    // The Qt icon, once first shown; null before.
    QSystemTrayIcon* qtIcon() const { return icon_.get(); }

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::function<void()> clicked_;
};
