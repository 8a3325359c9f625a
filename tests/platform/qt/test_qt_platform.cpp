#include "platform/qt/QtPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

std::vector<double> draw(quizfile::Rng& rng)
{
    std::vector<double> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(rng.fraction());
    return values;
}

TEST(QtPlatform, DataFilesAreThoseBesideTheExecutable)
{
    QtPlatform qt("ORBA");
    Platform& platform = qt.platform();
    EXPECT_EQ(QDir(QFile::decodeName(platform.folder.path().c_str())).canonicalPath(),
              QDir(QStringLiteral(ORBA_BIN_DIR)).canonicalPath());
    EXPECT_TRUE(std::filesystem::is_regular_file(platform.dataFile("orbahelp.html")));
}

TEST(QtPlatform, EveryReseedTakesANewSeedFromTheClock)
{
    QtPlatform qt("ORBA");
    Platform& platform = qt.platform();
    const std::vector<double> first = draw(platform.rng);
    platform.reseed();
    const std::vector<double> second = draw(platform.rng);
    platform.reseed();
    const std::vector<double> third = draw(platform.rng);
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
}

} // namespace
