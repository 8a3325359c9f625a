/*
 * Runs the release signing shell script end to end with openssl: it makes an Ed25519 key, writes
 * three program files into a release folder and runs the script. It then checks, with the
 * updater's own parseManifest, matches and signatureValid, that the manifest, signature and
 * printed public key it produced are accepted. Both tests skip when no openssl command is found.
 */
#include "renovo/update/Manifest.h"

#include "FolderState.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// The shell's command -v exits with 0 only when openssl is found on PATH.
bool haveOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// Returns std::system's raw status, which the tests compare only with 0.
int run(const std::string& command) { return std::system(command.c_str()); }

// What the release script writes is what the updater accepts: the manifest
// parses, names each program's exact size and hash, and its signature holds
// against the public key the script prints.
TEST(SignUpdateScript, WritesAManifestAndSignatureTheUpdaterAccepts) {
    if (!haveOpenssl())
        GTEST_SKIP() << "no openssl on this machine";
    const std::string script = std::string(ORBA_SOURCE_DIR) + "/scripts/sign-update.sh";
    // A program that answers --version the way orba does, and two with bytes
    // that text tools would stumble on.
    const std::string orba = "#!/bin/sh\necho 'orba 3.7'\n";
    // The length-taking constructor keeps the NULs, CR, LF and 0xff byte that a plain literal
    // would cut at the first NUL.
    const std::string skrib("\x7f" "ELF\0\0\r\n\xff binary", 16);
    const std::string renovo(70000, '\n');
    const struct {
        const char* what;
        std::string versionArgument;
        std::int64_t version;
    } cases[] = {
        {"version given", " 3000100", 3000100},
        {"version from orbaexe.exe --version", "", 3000700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder keys, release;
        const std::string key = keys.path() + "/key.pem";
        ASSERT_EQ(run("openssl genpkey -algorithm ed25519 -out '" + key + "' 2>/dev/null"), 0);
        writeFile(release.path(), "orbaexe.exe", orba);
        ::chmod((release.path() + "/orbaexe.exe").c_str(), 0755);
        writeFile(release.path(), "skribexe.exe", skrib);
        writeFile(release.path(), "renovo.exe", renovo);

        // Paths are single-quoted for the shell. versionArgument is either " 3000100" or empty.
        ASSERT_EQ(run("'" + script + "' '" + release.path() + "' '" + key + "'" + c.versionArgument + " >/dev/null"), 0);
        // The printed key is read back as raw bytes and passed to signatureValid unchanged.
        ASSERT_EQ(run("'" + script + "' --public-key '" + key + "' > '" + keys.path() + "/update-key.pub'"), 0);

        const std::string manifestText = readAll(release.path() + "/update-manifest.txt");
        const auto manifest = update::parseManifest(manifestText);
        ASSERT_TRUE(manifest.ok()) << manifest.error() << "\n" << manifestText;
        EXPECT_EQ(manifest.value().version, c.version);
        // The positions checked below follow the fixed order orba, skrib, renovo.
        ASSERT_EQ(manifest.value().programs.size(), 3u);
        EXPECT_TRUE(update::matches(manifest.value().programs[0], orba));
        EXPECT_TRUE(update::matches(manifest.value().programs[1], skrib));
        EXPECT_TRUE(update::matches(manifest.value().programs[2], renovo));
        const std::string publicKey = readAll(keys.path() + "/update-key.pub");
        EXPECT_TRUE(update::signatureValid(manifestText, readAll(release.path() + "/update-manifest.txt.sig"), publicKey));
    }
}

TEST(SignUpdateScript, RefusesAReleaseWithoutAllThreePrograms) {
    if (!haveOpenssl())
        GTEST_SKIP() << "no openssl on this machine";
    TempFolder keys, release;
    const std::string key = keys.path() + "/key.pem";
    ASSERT_EQ(run("openssl genpkey -algorithm ed25519 -out '" + key + "' 2>/dev/null"), 0);
    writeFile(release.path(), "orbaexe.exe", "o");
    writeFile(release.path(), "renovo.exe", "r");
    const std::string script = std::string(ORBA_SOURCE_DIR) + "/scripts/sign-update.sh";
    // Without skribexe.exe the script must exit non-zero and write no manifest.
    EXPECT_NE(run("'" + script + "' '" + release.path() + "' '" + key + "' 3000100 2>/dev/null"), 0);
    EXPECT_EQ(readAll(release.path() + "/update-manifest.txt"), "");
}

} // namespace
