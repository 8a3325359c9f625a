#pragma once

#include "orba/prefs/UserFonts.h"

#include <QDialog>

#include <array>

struct Platform;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Choose Your Own Fonts!": the fonts of the quiz window's question, help
// comment, answer check boxes and essays, stored in "FontSet". Every opening
// reads the store afresh; only "Change 'em! " writes it.
class frmUserFont final : public QDialog {
public:
    // Placed over `quizWindow`, centred across it and just below its top.
    explicit frmUserFont(Platform& platform, QWidget* quizWindow = nullptr);

    // What the rows show now.
    userfonts::FontRows rows() const;

    std::array<QLineEdit*, userfonts::RowCount> txtFontName{};
    std::array<QLineEdit*, userfonts::RowCount> txtFontStyle{};
    std::array<QLineEdit*, userfonts::RowCount> txtFontSize{};
    std::array<QPushButton*, userfonts::RowCount> cmdChangeF{};
    std::array<QPushButton*, userfonts::RowCount> cmdDefaultF{};
    // The samples of the rows with text boxes; row 2's sample is chkSample.
    std::array<QLineEdit*, userfonts::RowCount> txtSample{};
    QCheckBox* chkSample = nullptr;
    QGroupBox* fraAlignQ = nullptr;
    QGroupBox* fraAlignH = nullptr;
    QGroupBox* fraAlignE = nullptr;
    // Left, Right, Center of each row with an alignment; none for row 2.
    std::array<std::array<QRadioButton*, 3>, userfonts::RowCount> optAlign{};
    QPushButton* cmdCancelFontChange = nullptr;
    QPushButton* cmdSaveFontChange = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildRow(int row, class QGridLayout* grid);
    void loadRows();
    void showRow(int row, const userfonts::FontRow& values);
    void applyRow(int row);
    void alignSample(int row, int alignment);
    void changeFont(int row);
    void defaultFont(int row);
    void saveFonts();

    Platform& platform_;
    QWidget* quizWindow_;
};
