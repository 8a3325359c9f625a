#pragma once

#include "orba/runner/logic/QuizProgress.h"

#include <optional>

class QKeyEvent;

// The key as the quiz window's keyboard rules know it; none for a key they
// do not care about.
std::optional<QuizKeyPress> quizKeyPress(const QKeyEvent& key);
