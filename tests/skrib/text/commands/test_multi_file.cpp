/*
 * Tests for the multi-file helpers. They cover building a numbered list of dropped or added files,
 * moving entries and renumbering them, joining files whole, blending them line by line, and
 * listing picture names as tags. `droppedEntries` and `addedEntries` filter paths by extension and
 * limit, and `moveEntry` edits the list in place. `shownEntry` gives the "number - path" text that
 * `shown` collects for comparison. `combineFiles`, `blendFiles` and `pictureTagList` each return
 * one CR LF text.
 */
#include "skrib/text/commands/MultiFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skrib;

namespace {

// Turns a list into its display strings, so a whole list compares in one `EXPECT_EQ`.
std::vector<std::string> shown(const std::vector<FileEntry>& list)
{
    std::vector<std::string> texts;
    for (const FileEntry& entry : list)
        texts.push_back(shownEntry(entry));
    return texts;
}

// Paths /q/f1 up to /q/f<count>, each with the given extension.
std::vector<std::string> numberedPaths(int count, const char* extension = ".txt")
{
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i)
        paths.push_back("/q/f" + std::to_string(i) + extension);
    return paths;
}

} // namespace

TEST(FileList, DropKeepsDropPositionsAndSkipsOtherKinds)
{
    struct Case {
        const char* name;
        std::vector<std::string> dropped;
        std::size_t limit;
        std::vector<std::string> expected;
    };
    // Only paths ending exactly in lowercase ".txt" or ".qzf" are kept, each numbered by its place
    // in the drop, so skipped files leave gaps. The limit caps how many dropped paths are looked
    // at, not how many are kept, so eight GIFs ahead of a text file leave nothing.
    const std::vector<Case> cases = {
        {"both kinds, others skipped with their numbers",
         {"/a/one.txt", "/a/pic.gif", "/a/two.qzf", "/a/notes.TXT", "/a/three.txt"},
         kNoFileLimit,
         {"1 - /a/one.txt", "3 - /a/two.qzf", "5 - /a/three.txt"}},
        {"the extension must be exact", {"/a/x.txt.bak", "/a/xtxt", "/a/y.Qzf", "/a/.txt"}, kNoFileLimit,
         {"4 - /a/.txt"}},
        {"nine on blend: the first eight",
         numberedPaths(9),
         kBlendFileLimit,
         {"1 - /q/f1.txt", "2 - /q/f2.txt", "3 - /q/f3.txt", "4 - /q/f4.txt", "5 - /q/f5.txt", "6 - /q/f6.txt",
          "7 - /q/f7.txt", "8 - /q/f8.txt"}},
        {"the limit counts skipped files too",
         {"/a/1.gif", "/a/2.gif", "/a/3.gif", "/a/4.gif", "/a/5.gif", "/a/6.gif", "/a/7.gif", "/a/8.gif",
          "/a/9.txt"},
         kBlendFileLimit,
         {}},
        {"paths with spaces and dashes", {"/home/a - b/quiz 1.txt"}, kNoFileLimit, {"1 - /home/a - b/quiz 1.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(droppedEntries(c.dropped, c.limit)), c.expected);
    }
    // The path is kept whole, whatever the number's length.
    const auto twelve = droppedEntries(numberedPaths(12));
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[11].path, "/q/f12.txt");
    EXPECT_EQ(shownEntry(twelve[11]), "12 - /q/f12.txt");
}

TEST(FileList, AddedFilesFollowOnUpToTheLimit)
{
    // Added files are numbered on from the list's last number, and skipped added files take none:
    // one.txt is 2, two.qzf 3, and three.txt 4 after skip.doc.
    auto list = droppedEntries({"/a/x.gif", "/a/one.txt"});
    list = addedEntries(list, {"/b/two.qzf", "/b/skip.doc", "/b/three.txt"});
    EXPECT_EQ(shown(list), (std::vector<std::string>{"2 - /a/one.txt", "3 - /b/two.qzf", "4 - /b/three.txt"}));

    // Seven entries plus two added under the blend limit of eight: only /b/a.txt fits.
    auto blend = droppedEntries(numberedPaths(7), kBlendFileLimit);
    blend = addedEntries(blend, {"/b/a.txt", "/b/b.txt"}, kBlendFileLimit);
    ASSERT_EQ(blend.size(), 8u);
    EXPECT_EQ(blend.back().path, "/b/a.txt");
}

TEST(FileList, MovingRenumbersEveryEntryByPlace)
{
    struct Case {
        const char* name;
        int count;
        std::size_t index;
        int step;
        std::size_t newIndex;
        std::vector<int> order; // the original numbers (files), in their new order
    };
    const std::vector<Case> cases = {
        {"nine: last up", 9, 8, -1, 7, {1, 2, 3, 4, 5, 6, 7, 9, 8}},
        {"nine: first down", 9, 0, +1, 1, {2, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"nine: first cannot go up", 9, 0, -1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"nine: last cannot go down", 9, 8, +1, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"twelve: tenth up", 12, 9, -1, 8, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12}},
        {"twelve: eleventh down", 12, 10, +1, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11}},
        {"nothing selected", 12, 12, -1, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = droppedEntries(numberedPaths(c.count));
        // `moveEntry` returns the entry's new index. A move past either end returns the same
        // index, and an index past the last entry, such as 12 of 12, leaves the list alone.
        EXPECT_EQ(moveEntry(list, c.index, c.step), c.newIndex);
        ASSERT_EQ(list.size(), c.order.size());
        // After any move, numbers run 1, 2, 3 and on by place, whatever the entries held before.
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].number, static_cast<int>(i + 1));
            EXPECT_EQ(list[i].path, "/q/f" + std::to_string(c.order[i]) + ".txt");
        }
    }
    // A drop with gaps in its numbers is numbered by place after a move.
    auto gaps = droppedEntries({"/a/1.txt", "/a/2.gif", "/a/3.txt", "/a/4.txt"});
    EXPECT_EQ(moveEntry(gaps, 2, -1), 1u);
    EXPECT_EQ(shown(gaps), (std::vector<std::string>{"1 - /a/1.txt", "2 - /a/4.txt", "3 - /a/3.txt"}));
}

