#pragma once

// The body of each fuzz target, shared by the libFuzzer program (which aborts
// on a report) and the corpus replay test (which fails with it). Both run
// exactly these steps, so an input the fuzzer flags fails the test too.

#include "support/BankInvariants.h"

#include <string_view>

// Any bytes as a quiz script (plain or encrypted): load it, check the bank,
// and draw up to 50 questions from it at random and in file order.
BrokenInvariants runLoaderHarness(std::string_view bytes);

// Any bytes as an encrypted quiz file: read it every way there is, then write
// script lines made from the bytes and read them back.
BrokenInvariants runContainerHarness(std::string_view bytes);
