#pragma once

#include "orba/runner/panels/QuestionPanel.h"

class QLabel;

// Flash card: txtFlash asks the user to answer to themselves; the card's back
// is its help comment, shown by the help part of the window.
class FlashCardPanel final : public QuestionPanel {
public:
    explicit FlashCardPanel(const QuizParts& parts);

    void clear() override;
    void layOut(const QuizMeasures& m) override;
    void show() override;
    bool showChecked() override; // a card is never wrong
    void keepAnswer(std::size_t) override {}

private:
    QLabel* txtFlash;
};