TEST(CombineFiles, EachFileAsStoredThenCrLfAndOneAfterAll)
{
    const std::string plain = "Q1\r\nA) x\r\n";
    // An encrypted file is copied enciphered, odd bytes and all.
    const std::string encrypted = std::string("[ENCRYPTED ORBA QUIZ FILE]\r\nK\nEY\r\n\x81\x00\xff", 35);
    // Each file is followed by CR LF, and one more CR LF ends the whole text; so no files give
    // just "\r\n", and an empty file still adds its CR LF.
    EXPECT_EQ(combineFiles({plain, encrypted}), plain + "\r\n" + encrypted + "\r\n\r\n");
    EXPECT_EQ(combineFiles({"a", "b"}), "a\r\nb\r\n\r\n");
    EXPECT_EQ(combineFiles({"", "x"}), "\r\nx\r\n\r\n");
    EXPECT_EQ(combineFiles({}), "\r\n");
}

TEST(BlendFiles, LinesInTurnUntilAFileRunsOut)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<int> each;
        bool blank;
        std::string expected;
    };
    // In the first case, each loop takes a line from a, then a line from b, then a blank line.
    // After the third loop a is empty, so b4 and b5 are never used, and the text ends with the
    // blank line and a final CR LF. A file that runs out inside a loop stops the blend there, with
    // no blank line. A file starting with the encrypted header splits only at CR.
    const std::vector<Case> cases = {
        {"3 and 5 lines, one each, blank lines",
         {"a1\r\na2\r\na3\r\n", "b1\r\nb2\r\nb3\r\nb4\r\nb5\r\n"},
         {1, 1},
         true,
         "a1\r\nb1\r\n\r\na2\r\nb2\r\n\r\na3\r\nb3\r\n\r\n\r\n"},
        {"5 and 3 lines: stops after the loop that empties the last file",
         {"a1\r\na2\r\na3\r\na4\r\na5", "b1\r\nb2\r\nb3"},
         {1, 1},
         false,
         "a1\r\nb1\r\na2\r\nb2\r\na3\r\nb3\r\n\r\n"},
        {"stops in the middle of a loop, no blank line after it",
         {"a1\na2\na3\n", "b1\nb2\n"},
         {2, 1},
         true,
         "a1\r\na2\r\nb1\r\n\r\na3\r\n\r\n"},
        {"LF, CR and CR LF all end lines", {"a1\na2\ra3\r\n", "b1\rb2\nb3"}, {1, 1}, false,
         "a1\r\nb1\r\na2\r\nb2\r\na3\r\nb3\r\n\r\n"},
        {"empty lines are lines", {"a1\r\n\r\na3", "b1\r\nb2\r\nb3"}, {1, 1}, false,
         "a1\r\nb1\r\n\r\nb2\r\na3\r\nb3\r\n\r\n"},
        {"an empty first file gives nothing", {"", "b1"}, {1, 1}, true, "\r\n"},
        {"three files, counts 1, 3, 2", {"a1\r\na2", "b1\r\nb2\r\nb3\r\nb4\r\nb5\r\nb6", "c1\r\nc2\r\nc3\r\nc4"},
         {1, 3, 2}, true,
         "a1\r\nb1\r\nb2\r\nb3\r\nc1\r\nc2\r\n\r\na2\r\nb4\r\nb5\r\nb6\r\nc3\r\nc4\r\n\r\n\r\n"},
        {"a missing count takes one line", {"a1\r\na2", "b1\r\nb2"}, {}, false, "a1\r\nb1\r\na2\r\nb2\r\n\r\n"},
        {"one file", {"a1\r\na2"}, {2}, true, "a1\r\na2\r\n\r\n\r\n"},
        {"an encrypted file splits only at CR", {"[ENCRYPTED ORBA QUIZ FILE]\r\nk\ney\r\nz", "1\r\n2\r\n3"},
         {1, 1}, false, "[ENCRYPTED ORBA QUIZ FILE]\r\n1\r\nk\ney\r\n2\r\nz\r\n3\r\n\r\n"},
        {"no files", {}, {}, true, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(blendFiles(c.files, c.each, c.blank), c.expected);
    }
}

TEST(PictureTagList, SortedWithoutRegardToCaseEachWithAnEmptyLine)
{
    // Names sort without regard to case, with bytes above ASCII after the letters. Each name
    // becomes "<name>" followed by a blank line, and an empty list gives an empty text.
    EXPECT_EQ(pictureTagList({"b.gif", "A.jpg", "a.gif", "C d.png", "\xe9t\xe9.gif", "\xc9t\xe9.bmp", "Z.gif"}),
              "<a.gif>\r\n\r\n<A.jpg>\r\n\r\n<b.gif>\r\n\r\n<C d.png>\r\n\r\n<Z.gif>\r\n\r\n"
              "<\xc9t\xe9.bmp>\r\n\r\n<\xe9t\xe9.gif>\r\n\r\n");
    EXPECT_EQ(pictureTagList({"B", "b"}), "<B>\r\n\r\n<b>\r\n\r\n") << "equal but for case: a fixed order";
    EXPECT_EQ(pictureTagList({}), "");
}
