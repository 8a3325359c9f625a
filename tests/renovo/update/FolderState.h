#pragma once

// A folder's whole content, for comparing an installation byte for byte.

#include <map>
#include <ostream>
#include <string>

struct FileState {
    std::string bytes; // empty for a folder
    unsigned mode = 0; // permission bits
    bool isFolder = false;
    friend bool operator==(const FileState&, const FileState&) = default;
};
void PrintTo(const FileState& f, std::ostream* os);

// Relative path -> state, hidden names included, recursively.
using FolderState = std::map<std::string, FileState>;
FolderState snapshot(const std::string& folder);

// A new empty folder under the system's temporary folder, removed again by
// the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
