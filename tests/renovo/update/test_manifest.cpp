/*
 * Tests the update manifest parser, the signature check, the SHA-256 helper and matches against
 * kGood: a header line, a version line, then one line per program with a 64-digit lower-case hex
 * hash, a decimal size and a server path, in a fixed order. Each malformed case changes one detail
 * of kGood. The signature cases use libsodium Ed25519 key pairs made fresh for each test.
 */
#include "renovo/update/Manifest.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

namespace {

const std::string kHashA(64, 'a');
const std::string kHashB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const std::string kHashC(64, '0');

// The last size is the largest unsigned 64-bit value, and the "size beyond 64 bits" case below is
// that value plus one.
const std::string kGood = "ORBA-UPDATE 1\n"
                          "version 3000100\n"
                          + kHashA + " 1234 /orbaexe.exe\n"
                          + kHashB + " 99 /skribexe.exe\n"
                          + kHashC + " 18446744073709551615 /renovo.exe\n";

// Replaces only the first occurrence. Expecting `from` to be found makes a mistyped case fail on
// its own rather than quietly test kGood unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(ParseManifest, ReadsEveryFieldOfAGoodManifest) {
    const auto parsed = update::parseManifest(kGood);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const update::Manifest expected{3000100,
                                    {{kHashA, 1234, "/orbaexe.exe"},
                                     {kHashB, 99, "/skribexe.exe"},
                                     {kHashC, 18446744073709551615ull, "/renovo.exe"}}};
    EXPECT_EQ(parsed.value(), expected);
}

// Each case must be refused with a non-empty error message. The cases show that the program order
// is fixed, that separators are single spaces, that every line ends in LF with nothing after the
// last, and that only ASCII is allowed.
TEST(ParseManifest, RefusesEveryMalformation) {
    const std::string orbaLine = kHashA + " 1234 /orbaexe.exe\n";
    const std::string skribLine = kHashB + " 99 /skribexe.exe\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no line end at the end", kGood.substr(0, kGood.size() - 1)},
        {"CR LF line ends", replaced(kGood, "version 3000100\n", "version 3000100\r\n")},
        {"another header", replaced(kGood, "ORBA-UPDATE 1", "ORBA-UPDATE 2")},
        {"header in lower case", replaced(kGood, "ORBA-UPDATE 1", "orba-update 1")},
        {"blank line at the end", kGood + "\n"},
        {"extra line", kGood + kHashA + " 1 /orbaexe.exe\n"},
        {"missing program", replaced(kGood, orbaLine, "")},
        {"repeated program", replaced(kGood, "/skribexe.exe", "/orbaexe.exe")},
        {"programs out of order", replaced(kGood, orbaLine + skribLine, skribLine + orbaLine)},
        {"unknown server path", replaced(kGood, "/renovo.exe", "/renovo.exe.bak")},
        {"two spaces", replaced(kGood, " 1234 ", "  1234 ")},
        {"trailing space", replaced(kGood, "/orbaexe.exe\n", "/orbaexe.exe \n")},
        {"leading space", replaced(kGood, "version", " version")},
        {"tab for a space", replaced(kGood, " 1234 ", "\t1234 ")},
        {"upper-case hex", replaced(kGood, kHashB, "0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef")},
        {"short hash", replaced(kGood, kHashA, std::string(63, 'a'))},
        {"long hash", replaced(kGood, kHashA, std::string(65, 'a'))},
        {"hash with a non-hex letter", replaced(kGood, kHashA, std::string(63, 'a') + "g")},
        {"size with a sign", replaced(kGood, " 1234 ", " +1234 ")},
        {"negative size", replaced(kGood, " 1234 ", " -1234 ")},
        {"size with a leading zero", replaced(kGood, " 1234 ", " 01234 ")},
        {"size in hex", replaced(kGood, " 1234 ", " 0x4d2 ")},
        {"size with a decimal point", replaced(kGood, " 1234 ", " 1234.0 ")},
        {"size beyond 64 bits", replaced(kGood, "18446744073709551615", "18446744073709551616")},
        {"size of 0", replaced(kGood, " 1234 ", " 0 ")},
        {"missing size", replaced(kGood, " 1234 ", " ")},
        {"version missing", replaced(kGood, "version 3000100", "version")},
        {"version not a number", replaced(kGood, "version 3000100", "version 3.1")},
        {"version beyond 63 bits", replaced(kGood, "version 3000100", "version 9223372036854775808")},
        {"version word misspelt", replaced(kGood, "version 3000100", "Version 3000100")},
        {"non-ASCII byte", replaced(kGood, "/renovo.exe", "/renov\xc3\xb6.exe")},
        {"NUL byte", replaced(kGood, "version 3000100", std::string("version 3000100\0", 16))},
    };
    for (const auto& c : cases) {
        const auto parsed = update::parseManifest(c.text);
        EXPECT_FALSE(parsed.ok()) << c.what;
        EXPECT_FALSE(parsed.error().empty()) << c.what;
    }
}

