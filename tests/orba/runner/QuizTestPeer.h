#pragma once

// How the tests reach the quiz window's controls: by the names the window
// gives them, as a person finds them on screen. The few values a person only
// sees as colours or layout (whether the shown answer counted wrong, the
// countdown's tick) come through the window's friend.

#include "orba/runner/frmQuiz.h"

#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class frmHelpPicForm;
class frmPicForm;

class frmQuizTestPeer {
public:
    explicit frmQuizTestPeer(frmQuiz& window);

    frmQuiz& window;

    QTextEdit* txtQuestion;
    std::array<QCheckBox*, 8> chk;
    std::array<QLabel*, 8> picYes;
    QLineEdit* txtBlankBack;
    QLineEdit* txtBlank;
    std::array<QLineEdit*, 5> txtBlankAns;
    std::array<QLabel*, 17> txtDrop{}; // 1..16
    std::array<QLabel*, 9> txtDrag{};  // 1..8
    std::array<QPlainTextEdit*, 2> txtEssay;
    QLabel* txtFlash;
    QTextEdit* txtHelpComment;
    QPushButton* cmdSubmit;
    QPushButton* cmdHelp;
    QPushButton* cmdPic;
    QPushButton* cmdBack;
    QPushButton* cmdOneBack;
    QPushButton* cmdOneUp;
    QPushButton* cmdUp;
    QLabel* txtTally;
    QLabel* txtTimr;
    QTimer* Timer1;
    std::array<QAction*, 4> mnuFilePrevious;
    QAction* mnuFileOpen;
    QAction* mnuFileExit;
    QAction* mnuHelpAbout;

    frmPicForm* picForm() const;
    frmHelpPicForm* helpPicForm() const;

    int ShownNumber() const;
    bool ShownWrong() const;
    // One second of the countdown, as Timer1 ticks.
    void Timer1_Timer();
    // Drops item k (1..8) on box b (1..16), as the drag does.
    void dragItemOnto(int k, int b);
};
