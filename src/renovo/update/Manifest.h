#pragma once

// The signed list of an update's programs. The server publishes
// "/update-manifest.txt" and its detached signature "/update-manifest.txt.sig":
//
//   ORBA-UPDATE 1
//   version 3000100
//   <sha256 hex> <size> /orbaexe.exe
//   <sha256 hex> <size> /skribexe.exe
//   <sha256 hex> <size> /renovo.exe
//
// ASCII, one space between fields, every line (the last too) ended by one LF.
// The signature is the 64-byte raw Ed25519 signature of the manifest's bytes,
// checked against the 32-byte raw public key "update-key.pub" beside the
// programs. Nothing in an update is trusted before this check.

#include "quizfile/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace update {

struct ProgramEntry {
    std::string sha256;     // 64 lowercase hex digits
    std::uint64_t size = 0; // bytes
    std::string serverPath; // "/orbaexe.exe", "/skribexe.exe" or "/renovo.exe"

    friend bool operator==(const ProgramEntry&, const ProgramEntry&) = default;
};

struct Manifest {
    std::int64_t version = 0; // major x 1000000 + minor x 100
    std::vector<ProgramEntry> programs; // one per server path, in the order above

    friend bool operator==(const Manifest&, const Manifest&) = default;
};

// The manifest text, exactly as laid out above; anything else (another
// header, a missing or repeated program, stray spaces, CR, upper-case hex, a
// size that is not a plain decimal) is refused with the reason.
quizfile::Result<Manifest> parseManifest(std::string_view text);

// True when `signature` is the Ed25519 signature of `message` by the key
// `publicKey` (32 raw bytes). Wrong sizes are simply false.
bool signatureValid(std::string_view message, std::string_view signature, std::string_view publicKey);

// 64 lowercase hex digits.
std::string sha256Hex(std::string_view bytes);

// The downloaded program is the one the manifest names: size and SHA-256.
bool matches(const ProgramEntry& entry, std::string_view bytes);

} // namespace update
