/*
 * Converts text between Windows-1252 bytes and Unicode, as UTF-16 or UTF-8. Bytes 0x80-0x9F go
 * through kHighControls and every other byte keeps its own value, so decoding ANSI never fails.
 * Encoding writes '?' for a character with no byte and adds it to the caller's counter when one is
 * given. decodeUtf8 is the strict decoder behind the rest: isMultiByteUtf8 and looksLikeUtf8 use
 * it to tell UTF-8 from ANSI, convertedFromUtf8 converts only text that proved to be UTF-8, and
 * utf8ToAnsi keeps bytes that do not decode.
 */
#include "quizfile/Ansi.h"

#include <array>

namespace quizfile {
namespace {

// Bytes 0x80-0x9F of Windows-1252. The five unassigned bytes keep their C1
// code points so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code points up to 0x7F and 0xA0-0xFF are their own byte: U+00E9 gives 0xE9. Other code points,
// including most of the C1 range, are found only through a linear search of the 32-entry table,
// and anything else gives -1.
int unicodeToAnsi(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// The caller must pass a valid code point, because nothing is checked here. For example, U+00E9
// gives 0xC0|0x03 and 0x80|0x29, which is 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the
// bytes there are not well-formed UTF-8 (overlongs and surrogates included).
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2; cp = b0 & 0x1F; min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3; cp = b0 & 0x0F; min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4; cp = b0 & 0x07; min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the text fails instead of reading past the end.
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // This catches overlong forms: C0 80 builds 0, which is below min 0x80, and is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Valid UTF-8 holding at least one multi-byte sequence; pure ASCII needs no
// conversion either way.
bool isMultiByteUtf8(std::string_view text)
{
    bool multiByte = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        // One bad sequence anywhere means the text is treated as ANSI as a whole.
        if (len == 0)
            return false;
        multiByte = true;
        i += len;
    }
    return multiByte;
}

// The character's Windows-1252 byte, or "?" counted as unmappable.
void appendAnsi(std::string& out, char32_t cp, std::size_t* unmappable)
{
    const int b = unicodeToAnsi(cp);
    if (b >= 0) {
        out += static_cast<char>(b);
        return;
    }
    out += '?';
    // The counter is optional; with null the '?' is still written.
    if (unmappable)
        ++*unmappable;
}

} // namespace

char16_t ansiToUnicode(unsigned char byte)
{
    // Only this range differs from Latin-1; for example, byte 0xE9 gives U+00E9.
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::u16string ansiToUtf16(std::string_view ansi)
{
    std::u16string out;
    out.reserve(ansi.size());
    for (char c : ansi)
        out += ansiToUnicode(static_cast<unsigned char>(c));
    return out;
}

std::string ansiToUtf8(std::string_view ansi)
{
    std::string out;
    // The reserve adds an eighth for bytes at or above 0x80, which take two or three UTF-8 bytes.
    out.reserve(ansi.size() + ansi.size() / 8);
    for (char c : ansi)
        appendUtf8(out, ansiToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf16ToAnsi(std::u16string_view text, std::size_t* unmappable)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone surrogate keeps its own value, which no byte matches, so it also becomes '?'.
        char32_t cp = text[i];
        // A surrogate pair is one character and becomes one '?'.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i, cp = 0x10000;
        appendAnsi(out, cp, unmappable);
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8, std::size_t* unmappable)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    if (utf8.starts_with(kByteOrderMark))
        i = kByteOrderMark.size();
    while (i < utf8.size()) {
        char32_t cp = 0;
        std::size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) {
            // Not UTF-8 after all: keep the byte as it is.
            out += utf8[i++];
            continue;
        }
        appendAnsi(out, cp, unmappable);
        i += len;
    }
    return out;
}

std::string_view withoutByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

std::optional<std::string> convertedFromUtf8(std::string_view bytes, std::size_t* unmappable)
{
    const std::string_view text = withoutByteOrderMark(bytes);
    const bool bom = text.size() != bytes.size();
    // Checked before anything is copied: most scripts are ASCII or
    // Windows-1252 and need no second copy of a large file.
    if (!isMultiByteUtf8(text))
        return bom ? std::optional<std::string>(std::string(text)) : std::nullopt;

    std::string out;
    out.reserve(text.size());
    std::size_t bad = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII runs are copied whole.
        std::size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80)
            ++run;
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= text.size())
            break;
        char32_t cp = 0;
        // decodeUtf8 cannot fail here, because isMultiByteUtf8 has already checked the whole text,
        // so len is never 0.
        const std::size_t len = decodeUtf8(text, i, cp);
        const int b = unicodeToAnsi(cp);
        if (b < 0) {
            out += '?';
            ++bad;
        } else {
            out += static_cast<char>(b);
        }
        i += len;
    }
    if (unmappable)
        *unmappable += bad;
    return out;
}

bool looksLikeUtf8(std::string_view bytes)
{
    // A byte order mark alone is enough, even in front of plain ASCII.
    return bytes.starts_with(kByteOrderMark) || isMultiByteUtf8(bytes);
}

} // namespace quizfile
