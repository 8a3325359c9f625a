#pragma once

// Skins as Qt style sheets: a ".skn" file is UTF-8 style sheet text.

#include "platform/SkinEngine.h"

#include <QString>

#include <cstddef>

class QtSkinEngine final : public SkinEngine {
public:
    // A style sheet is a few kilobytes; anything this big is not one and is
    // refused before it is read.
    static constexpr std::size_t kMaxSkinBytes = 1024 * 1024;

    bool load(const std::string& path) override;
    void apply(QWidget& window) override;
    void remove(QWidget& window) override;

private:
    QString sheet_;
    bool loaded_ = false;
};
