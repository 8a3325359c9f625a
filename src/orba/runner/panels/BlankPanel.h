#pragma once

#include "orba/runner/panels/QuestionPanel.h"

#include <array>

class QLineEdit;

// Fill in the blank: the input line txtBlank over its back box txtBlankBack,
// and after a wrong answer the accepted answers in txtBlankAns(0..4).
class BlankPanel final : public QuestionPanel {
public:
    explicit BlankPanel(const QuizParts& parts);

    void clear() override;
    void layOut(const QuizMeasures& m) override;
    void show() override;
    bool showChecked() override;
    bool showGraded() override;
    void keepAnswer(std::size_t q) override;
    void lock() override;
    bool takeFocusBack() override;

private:
    QLineEdit* txtBlankBack;
    QLineEdit* txtBlank;
    std::array<QLineEdit*, 5> txtBlankAns{};
};