// 9223372036854775807 is 2^63 - 1. It is accepted while 2^63 is refused above, which bounds the
// version to a signed 64-bit value.
TEST(ParseManifest, AcceptsTheLargestVersion) {
    const auto parsed = update::parseManifest(replaced(kGood, "version 3000100", "version 9223372036854775807"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().version, 9223372036854775807);
}

// Each instance makes a new random key pair. sodium_init must have succeeded before any key is
// made, and both strings are pre-sized to libsodium's key lengths.
struct KeyPair {
    std::string publicKey = std::string(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey = std::string(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair() {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    // Produces a detached signature of crypto_sign_BYTES bytes. The nullptr skips the length
    // output, since the size is fixed.
    std::string sign(const std::string& message) const {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                             reinterpret_cast<const unsigned char*>(secretKey.data()));
        return signature;
    }
};

// Toggling the lowest bit gives a string of the same length that differs from the original in
// exactly one byte.
std::string flipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

// Every case must be refused: another key, any changed manifest byte, a changed, short or long
// signature, and a public key of the wrong length or content.
TEST(SignatureValid, AcceptsOnlyTheKeysOwnSignatureOfTheExactBytes) {
    const KeyPair maker;
    const KeyPair stranger;
    const std::string signature = maker.sign(kGood);
    ASSERT_TRUE(update::signatureValid(kGood, signature, maker.publicKey));

    const struct {
        const char* what;
        std::string message, signature, key;
    } refused[] = {
        {"signed by another key", kGood, stranger.sign(kGood), maker.publicKey},
        {"checked with another key", kGood, signature, stranger.publicKey},
        {"first manifest byte changed", flipped(kGood, 0), signature, maker.publicKey},
        {"a size changed", replaced(kGood, " 1234 ", " 1235 "), signature, maker.publicKey},
        {"last manifest byte changed", flipped(kGood, kGood.size() - 1), signature, maker.publicKey},
        {"manifest with a byte more", kGood + "\n", signature, maker.publicKey},
        {"first signature byte changed", kGood, flipped(signature, 0), maker.publicKey},
        {"last signature byte changed", kGood, flipped(signature, 63), maker.publicKey},
        {"signature a byte short", kGood, signature.substr(0, 63), maker.publicKey},
        {"signature a byte long", kGood, signature + "x", maker.publicKey},
        {"empty signature", kGood, "", maker.publicKey},
        {"key a byte short", kGood, signature, maker.publicKey.substr(0, 31)},
        {"key a byte long", kGood, signature, maker.publicKey + "x"},
        {"empty key", kGood, signature, ""},
        {"all-zero key", kGood, signature, std::string(32, '\0')},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(update::signatureValid(c.message, c.signature, c.key)) << c.what;
}

TEST(Sha256Hex, GivesTheStandardDigests) {
    EXPECT_EQ(update::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(update::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(update::sha256Hex(std::string("a\0b", 3)), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138")
        << "bytes after a NUL count";
}

TEST(Matches, NeedsBothTheSizeAndTheHash) {
    const std::string program = "new program bytes";
    // The entry is built from the program's own hash and size, so only the deliberate changes
    // below can make it fail.
    const update::ProgramEntry entry{update::sha256Hex(program), program.size(), "/orbaexe.exe"};
    EXPECT_TRUE(update::matches(entry, program));
    EXPECT_FALSE(update::matches(entry, program + "x")) << "longer";
    EXPECT_FALSE(update::matches(entry, program.substr(1))) << "shorter";
    EXPECT_FALSE(update::matches(entry, flipped(program, 5))) << "same size, other bytes";
    // wrongSize keeps the correct hash, so only the size check can reject it.
    auto wrongSize = entry;
    wrongSize.size += 1;
    EXPECT_FALSE(update::matches(wrongSize, program)) << "right hash, wrong size";
}

} // namespace
