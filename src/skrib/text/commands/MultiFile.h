#pragma once

// Combine Files, Blend Files and the picture tags of a folder's files. The
// windows read and write the files; these functions only work on their
// bytes and on the list the author builds.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace skrib {

// One file of the Combine or Blend list. The path is kept apart from the
// number, so any number of entries and numbers of any length work.
struct FileEntry {
    int number = 0;
    std::string path;

    friend bool operator==(const FileEntry&, const FileEntry&) = default;
};

inline constexpr std::size_t kNoFileLimit = std::numeric_limits<std::size_t>::max();
// The Blend window has a line count for eight files.
inline constexpr std::size_t kBlendFileLimit = 8;

// "3 - /home/a/quiz.txt", as the list shows the entry.
std::string shownEntry(const FileEntry& entry);

// The names the lists take: ending in ".qzf" or ".txt", in that case.
bool isScriptFileName(std::string_view path);

// The list after a drop: it replaces the old one. Only the first `limit`
// dropped files count; each keeps its drop position as its number, and
// files of other kinds are left out together with their numbers.
std::vector<FileEntry> droppedEntries(const std::vector<std::string>& paths, std::size_t limit = kNoFileLimit);

// The list with files chosen in the open dialog added at its end, numbered
// on from the largest number listed, while it holds fewer than `limit` entries.
std::vector<FileEntry> addedEntries(std::vector<FileEntry> list, const std::vector<std::string>& paths,
                                    std::size_t limit = kNoFileLimit);

// Swaps entry `index` with its upper (step -1) or lower (step +1) neighbour
// and numbers every entry from 1 by its place. Returns the moved entry's new
// index, or `index` when it cannot move (first up, last down, out of range).
std::size_t moveEntry(std::vector<FileEntry>& list, std::size_t index, int step);

// Every file as it is stored, each followed by CR LF, and CR LF after all.
std::string combineFiles(const std::vector<std::string>& files);

// Lines of the files in turn: linesEach[k] lines of file k (a missing or
// smaller-than-1 count takes 1), each followed by CR LF; an empty line after
// each complete loop when blankAfterLoop. It stops at once when a file has no
// line left where one is needed, and after a loop that leaves the last file
// with none; CR LF after all. Lines end at CR LF, LF or CR; in an encrypted
// quiz file only at CR LF or CR, as its reader splits it.
std::string blendFiles(const std::vector<std::string>& files, const std::vector<int>& linesEach,
                       bool blankAfterLoop);

// The files' names as picture tags, sorted without regard to letter case
// (Windows-1252), each "<name>" followed by CR LF and an empty line.
std::string pictureTagList(std::vector<std::string> fileNames);

} // namespace skrib
