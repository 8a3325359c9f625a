/*
 * Reads and writes the encrypted quiz file. isEncrypted and encryptedKeyLine look only at the
 * first one or two CR-ended lines. readEncrypted splits the whole file, checks the key line and
 * the password, then deciphers every line after the key line. The writers lay down the magic line
 * and the key line, then encipher each script line in order with one TextCipher, joining all lines
 * with CR LF. Both directions start the cipher from the key line and run it over the script lines
 * in the same order.
 */
#include "quizfile/Container.h"

#include "quizfile/Ansi.h"
#include "quizfile/Cipher.h"
#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"

#include <iterator>

namespace quizfile {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// True for a trailing lone CR or CR LF; a trailing lone LF does not count, as in CrOnly splitting.
bool endsWithLineEnd(std::string_view bytes)
{
    return !bytes.empty() && (bytes.back() == '\r' || bytes.ends_with(kCrLf));
}

// The first line must be the magic line and the second must parse as a key line; any later lines
// are ignored here.
Result<KeyLine> keyLineOfLines(const std::vector<std::string>& lines)
{
    if (lines.empty() || !isMagicLine(lines.front()))
        return Result<KeyLine>::failure(std::string(kNotEncryptedMessage));
    if (lines.size() < 2)
        return Result<KeyLine>::failure(std::string(kMalformedKeyLineMessage));
    auto key = readKeyLine(lines[1]);
    if (!key)
        return Result<KeyLine>::failure(std::string(kMalformedKeyLineMessage));
    return *key;
}

} // namespace

bool isMagicLine(std::string_view line)
{
    return withoutTrailingSpaces(line) == kEncryptedMagic;
}

bool isEncrypted(std::string_view fileBytes)
{
    fileBytes = withoutByteOrderMark(fileBytes);
    // With no CR at all, the whole file is tested as the first line.
    return isMagicLine(fileBytes.substr(0, fileBytes.find('\r')));
}

Result<KeyLine> encryptedKeyLine(std::string_view fileBytes)
{
    fileBytes = withoutByteOrderMark(fileBytes);
    if (!isEncrypted(fileBytes))
        return Result<KeyLine>::failure(std::string(kNotEncryptedMessage));
    // Only the first two lines are needed; avoid splitting a large file.
    std::size_t end = fileBytes.find('\r');
    // end becomes the index just past the second CR. For "M\r\nK\r\nX" the CRs sit at 1 and 4, so
    // end is 5 and "M\r\nK\r" splits to {"M","K"}. With only one CR, end stays npos and the rest
    // of the file is split.
    if (end != std::string_view::npos) {
        end = fileBytes.find('\r', end + 1);
        if (end != std::string_view::npos)
            ++end;
    }
    return keyLineOfLines(splitLines(fileBytes.substr(0, end), LineEnds::CrOnly));
}

Result<std::vector<std::string>> readEncrypted(std::string_view fileBytes, std::string_view password)
{
    using Lines = Result<std::vector<std::string>>;
    fileBytes = withoutByteOrderMark(fileBytes);
    std::vector<std::string> lines = splitLines(fileBytes, LineEnds::CrOnly);
    const auto key = keyLineOfLines(lines);
    if (!key)
        return Lines::failure(key.error());
    // The password is checked before any line is deciphered, so a wrong password yields no text.
    if (!passwordMatches(key.value(), password))
        return Lines::failure(std::string(kWrongPasswordMessage));

    // A script that ended with CR LF was written with an empty last line.
    if (lines.size() > 2 && endsWithLineEnd(fileBytes))
        lines.emplace_back();
    std::vector<std::string> plain(std::make_move_iterator(lines.begin() + 2),
                                   std::make_move_iterator(lines.end()));
    TextCipher cipher(key.value().textStart);
    for (auto& line : plain)
        cipher.decipher(line);
    return plain;
}

std::string writeEncrypted(const std::vector<std::string>& plainLines, std::string_view password,
                           bool remember, Rng& rng)
{
    const std::string keyLine = makeKeyLine(password, remember, rng);
    if (keyLine.empty())
        return {};
    return writeEncryptedWithKeyLine(plainLines, keyLine);
}

std::string writeEncryptedWithKeyLine(const std::vector<std::string>& plainLines, std::string_view keyLine)
{
    std::string out;
    // The 4 covers the two CR LFs after the magic and key lines; each script line adds 2, which
    // overestimates by 2.
    std::size_t total = kEncryptedMagic.size() + keyLine.size() + 4;
    for (const auto& line : plainLines)
        total += line.size() + 2;
    out.reserve(total);
    out += kEncryptedMagic;
    out += kCrLf;
    out += keyLine;
    out += kCrLf;
    TextCipher cipher(textCipherStart(keyLine));
    for (std::size_t i = 0; i < plainLines.size(); ++i) {
        if (i > 0)
            out += kCrLf;
        // A copy, because the input lines are const and are enciphered in place.
        std::string line = plainLines[i];
        cipher.encipher(line);
        out += line;
    }
    return out;
}

} // namespace quizfile
