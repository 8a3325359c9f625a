#pragma once

#include "shared_ui/ToolWindow.h"

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class frmSkrib;

// " Pool Answers from Selected Text": whether to pool the answers of every
// question in the selected lines or only of those under a pool tag. "Pool
// Selected" shows the pool in the result window, where Ctrl+I inserts it.
class frmPoolSel final : public ToolWindow {
public:
    explicit frmPoolSel(frmSkrib& editor);

    // Opens on the editor's right-hand side with "all questions" chosen.
    void start();
    void cmdPool_Click();

    // The tag lstTag shows: "[PA]" to "[PE]".
    std::string chosenTag() const;

    QGroupBox* fraPool;
    QRadioButton* optAll;
    QRadioButton* optTagged;
    // A list one item high: the item in view is the chosen tag.
    QSpinBox* lstTag;
    QLabel* lblInfo;
    QPushButton* cmdPool;
    QPushButton* cmdCancel;

private:
    frmSkrib& editor_;
};
