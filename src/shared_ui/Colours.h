#pragma once

// The colours the windows paint with, as &HBBGGRR values, named for what they
// look like. The tally's colours carry meaning and are chosen in the core
// (runner/logic/Tally) from these. Pure: no Qt here.

#include <cstdint>

namespace colours {

inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Grey = 0xE0E0E0;          // drag boxes, flash card
inline constexpr std::uint32_t PaleYellow = 0xC0FFFF;    // help open; the tally while answering
inline constexpr std::uint32_t PaleCyan = 0xFFFFC0;      // help: the button, the comment, a flash card's tally
inline constexpr std::uint32_t PaleGreen = 0xC0FFC0;     // the picture button
inline constexpr std::uint32_t BrightGreen = 0x00FF00;   // terminal-green text and answer boxes
inline constexpr std::uint32_t Red = 0x0000FF;           // a wrong answer
inline constexpr std::uint32_t PalePink = 0xC0C0FF;      // the summary's statistics
inline constexpr std::uint32_t TallyGreen = 0x008000;    // a right answer's tally

} // namespace colours
