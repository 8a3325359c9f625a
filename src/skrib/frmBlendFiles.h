#pragma once

#include "skrib/FileListWindow.h"

#include <array>

class QGroupBox;
class QRadioButton;
class QSpinBox;

// Blend Files: lines of up to eight files in turn, in a new file.
class frmBlendFiles final : public FileListWindow {
public:
    frmBlendFiles(Platform& platform, QWidget* editor);

    QLabel* lblHowMany;
    // How many lines of listed file k each loop takes, 1 to 50.
    std::array<QSpinBox*, skrib::kBlendFileLimit> lstFile{};
    QGroupBox* fraBlank;
    QRadioButton* optYes;
    QRadioButton* optNo;

protected:
    std::string build(const std::vector<std::string>& contents) const override;
};
