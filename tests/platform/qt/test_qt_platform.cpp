/*
 * Checks the Platform view QtPlatform exposes: its folder is the build's binary directory, data
 * files are found there, and reseed gives the random generator a new clock seed each time.
 */
#include "platform/qt/QtPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(QtPlatform, DataFilesAreThoseBesideTheExecutable)
{
    QtPlatform qt("ORBA");
    Platform& platform = qt.platform();
    // Both sides go through canonicalPath so that symbolic links or differing separators do not
    // cause a false mismatch.
    EXPECT_EQ(QDir(QFile::decodeName(platform.folder.path().c_str())).canonicalPath(),
              QDir(QStringLiteral(ORBA_BIN_DIR)).canonicalPath());
    EXPECT_TRUE(std::filesystem::is_regular_file(platform.dataFile("orbahelp.html")));
}

TEST(QtPlatform, EveryReseedTakesANewSeedFromTheClock)
{
    QtPlatform qt("ORBA");
    Platform& platform = qt.platform();
    // Two equal fractions would mean the clock gave the same seed twice.
    const double first = platform.rng.fraction();
    platform.reseed();
    const double second = platform.rng.fraction();
    platform.reseed();
    const double third = platform.rng.fraction();
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
}

} // namespace
