#pragma once

// The program folder: where the executables and their data files (tips.txt,
// ~Sounds, ~Skins, the help) sit, in the build tree as in an installed tree.
// The programs use the folder of the running executable; a test names a
// folder of its own.

#include <string>
#include <string_view>

class ProgramFolder final {
public:
    // The folder of the running executable.
    ProgramFolder() = default;
    explicit ProgramFolder(std::string folder);

    // A native path without a trailing "/".
    std::string path() const;

    // A file of the folder: file("tips.txt"), file("~Sounds/C01.mp3").
    // A leading separator is ignored and "\" counts as "/".
    std::string file(std::string_view name) const;

    // Points the lookup at another folder; an empty folder restores the
    // executable's.
    void setPath(std::string folder);

private:
    std::string folder_;
};
