/*
 * Builds and reorders the numbered list of script files for Combine and Blend, and turns file
 * contents into one text: whole files one after another, lines of the files in turns, or sorted
 * picture tags. List entries carry a number apart from their position; dropping and adding keep
 * gaps left by skipped files, and only moveEntry renumbers them by place. Combine and Blend
 * results end with an extra CR LF.
 */
#include "skrib/text/commands/MultiFile.h"

#include "quizfile/Container.h"
#include "quizfile/Lines.h"

#include <algorithm>
#include <utility>

namespace skrib {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void renumber(std::vector<FileEntry>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].number = static_cast<int>(i + 1);
}

} // namespace

std::string shownEntry(const FileEntry& entry) { return std::to_string(entry.number) + " - " + entry.path; }

bool isScriptFileName(std::string_view path) { return endsWith(path, ".qzf") || endsWith(path, ".txt"); }

std::vector<FileEntry> droppedEntries(const std::vector<std::string>& paths, std::size_t limit)
{
    std::vector<FileEntry> list;
    // Numbers come from drop positions: dropping a.txt, b.png and c.qzf lists 1 a.txt and 3 c.qzf.
    const std::size_t taken = std::min(limit, paths.size());
    for (std::size_t i = 0; i < taken; ++i)
        if (isScriptFileName(paths[i]))
            list.push_back({static_cast<int>(i + 1), paths[i]});
    return list;
}

std::vector<FileEntry> addedEntries(std::vector<FileEntry> list, const std::vector<std::string>& paths,
                                    std::size_t limit)
{
    // New entries count on from the largest number, not the size: with numbers 1 and 3 listed, two
    // added files get 4 and 5.
    int last = 0;
    for (const FileEntry& entry : list)
        last = std::max(last, entry.number);
    for (const std::string& path : paths) {
        // The limit counts entries in the list, so skipped files use up none of it.
        if (list.size() >= limit)
            break;
        if (isScriptFileName(path))
            list.push_back({++last, path});
    }
    return list;
}

std::size_t moveEntry(std::vector<FileEntry>& list, std::size_t index, int step)
{
    if (index >= list.size() || (step < 0 && index == 0) || (step > 0 && index + 1 >= list.size()) || step == 0)
        return index;
    const std::size_t other = step < 0 ? index - 1 : index + 1;
    std::swap(list[index], list[other]);
    // Renumbering after the swap also closes any gaps left by dropping, so numbers become 1 to n.
    renumber(list);
    return other;
}

std::string combineFiles(const std::vector<std::string>& files)
{
    std::size_t size = kCrLf.size();
    for (const std::string& file : files)
        size += file.size() + kCrLf.size();
    std::string result;
    result.reserve(size);
    for (const std::string& file : files) {
        result += file;
        result += kCrLf;
    }
    result += kCrLf;
    return result;
}

std::string blendFiles(const std::vector<std::string>& files, const std::vector<int>& linesEach, bool blankAfterLoop)
{
    std::vector<std::vector<std::string>> lines;
    lines.reserve(files.size());
    std::size_t size = kCrLf.size();
    for (const std::string& file : files) {
        // Encrypted quiz files split only at CR LF or CR, other files also at a lone LF.
        const auto ends = quizfile::isEncrypted(file) ? quizfile::LineEnds::CrOnly : quizfile::LineEnds::Plain;
        lines.push_back(quizfile::splitLines(file, ends));
        size += file.size() + 2 * (lines.back().size() + 1);
    }
    std::string result;
    if (!files.empty()) {
        result.reserve(size + size / 2);
        std::vector<std::size_t> next(files.size(), 0);
        const auto hasLine = [&](std::size_t k) { return next[k] < lines[k].size(); };
        bool stopped = false;
        while (!stopped) {
            for (std::size_t k = 0; k < files.size() && !stopped; ++k) {
                const int wanted = k < linesEach.size() ? std::max(linesEach[k], 1) : 1;
                for (int j = 0; j < wanted; ++j) {
                    if (!hasLine(k)) {
                        stopped = true;
                        break;
                    }
                    result += lines[k][next[k]++];
                    result += kCrLf;
                }
            }
            if (stopped)
                break;
            if (blankAfterLoop)
                result += kCrLf;
            // After a complete turn, blending ends once the last file has no lines left; with two
            // files of 3 and 5 lines at one line each, the fourth turn finds file 0 empty and
            // stops mid-turn after six lines.
            stopped = !hasLine(files.size() - 1);
        }
    }
    result += kCrLf;
    return result;
}

std::string pictureTagList(std::vector<std::string> fileNames)
{
    std::vector<std::string> keys;
    keys.reserve(fileNames.size());
    std::size_t size = 0;
    for (const std::string& name : fileNames) {
        keys.push_back(quizfile::toUpperAnsi(name));
        // Six bytes per name cover the angle brackets and the two CR LF pairs.
        size += name.size() + 6;
    }
    std::vector<std::size_t> order(fileNames.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Names equal but for letter case keep a fixed order by their bytes.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : fileNames[a] < fileNames[b];
    });
    std::string result;
    result.reserve(size);
    for (const std::size_t i : order) {
        result += '<';
        result += fileNames[i];
        result += ">\r\n\r\n";
    }
    return result;
}

} // namespace skrib
