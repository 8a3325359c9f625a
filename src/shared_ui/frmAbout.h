#pragma once

#include "shared_ui/ToolWindow.h"

#include <functional>
#include <optional>
#include <string>

struct Platform;
class QLabel;
class QPushButton;

// What "&System Info..." tells about the machine.
struct SystemFacts {
    std::string productName; // "Debian GNU/Linux 12 (bookworm)"
    std::string kernel;      // "linux 6.1.0-18-amd64"
    std::string cpu;         // "x86_64"
    std::string qtVersion;   // the Qt the program runs on
    int screenWidth = 0;     // pixels; 0 without a screen
    int screenHeight = 0;
};

SystemFacts currentSystemFacts();

// The message "&System Info..." shows, lines joined with CR LF; nothing when
// neither the system nor its kernel is known.
std::optional<std::string> systemInfoText(const SystemFacts& facts);

// The about window of both programs, a tool window that closes on its own
// once another window is made active.
class frmAbout final : public ToolWindow {
public:
    frmAbout(Platform& platform, QWidget* owner);

    // Shows the window, without blocking, over its owner.
    void showAbout();

    // "&System Info...".
    void cmdSysInfo_Click();
    QLabel* lblTitle;
    QLabel* lblAbout;
    QLabel* lblBuilt;
    QPushButton* cmdSysInfo;
    QPushButton* cmdOK;

    // Where "&System Info..." learns about the machine.
    std::function<SystemFacts()> readSystemFacts = currentSystemFacts;

private:
    Platform& platform_;
};
