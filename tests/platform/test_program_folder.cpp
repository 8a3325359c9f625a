/*
 * Tests that ProgramFolder defaults to the running executable's folder and maps data-file names
 * into it whatever their separators, and that ScopedProgramFolder changes the folder a
 * TestPlatform's platform sees only for its own scope, nesting and restoring in order.
 */
#include "platform/ProgramFolder.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    // Tests are built into the same folder as the programs and their data.
    EXPECT_EQ(QDir(QFile::decodeName(ProgramFolder().path().c_str())).canonicalPath(),
              QDir(QStringLiteral(ORBA_BIN_DIR)).canonicalPath());
}

TEST(ProgramFolder, DataFilesAreNamedInsideIt)
{
    // The root's trailing slash is dropped when names are joined, so each expected path has a
    // single slash.
    const ProgramFolder folder("/opt/orba/");
    struct Case {
        const char* name;
        const char* path;
    };
    // Leading separators of either kind are stripped and backslashes become slashes, so
    // "~Sounds\C01.mp3" lands in a subfolder.
    const Case cases[] = {
        {"tips.txt", "/opt/orba/tips.txt"},
        {"\\QTips.txt", "/opt/orba/QTips.txt"},
        {"/orbahelp.html", "/opt/orba/orbahelp.html"},
        {"~Sounds\\C01.mp3", "/opt/orba/~Sounds/C01.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folder.file(c.name), c.path) << c.name;
}

TEST(ProgramFolder, ATestsFolderLastsForItsScopeAndReachesTheWindowsThroughThePlatform)
{
    TestPlatform tp;
    const std::string real = tp.platform.folder.path();
    EXPECT_EQ(real, ProgramFolder().path());
    {
        ScopedProgramFolder outer(tp.folder, "/a");
        {
            // "/b/" is stored as "/b": the trailing slash is trimmed.
            ScopedProgramFolder inner(tp.folder, "/b/");
            EXPECT_EQ(tp.platform.folder.path(), "/b");
            EXPECT_EQ(tp.platform.dataFile("tips.txt"), "/b/tips.txt");
        }
        EXPECT_EQ(tp.platform.folder.path(), "/a");
    }
    EXPECT_EQ(tp.platform.folder.path(), real);
    // Another platform, another folder: nothing is shared between tests.
    TestPlatform other;
    // Overriding tp's folder after other was made leaves other unchanged, so each TestPlatform
    // holds its own folder.
    ScopedProgramFolder mine(tp.folder, "/c");
    EXPECT_EQ(other.platform.folder.path(), real);
}

} // namespace
