/*
 * Builds a scratch folder holding C00, C01, C03 and W00 sound files, then checks that soundTop
 * reports the top number for each letter and that responseFile picks numbers from 00 up to that
 * top, returning an empty name when the picked file is absent.
 */
#include "orba/runner/logic/SoundResponses.h"
#include "quizfile/Rng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

TEST(SoundResponses, CountingAndPickingWithAGap)
{
    const auto folder = std::filesystem::temp_directory_path() / "orba-sounds-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"C00.mp3", "C01.mp3", "C03.mp3", "W00.mp3"})
        std::ofstream(folder / name) << "x";
    const std::string dir = folder.string();
    // W00 alone gives 0, so the result is the highest number present rather than a count of files,
    // and a folder that doesn't exist also gives 0.
    EXPECT_EQ(soundTop(dir, 'C'), 3);
    EXPECT_EQ(soundTop(dir, 'W'), 0);
    EXPECT_EQ(soundTop(dir + "/none", 'C'), 0);

    // A fixed seed makes the 400 draws repeatable, and they must reach every number from 0 to 3,
    // the missing 2 included.
    quizfile::Rng rng(4);
    std::set<std::string> played;
    int silent = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string file = responseFile(dir, 'C', 3, rng);
        if (file.empty())
            ++silent; // a pick of 02 plays nothing
        else
            played.insert(file.substr(file.size() - 7));
    }
    EXPECT_EQ(played, (std::set<std::string>{"C00.mp3", "C01.mp3", "C03.mp3"}));
    EXPECT_GT(silent, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(responseFile(dir, 'W', 0, rng), dir + "/W00.mp3");
    std::filesystem::remove_all(folder);
}
