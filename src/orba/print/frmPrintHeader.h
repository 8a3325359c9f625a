#pragma once

#include "orba/print/PrintOptions.h"
#include "shared_ui/ToolWindow.h"

#include <array>

struct Platform;
struct QuizState;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The print options: the header of the printout, its fonts, the student
// blanks, margins, layout and copies. Opened by the quiz window's print
// commands after they set PrintMode; every opening starts from the default
// settings. "Print It Up!!! " hands the options over and closes the window;
// so does leaving it for another window.
class frmPrintHeader final : public ToolWindow {
    Q_OBJECT
public:
    frmPrintHeader(const QuizState& state, Platform& platform, QWidget* owner);

    // Window load: the rows PrintMode wants and the default settings, at
    // the window's final size; the opener places and shows it.
    void load();

    // What the controls say now.
    print::PrintOptions options() const;

    // "Load User Settings" reads them from the store, "Load Default
    // Settings" sets each control to its key's default.
    void loadSettings(bool user);
    // "Save User Settings", once the person agreed to overwrite them.
    void saveSettings();

    std::array<QCheckBox*, 5> chkTitle{};
    std::array<QLineEdit*, 5> txtTitle{};
    QLabel* lblStudentBlanks;
    std::array<QLabel*, 4> lblFont{};
    std::array<QLineEdit*, 4> txtFontName{};
    std::array<QLineEdit*, 4> txtFontSize{};
    std::array<QPushButton*, 4> cmdChangeF{};
    QGroupBox* fraSBA;
    std::array<QRadioButton*, 2> optSBA{};
    QGroupBox* fraM;
    std::array<QRadioButton*, 10> optM{};
    QGroupBox* fraBLF;
    std::array<QRadioButton*, 2> optBLF{};
    QGroupBox* fraWI;
    std::array<QRadioButton*, 2> optWI{};
    std::array<QLabel*, 2> WIPic{};
    std::array<QComboBox*, 2> lstABL{};
    QGroupBox* fraAK;
    std::array<QRadioButton*, 2> optAK{};
    QGroupBox* fraCopies;
    QComboBox* lstC;
    QCheckBox* chkCAK;
    std::array<QPushButton*, 3> cmdSetting{};
    QPushButton* cmdPreview;
    QPushButton* cmdPrintItUp;

Q_SIGNALS:
    // "Print It Up!!! ": print these options in the quiz's PrintMode.
    void printRequested(const print::PrintOptions& options);
    // "Print Preview...": show the pages these options would print; the window stays.
    void previewRequested(const print::PrintOptions& options);

private:
    void buildControls();
    void changeFont(int row);
    void askToSaveSettings();
    void printItUp();
    void selectMargin(int index);

    const QuizState& state_;
    Platform& platform_;
    int marginIndex_ = 4;
    int margin_ = print::MarginByIndex[4];
};
