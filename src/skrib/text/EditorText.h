#pragma once

// How the script text and the editor widget's text map onto each other, so
// that a script opened and saved without edits comes back byte for byte.
// The script has CR LF between lines; the widget has one paragraph break per
// CR LF. A lone CR or LF belongs inside its line and is shown as a sign
// (which also makes it visible to the author). Both texts are Unicode here:
// the widget may hold characters a quiz file cannot, until they are saved.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skrib {

inline constexpr char16_t kLoneCrSign = u'\u240D'; // "SYMBOL FOR CARRIAGE RETURN"
inline constexpr char16_t kLoneLfSign = u'\u240A'; // "SYMBOL FOR LINE FEED"

// '\n' for every CR LF, the signs for a lone CR or LF.
std::u16string shownFromScript(std::u16string_view script);

// The inverse, from the widget's raw text: paragraph breaks ('\n', U+2029)
// and typed line breaks (U+2028) become CR LF, the signs CR and LF again.
std::u16string scriptFromShown(std::u16string_view shown);

// A plain file written elsewhere may end its lines in LF alone (or CR
// alone); such a file, with no CR LF in it at all, gets CR LF line ends.
// A file that has CR LF keeps every other CR and LF inside its lines.
std::u16string withScriptLineEnds(std::u16string_view fileText);
std::string withScriptLineEnds(std::string_view fileText);

// The editor widget counts a line break as one character and a character
// outside the Basic Multilingual Plane as two (a surrogate pair); the
// Windows-1252 text holds CR LF for the one and a single '?' for the other.
// `shown` is the widget's plain text, with "\n" between lines.
std::size_t textOffsetFromShown(std::u16string_view shown, std::size_t position);
std::size_t shownPositionFromText(std::u16string_view shown, std::size_t offset);

struct UnmappableCharacter {
    char32_t character = 0;
    int line = 0; // 1-based
};

// Every character of the script that Windows-1252 cannot hold, in order; a
// surrogate pair is one character.
std::vector<UnmappableCharacter> unmappableCharacters(std::u16string_view script);

// The question asked before such characters are saved as "?": how many, and
// the first few with their lines.
std::string unmappableQuestion(const std::vector<UnmappableCharacter>& found);
// The same before a text command, which works on the quiz file's text too.
std::string unmappableCommandQuestion(const std::vector<UnmappableCharacter>& found);

} // namespace skrib
