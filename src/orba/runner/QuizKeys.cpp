/*
 * Turns a Qt key event into the quiz window's own key kinds: Enter, Escape, keypad minus, plus and
 * digits, or a plain letter. Every other key gives none.
 */
#include "orba/runner/QuizKeys.h"

#include <QKeyEvent>

std::optional<QuizKeyPress> quizKeyPress(const QKeyEvent& key)
{
    QuizKeyPress press;
    // Minus, plus and digits count only with the keypad modifier. Main-row digits therefore give
    // none, and so do letters held with Ctrl or Alt.
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    const int k = key.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        press.kind = QuizKeyPress::Kind::Enter;
    else if (k == Qt::Key_Escape)
        press.kind = QuizKeyPress::Kind::Escape;
    else if (keypad && k == Qt::Key_Minus)
        press.kind = QuizKeyPress::Kind::KeypadMinus;
    else if (keypad && k == Qt::Key_Plus)
        press.kind = QuizKeyPress::Kind::KeypadPlus;
    else if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9)
        press.kind = QuizKeyPress::Kind::KeypadDigit, press.digit = k - Qt::Key_0;
    else if (k >= Qt::Key_A && k <= Qt::Key_Z && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        press.kind = QuizKeyPress::Kind::Letter, press.letter = static_cast<char>('A' + (k - Qt::Key_A));
    else
        return std::nullopt;
    return press;
}
