#pragma once

#include "quizfile/TipList.h"

#include <QDialog>

#include <string>
#include <vector>

struct Platform;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// "ORBA - Tip of the Day": shows the tip that "TipNum" names from tips.txt
// in the program folder, moves "TipNum" on, and leads on to the chapter
// window when it is closed, by "Good Tip!!! ", by any key or by the user.
class frmTip final : public QDialog {
    Q_OBJECT
public:
    explicit frmTip(Platform& platform, QWidget* parent = nullptr);

    void cmdNextTip_Click();
    void cmdPreviousTip_Click();
    void cmdLastViewed_Click();

    QFrame* picTip; // the white panel
    QLabel* Label1; // the heading
    QLabel* lblTipText;
    QPushButton* cmdNextTip;
    QPushButton* cmdPreviousTip;
    QPushButton* cmdLastViewed;
    QPushButton* cmdGoodTip;
    QCheckBox* chkLoadTipsAtStartup;

Q_SIGNALS:
    // Sent once, when the window has gone and the chapter window is next.
    void chaptersWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override;

private:
    void showTip();
    void updateButtons();

    Platform& platform_;
    std::vector<std::string> tips_;
    quizfile::TipNavigator nav_{0, 0};
    bool handedOver_ = false;
};
