#pragma once

// Skins dress a window's chrome (backgrounds, buttons, menus, frames) from a
// skin file. Skins are decoration: a skin that cannot be read leaves the
// window as it was and nothing is reported.

#include <string>

class QWidget;

class SkinEngine {
public:
    virtual ~SkinEngine() = default;
    // Reads the skin file; false when it is missing or unreadable, and the
    // skin loaded before stays loaded.
    virtual bool load(const std::string& path) = 0;
    // Dresses the window in the loaded skin; without one, nothing changes.
    virtual void apply(QWidget& window) = 0;
    // Takes the skin off the window and forgets the loaded one.
    virtual void remove(QWidget& window) = 0;
};

// Loads nothing and dresses nothing.
class NoSkinEngine final : public SkinEngine {
public:
    bool load(const std::string&) override { return false; }
    void apply(QWidget&) override {}
    void remove(QWidget&) override {}
};
