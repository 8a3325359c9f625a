/*
 * Reads and checks a signed update manifest using libsodium. parseManifest refuses any text that
 * is not exactly the expected layout: it checks the bytes as a whole, splits them into lines, then
 * checks the header, the version and one program line per server path in a fixed order.
 * signatureValid checks the detached Ed25519 signature, and matches compares downloaded bytes with
 * an entry by size and hash.
 */
#include "renovo/update/Manifest.h"

#include <sodium.h>

#include <array>
#include <limits>

namespace update {

namespace {

constexpr std::string_view kHeader = "ORBA-UPDATE 1";
// These are the same paths, in the same order, as kPrograms in Installer.h, and the program lines
// must come in this order.
constexpr std::array<std::string_view, 3> kServerPaths{"/orbaexe.exe", "/skribexe.exe", "/renovo.exe"};

quizfile::Result<Manifest> refuse(std::string message) {
    return quizfile::Result<Manifest>::failure(std::move(message));
}

bool sodiumReady() {
    // As a function-local static, sodium_init runs once, on first use; if it fails, every later
    // signature check returns false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Digits only, no sign, no leading zero, and no overflow: the one spelling
// the signing script writes, so a signed manifest has exactly one reading.
bool plainDecimal(std::string_view text, std::uint64_t max, std::uint64_t& out) {
    // Twenty digits is the length of the largest 64-bit value, so any longer text cannot fit. A
    // lone "0" is allowed but "07" is not.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0'))
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Refuses the digit before value * 10 + digit could exceed max, without computing it. With
        // max 100 and value 10, digit 1 gives (100 - 1) / 10 = 9, so 101 is refused; digit 0 gives
        // 10, so 100 is kept.
        if (value > (max - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

// Upper case is refused so that the stored text compares equal to what sha256Hex produces.
bool lowerHex64(std::string_view text) {
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Splits at single spaces; an empty field (two spaces, a leading or
// trailing space) is kept so that the caller refuses it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const auto space = line.find(' ', start);
        // Splitting "a  b" gives "a", "" and "b", and an empty line gives one empty field.
        out.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos)
            return out;
        start = space + 1;
    }
}

} // namespace

quizfile::Result<Manifest> parseManifest(std::string_view text) {
    if (text.empty())
        return refuse("The update manifest is empty.");
    // The final LF also guarantees that every find in the line split below finds a line end, so
    // end is never npos.
    if (text.back() != '\n')
        return refuse("The update manifest does not end with a line end.");
    // Each byte is read as unsigned char so that bytes above 0x7f compare as large values; CR and
    // tab fall below 0x20 and are refused.
    for (unsigned char c : text)
        if (c != '\n' && (c < 0x20 || c > 0x7e))
            return refuse("The update manifest holds a character that is not plain ASCII text.");

    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find('\n', start);
        // For the text A LF B LF this yields the lines A and B. An empty line is kept as an empty
        // view and then fails the checks below.
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() != 2 + kServerPaths.size())
        return refuse("The update manifest has " + std::to_string(lines.size()) + " lines instead of "
                      + std::to_string(2 + kServerPaths.size()) + ".");
    if (lines[0] != kHeader)
        return refuse("The update manifest does not start with \"" + std::string(kHeader) + "\".");

    Manifest manifest;
    const auto versionLine = fields(lines[1]);
    std::uint64_t version = 0;
    // The version is capped at the largest int64, so the cast below never changes its value.
    if (versionLine.size() != 2 || versionLine[0] != "version"
        || !plainDecimal(versionLine[1], static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), version))
        return refuse("The second line of the update manifest is not \"version\" and a number.");
    manifest.version = static_cast<std::int64_t>(version);

    for (std::size_t i = 0; i < kServerPaths.size(); ++i) {
        const auto line = fields(lines[2 + i]);
        const std::string where = "Line " + std::to_string(3 + i) + " of the update manifest";
        if (line.size() != 3)
            return refuse(where + " is not a hash, a size and a server path.");
        // The path is checked before the hash and size, so a line out of order is reported by the
        // path it names.
        if (line[2] != kServerPaths[i])
            return refuse(where + " names \"" + std::string(line[2]) + "\" instead of \""
                          + std::string(kServerPaths[i]) + "\".");
        if (!lowerHex64(line[0]))
            return refuse(where + " has no SHA-256 in 64 lower-case hex digits.");
        ProgramEntry entry;
        if (!plainDecimal(line[1], std::numeric_limits<std::uint64_t>::max(), entry.size))
            return refuse(where + " has a size that is not a plain number.");
        // An empty program is never a real release; it would leave nothing runnable.
        if (entry.size == 0)
            return refuse(where + " gives a size of 0.");
        entry.sha256 = std::string(line[0]);
        entry.serverPath = std::string(line[2]);
        manifest.programs.push_back(std::move(entry));
    }
    return manifest;
}

bool signatureValid(std::string_view message, std::string_view signature, std::string_view publicKey) {
    // Wrong lengths are refused before libsodium reads its fixed-size signature and key buffers.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES || !sodiumReady())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey.data()))
        == 0;
}

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (unsigned char b : digest) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

bool matches(const ProgramEntry& entry, std::string_view bytes) {
    // The size is compared first, so a download of the wrong length is refused without hashing it.
    return bytes.size() == entry.size && sha256Hex(bytes) == entry.sha256;
}

} // namespace update
