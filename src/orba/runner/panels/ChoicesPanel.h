#pragma once

#include "orba/runner/panels/QuestionPanel.h"

#include <array>

class QCheckBox;
class QLabel;

// Multiple choice: the boxes chk(0..7) with their captions "A) " ... "H) ",
// and the marks picYes(0..7) drawn beside them once the answer is graded.
class ChoicesPanel final : public QuestionPanel {
public:
    explicit ChoicesPanel(const QuizParts& parts);

    void clear() override;
    void layOut(const QuizMeasures& m) override;
    void show() override;
    bool showChecked() override;
    void keepAnswer(std::size_t q) override;
    void lock() override;

    bool onScreen() const;
    // The letter key or number-pad digit of choice j: ticks or unticks it
    // when its box is shown and enabled.
    void toggle(int j);
    // The user's font for choices.
    void setFont(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QCheckBox*, 8> chk{};
    std::array<QLabel*, 8> picYes{};
};
