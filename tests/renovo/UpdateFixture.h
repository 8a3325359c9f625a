#pragma once

// A program folder holding the old programs and the trusted key, and a
// release signed with that key: what the updater's tests run against.

#include "update/FolderState.h"

#include <cstdint>
#include <map>
#include <string>

struct Release {
    std::map<std::string, std::string> files; // server path -> bytes
    std::string manifest;
    std::string signature;
};

class UpdateFixture {
public:
    UpdateFixture();

    // New programs that differ from the old ones (the new orba shorter),
    // listed in a manifest of `version` signed with the folder's key.
    Release release(std::int64_t version) const;
    std::string sign(const std::string& text) const;
    // An Ed25519 signature by a key the folder does not trust.
    static std::string signWithAnotherKey(const std::string& text);

    const std::string& folder() const { return folder_.path(); }

    std::map<std::string, std::string> oldPrograms; // file name -> bytes
    std::map<std::string, std::string> newPrograms; // file name -> bytes

private:
    TempFolder folder_;
    std::string publicKey_;
    std::string secretKey_;
};

// The folder's programs, file name -> bytes.
std::map<std::string, std::string> programsIn(const std::string& folder);
