#pragma once

#include "shared_ui/ToolWindow.h"
#include "skrib/text/Tips.h"

#include <optional>
#include <vector>

struct Platform;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Quiz Script Editor - Tip of the Day": shows the tip that "QTipNum" names
// from QTips.txt in the program folder and moves "QTipNum" on. A tool
// window: any key closes it, and so does another window becoming active.
class frmQTip final : public ToolWindow {
public:
    frmQTip(Platform& platform, QWidget* owner = nullptr);

    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdMark_Click();

    QFrame* picTip; // the white panel
    QLabel* lblTitle;
    QPlainTextEdit* txtTip;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;
    QPushButton* cmdMark;
    QPushButton* cmdOK;
    QCheckBox* chkShowTips;

    // Shown when QTips.txt is missing.
    static const char* const MissingFileText;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showTip();
    void updateButtons();

    Platform& platform_;
    std::vector<skrib::Tip> tips_;
    skrib::TipNavigator nav_{0, 0};
};
