#pragma once

// The body of each fuzz target, shared by the libFuzzer program (which aborts
// on a report) and the corpus replay test (which fails with it). Both run
// exactly these steps, so an input the fuzzer flags fails the test too.

#include "support/BankInvariants.h"

#include <string_view>

struct QuizState;

// Any bytes as a quiz script (plain or encrypted): load it, check the bank,
// and draw up to 50 questions from it at random and in file order.
BrokenInvariants runLoaderHarness(std::string_view bytes);

// Any bytes as an encrypted quiz file: read it every way there is, then write
// script lines made from the bytes and read them back.
BrokenInvariants runContainerHarness(std::string_view bytes);

// Any bytes as a ".qzp" file: a file that reads must write back to a file
// that reads the same and writes the same bytes again; one that does not
// read must leave the state as it was. Then a small quiz whose texts and
// drag slots come from the bytes must survive a write and a read exactly.
BrokenInvariants runSavedTestHarness(std::string_view bytes);

// The fields a saved test keeps that differ between two states, by name
// (empty when they agree).
std::vector<std::string> savedTestDifferences(const QuizState& a, const QuizState& b);
