/*
 * Text helpers for Windows-1252 byte strings. They split lines on CR LF, lone CR and optionally
 * lone LF, and join lines with CR LF. They trim spaces only, change letter case for ASCII or
 * Windows-1252, and replace substrings. The per-character helpers upper and lower handle ASCII
 * only, so equalsNoCase and the noCase mode of replaceAll ignore case only for ASCII letters.
 */
#include "quizfile/Lines.h"

namespace quizfile {

std::vector<std::string> splitLines(std::string_view text, LineEnds ends)
{
    std::vector<std::string> lines;
    // Only a capacity guess, assuming lines of about 24 bytes.
    lines.reserve(text.size() / 24 + 1);
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            // CR followed by LF counts as one line end; a lone CR is one too. So "a\r\n\rb" gives
            // {"a","","b"}.
            i += (i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else if (c == '\n' && ends == LineEnds::Plain) {
            lines.emplace_back(text.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    // Only a non-empty remainder becomes a line, which is why a final line end adds no empty line.
    if (start < n)
        lines.emplace_back(text.substr(start));
    return lines;
}

void trimTrailingSpaces(std::string& line)
{
    // The view shares the string's start, so its size is the length to keep.
    line.resize(withoutTrailingSpaces(line).size());
}

std::string_view withoutTrailingSpaces(std::string_view line)
{
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

std::string_view trimSpaces(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    // Only the space byte is trimmed; tabs are kept.
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.substr(b, e - b);
}

std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

namespace {
// Bytes outside a-z and A-Z pass through unchanged, so accented letters keep their case here.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
} // namespace

std::string toUpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

std::string toLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lower(c);
    return out;
}

char toUpperAnsi(char c)
{
    // Widened to unsigned char so that bytes of 0x80 and above compare as 128..255 rather than as
    // negative char values.
    const auto b = static_cast<unsigned char>(c);
    // Both ranges are 32 above their capitals; 0xF7 is left out of the accented range.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 32);
    // The remaining case pairs are not 32 apart, so they are listed one by one.
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

std::string toUpperAnsi(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toUpperAnsi(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to, bool noCase)
{
    // An empty pattern would match at every position without advancing, so the text is returned as
    // it is.
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t hit = std::string_view::npos;
        if (!noCase) {
            hit = text.find(from, i);
        } else {
            // Case-free search tries every start position in turn, about text length times pattern
            // length comparisons.
            for (std::size_t at = i; at + from.size() <= text.size(); ++at) {
                if (equalsNoCase(text.substr(at, from.size()), from)) {
                    hit = at;
                    break;
                }
            }
        }
        if (hit == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, hit - i));
        out.append(to);
        // Scanning resumes after the match, so matches do not overlap and the inserted text is
        // never searched. "aaaa" with "aa" to "b" gives "bb", and "aaa" with "a" to "aa" gives
        // "aaaaaa".
        i = hit + from.size();
    }
    return out;
}

} // namespace quizfile
