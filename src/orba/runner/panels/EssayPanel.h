#pragma once

#include "orba/runner/panels/QuestionPanel.h"

#include <array>

class QPlainTextEdit;

// Essay: the input txtEssay(0), and after a wrong answer the expected answer
// in txtEssay(1) below it.
class EssayPanel final : public QuestionPanel {
public:
    explicit EssayPanel(const QuizParts& parts);

    void clear() override;
    void layOut(const QuizMeasures& m) override;
    void show() override;
    bool showChecked() override;
    bool showGraded() override;
    void keepAnswer(std::size_t q) override;
    void lock() override;

    // The user's fonts for essays, on both boxes.
    void setFont(const QFont& font);
    void alignText(Qt::Alignment alignment);
    // Whether a key went to the essay's input box.
    bool isInput(const QObject* target) const;

private:
    std::array<QPlainTextEdit*, 2> txtEssay{};
};
