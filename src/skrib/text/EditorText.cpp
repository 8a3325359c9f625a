/*
 * Converts between the script text, with CR LF between lines, and the editor widget's text, which
 * has one '\n' per CR LF and signs for a lone CR or LF. shownFromScript and scriptFromShown work
 * as a pair, as do textOffsetFromShown and shownPositionFromText for caret positions. Plain files
 * without CR LF get CR LF line ends, and the characters Windows-1252 cannot hold are listed with
 * their lines for the warnings asked before a save or a command.
 */
#include "skrib/text/EditorText.h"

#include "quizfile/Ansi.h"

#include <cstdio>

namespace skrib {

namespace {

// Qt's document text uses U+2029 between paragraphs; U+2028 comes from a typed line break.
constexpr char16_t kParagraphSeparator = u'\u2029';
constexpr char16_t kLineSeparator = u'\u2028';
// The warnings name at most this many characters and only count the rest.
constexpr std::size_t kNamedCharacters = 5;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool isPairAt(std::u16string_view shown, std::size_t i)
{
    // Checks the bounds first, so a high surrogate at the very end is not a pair.
    return i + 1 < shown.size() && isHighSurrogate(shown[i]) && isLowSurrogate(shown[i + 1]);
}

} // namespace

std::u16string shownFromScript(std::u16string_view script)
{
    std::u16string shown;
    shown.reserve(script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char16_t c = script[i];
        // For example "a\r\nb\rc" is shown as "a\nb", the CR sign, then "c".
        if (c == u'\r' && i + 1 < script.size() && script[i + 1] == u'\n') {
            shown += u'\n';
            ++i;
        } else if (c == u'\r') {
            shown += kLoneCrSign;
        } else if (c == u'\n') {
            shown += kLoneLfSign;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::u16string scriptFromShown(std::u16string_view shown)
{
    std::u16string script;
    // A little room is reserved beyond the widget text because each break grows to two characters.
    script.reserve(shown.size() + shown.size() / 16);
    for (const char16_t c : shown) {
        if (c == u'\n' || c == kParagraphSeparator || c == kLineSeparator)
            script += u"\r\n";
        else if (c == kLoneCrSign)
            script += u'\r';
        else if (c == kLoneLfSign)
            script += u'\n';
        else
            script += c;
    }
    return script;
}

namespace {

template <class Char>
std::basic_string<Char> withCrLfLineEnds(std::basic_string_view<Char> fileText)
{
    constexpr Char cr = '\r';
    constexpr Char lf = '\n';
    // The array is null-terminated so that find reads it as the two-character string CR LF.
    const Char crLf[] = {cr, lf, 0};
    // A text containing any CR LF is returned unchanged, with its lone CR and LF kept.
    if (fileText.find(crLf) != std::basic_string_view<Char>::npos)
        return std::basic_string<Char>(fileText);
    // Otherwise LF is the line end if one occurs, else CR: "a\nb\rc" becomes "a\r\nb\rc", and
    // "a\rb" becomes "a\r\nb".
    const Char end = fileText.find(lf) != std::basic_string_view<Char>::npos ? lf : cr;
    std::basic_string<Char> text;
    text.reserve(fileText.size() + fileText.size() / 16);
    for (const Char c : fileText) {
        if (c == end)
            text += crLf;
        else
            text += c;
    }
    return text;
}

} // namespace

std::u16string withScriptLineEnds(std::u16string_view fileText) { return withCrLfLineEnds(fileText); }

std::string withScriptLineEnds(std::string_view fileText) { return withCrLfLineEnds(fileText); }

std::vector<UnmappableCharacter> unmappableCharacters(std::u16string_view script)
{
    std::vector<UnmappableCharacter> found;
    // Only CR LF moves to the next line; a lone CR or LF stays within its line.
    int line = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char16_t c = script[i];
        if (c == u'\r' && i + 1 < script.size() && script[i + 1] == u'\n') {
            ++line;
            ++i;
            continue;
        }
        if (isHighSurrogate(c) && i + 1 < script.size() && isLowSurrogate(script[i + 1])) {
            // Every surrogate pair counts as unmappable; for example D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (script[i + 1] - 0xDC00);
            found.push_back({cp, line});
            ++i;
            continue;
        }
        std::size_t missing = 0;
        // Each other unit, a lone surrogate included, is converted on its own, and a nonzero
        // missing count marks it unmappable.
        quizfile::utf16ToAnsi(std::u16string_view(&script[i], 1), &missing);
        if (missing > 0)
            found.push_back({c, line});
    }
    return found;
}

namespace {

std::string unmappableList(const std::vector<UnmappableCharacter>& found, std::string_view fate)
{
    const std::size_t n = found.size();
    std::string text = std::to_string(n) + (n == 1 ? " character" : " characters")
                       + " of this script cannot be stored in a quiz file and would " + std::string(fate) + ":";
    // With seven found, five are named and " and 2 more" follows.
    for (std::size_t i = 0; i < n && i < kNamedCharacters; ++i) {
        char code[16];
        // At least four hex digits are written, and more when needed, as in U+1F600.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(found[i].character));
        text += std::string(i == 0 ? " " : ", ") + code + " on line " + std::to_string(found[i].line);
    }
    if (n > kNamedCharacters)
        text += " and " + std::to_string(n - kNamedCharacters) + " more";
    return text + ".";
}

} // namespace

std::string unmappableQuestion(const std::vector<UnmappableCharacter>& found)
{
    return unmappableList(found, "be saved as \"?\"") + "\r\n\r\nSave anyway?";
}

std::string unmappableCommandQuestion(const std::vector<UnmappableCharacter>& found)
{
    return unmappableList(found, "become \"?\" in this command's result")
           + "\r\n\r\nRun the command anyway? (Ctrl+Z brings the text back.)";
}

std::size_t textOffsetFromShown(std::u16string_view shown, std::size_t position)
{
    // The position is clamped to the text, so the result is never past its end. '\n' adds 2 and a
    // surrogate pair adds 1: in "a\nb", position 3 gives offset 4.
    position = std::min(position, shown.size());
    std::size_t offset = 0;
    for (std::size_t i = 0; i < position; ++i) {
        if (shown[i] == u'\n')
            offset += 2;
        else {
            ++offset;
            if (isPairAt(shown, i))
                ++i;
        }
    }
    return offset;
}

std::size_t shownPositionFromText(std::u16string_view shown, std::size_t offset)
{
    std::size_t position = 0;
    std::size_t reached = 0;
    while (position < shown.size()) {
        // Walks the same way as textOffsetFromShown: in "a\nb", offset 4 gives position 3, and an
        // offset past the end gives shown.size().
        const std::size_t bytes = shown[position] == u'\n' ? 2 : 1;
        // An offset inside a CR LF pair stands before the line break.
        if (reached + bytes > offset)
            break;
        reached += bytes;
        // A surrogate pair is stepped over whole, so the position returned never falls between its
        // halves.
        position += isPairAt(shown, position) ? 2 : 1;
    }
    return position;
}

} // namespace skrib
