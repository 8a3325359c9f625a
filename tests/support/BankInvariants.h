#pragma once

// What must hold of a loaded bank and of a quiz drawn from it, whatever script
// it came from. Each function lists what is broken (empty when all holds), so
// a fuzzer can abort on the first report and a test can fail with its text.
// They never read outside the state's arrays, even when the state is broken.

#include <string>
#include <vector>

struct QuizState;

using BrokenInvariants = std::vector<std::string>;

BrokenInvariants brokenBankInvariants(const QuizState& state);

// After assembling a quiz of `length` questions from the bank.
BrokenInvariants brokenQuizInvariants(const QuizState& state, int length);

// One line per broken invariant, for a message.
std::string describe(const BrokenInvariants& broken);
