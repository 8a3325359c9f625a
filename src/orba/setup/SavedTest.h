#pragma once

// A test in progress as a ".qzp" file: the assembled quiz, the answers given
// so far and the tallies, so that a quiz can go on later without its script.
// Pure: bytes in, bytes out; windows do the dialogs and the file.

#include "orba/state/QuizState.h"
#include "quizfile/Result.h"

#include <string>
#include <string_view>

namespace savedtest {

inline constexpr std::string_view kCorruptMessage = "This saved ORBA quiz file is corrupt.";

// What the quiz window's submit button showed when the test was saved: its
// caption (Windows-1252) and its tag ("0" answer pending, "1" answered,
// "2" quiz ended).
struct SubmitButton {
    std::string caption;
    int tag = 0;
};

// The whole file, Windows-1252 with CR LF line ends. Reads nothing but the
// assembled quiz, the answers and the tallies of the state.
std::string write(const QuizState& state, const SubmitButton& submit);

// Reads a file written by write() (or by older writers of the format) into
// the state's assembled quiz, answers and tallies, and gives back the submit
// button to show. A file that cannot be read gives kCorruptMessage and leaves
// the state exactly as it was.
quizfile::Result<SubmitButton> read(std::string_view bytes, QuizState& state);

} // namespace savedtest
