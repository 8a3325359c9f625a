#pragma once

#include "skrib/FileListWindow.h"

// Combine Files: the listed files one after another in a new file.
class frmCombineFiles final : public FileListWindow {
public:
    frmCombineFiles(Platform& platform, QWidget* editor);

protected:
    std::string build(const std::vector<std::string>& contents) const override;
};
