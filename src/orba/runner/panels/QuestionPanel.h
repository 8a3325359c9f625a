#pragma once

#include "orba/runner/logic/QuizLayout.h"

#include <QObject>

#include <cstddef>

struct Platform;
struct QuizState;
class LanguageTable;
class QWidget;

// What the parts of the quiz window ask the window about the question shown.
class QuizView {
public:
    // The question on screen is the one being answered and is not graded yet.
    virtual bool IsAnswerable() const = 0;
    // The choice boxes are what the question shows.
    virtual bool choicesOnScreen() const = 0;

protected:
    ~QuizView() = default;
};

// What every part of the quiz window works with.
struct QuizParts {
    QuizState& state;
    Platform& platform;
    const LanguageTable& lang;
    QWidget& body;       // the window's client area: the controls are its children
    QObject& keyWatcher; // sees the keys pressed in the controls (the window's key preview)
    const QuizView& view;
};

// The measures of the client area as it is now.
QuizMeasures measuresOf(const QWidget& body);

// The controls of one question layout (choices, blank, drag and drop, essay,
// flash card), over the question shown (QuizState::ShownNumber).
class QuestionPanel : public QObject {
public:
    explicit QuestionPanel(const QuizParts& parts);

    // Hides every control of the layout and empties what it showed.
    virtual void clear() = 0;
    virtual void layOut(const QuizMeasures& m) = 0;
    // Shows the question ready for an answer, with what was kept of it.
    virtual void show() = 0;
    // Marks the graded answer on what is shown; true when it is wrong.
    virtual bool showChecked() = 0;
    // Shows an answered question again, graded; true when it is wrong.
    virtual bool showGraded();
    // Stores what the controls hold as the answer of question q.
    virtual void keepAnswer(std::size_t q) = 0;
    // The time ran out: the controls take no further answer.
    virtual void lock() {}
    // Gives the focus back to the answer being typed; false when there is none.
    virtual bool takeFocusBack() { return false; }

protected:
    std::size_t shown() const;
    bool windowVisible() const;

    QuizState& state_;
    Platform& platform_;
    const LanguageTable& lang_;
    QWidget& body_;
    QObject& keyWatcher_;
    const QuizView& view_;
};
