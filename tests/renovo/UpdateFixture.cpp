/*
 * Builds a temporary program folder for the updater tests. The constructor makes a fresh libsodium
 * signing key pair and writes an old copy of each program listed in update::kPrograms with mode
 * 0755. It also writes the raw public key as update-key.pub. release() then builds a manifest that
 * lists the new programs and signs it with the matching secret key. programsIn reads the programs
 * back, so tests can compare the folder with oldPrograms or newPrograms.
 */
#include "UpdateFixture.h"

#include "renovo/update/Installer.h"
#include "renovo/update/Manifest.h"
#include "support/TestFiles.h"

#include <sodium.h>

#include <filesystem>
#include <stdexcept>

namespace {

std::string signWith(const std::string& secretKey, const std::string& text)
{
    // A detached signature is crypto_sign_BYTES long and is kept apart from the text; the null
    // length pointer is allowed because that size is fixed.
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));
    return signature;
}

std::pair<std::string, std::string> keyPair()
{
    // libsodium must be initialised before any key is made; calling sodium_init again is harmless,
    // so every call of keyPair may do it.
    if (sodium_init() < 0)
        throw std::runtime_error("sodium_init failed");
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    return {publicKey, secretKey};
}

} // namespace

UpdateFixture::UpdateFixture()
{
    std::tie(publicKey_, secretKey_) = keyPair();
    for (const update::Program& p : update::kPrograms) {
        const std::string name(p.fileName);
        // The old text is padded to be the longer one, and each new program ends in as many 0x01
        // bytes as its name has characters, so old and new differ in bytes and in size.
        oldPrograms[name] = "#!/bin/sh\n# old " + name + ", version 2.9, padded out to be the longer one\n";
        newPrograms[name] = "#!/bin/sh\n# new " + name + "\n" + std::string(name.size(), '\x01');
        writeAll(folder() + "/" + name, oldPrograms[name]);
        // The mode is set explicitly so tests can check that the programs keep their executable
        // bits after an update.
        std::filesystem::permissions(folder() + "/" + name, std::filesystem::perms(0755));
    }
    writeAll(folder() + "/update-key.pub", publicKey_);
}

Release UpdateFixture::release(std::int64_t version) const
{
    Release r;
    r.manifest = "ORBA-UPDATE 1\nversion " + std::to_string(version) + "\n";
    for (const update::Program& p : update::kPrograms) {
        const std::string& bytes = newPrograms.at(std::string(p.fileName));
        r.files[std::string(p.serverPath)] = bytes;
        // Each manifest line is the hex SHA-256, the byte count and the server path, after a
        // header line and a version line, so the signature covers every hash and size.
        r.manifest += update::sha256Hex(bytes) + " " + std::to_string(bytes.size()) + " " + std::string(p.serverPath) + "\n";
    }
    r.signature = sign(r.manifest);
    return r;
}

std::string UpdateFixture::sign(const std::string& text) const
{
    return signWith(secretKey_, text);
}

std::string UpdateFixture::signWithAnotherKey(const std::string& text)
{
    // Each call makes a new key pair and keeps only its secret half, so the signature can never
    // verify against the folder's update-key.pub.
    return signWith(keyPair().second, text);
}

std::map<std::string, std::string> programsIn(const std::string& folder)
{
    std::map<std::string, std::string> programs;
    for (const update::Program& p : update::kPrograms)
        programs[std::string(p.fileName)] = readAll(folder + "/" + std::string(p.fileName));
    return programs;
}
