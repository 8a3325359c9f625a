/*
 * Records a folder tree as a map from relative path to permission bits, folder flag and file
 * bytes, so tests can compare whole installations with ==, and provides a temporary folder that is
 * removed with its contents on destruction.
 */
#include "FolderState.h"

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

#include "support/TestFiles.h"

namespace fs = std::filesystem;

void PrintTo(const FileState& f, std::ostream* os) {
    *os << (f.isFolder ? "folder" : "file") << " mode " << std::oct << f.mode << std::dec << " \"" << f.bytes << "\"";
}

FolderState snapshot(const std::string& folder) {
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        FileState f;
        // Masking with 07777 drops the file-type bits, so mode keeps only the permission, setuid,
        // setgid and sticky bits.
        f.mode = st.st_mode & 07777;
        f.isFolder = S_ISDIR(st.st_mode);
        if (!f.isFolder)
            f.bytes = readAll(entry.path().string());
        state[fs::relative(entry.path(), folder).string()] = f;
    }
    return state;
}

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "orba-update-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
