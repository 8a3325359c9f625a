/*
 * Remembers four paths through the platform and checks the recent-files list in the settings
 * store. It then forgets one path and checks both the message shown and the shifted list.
 */
#include "orba/setup/FileCommands.h"
#include "settings/Keys.h"
#include "settings/RecentFiles.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PreviousFileCommands, RememberAndForgetThroughTheSettingsStore)
{
    TestPlatform tp;
    for (const char* path : {"/q/d.qzf", "/q/c.qzf", "/q/b.qzf", "/q/a.qzf"})
        rememberPreviousFile(tp.platform, path);
    // The paths were remembered as d, c, b, a, and the list reads a, b, c, d: each new path goes
    // to the front.
    EXPECT_EQ(readPreviousFiles(tp.settings, keys::PreviousFiles), (PreviousFileList{"/q/a.qzf", "/q/b.qzf", "/q/c.qzf", "/q/d.qzf"}));

    tp.dialogs.expectMessage();
    forgetPreviousFile(tp.platform, "/q/b.qzf");
    EXPECT_EQ(tp.dialogs.messageTexts(),
              std::vector<std::string>{"Whoops!  Looks like that file has either been moved or renamed."});
    // The entries after b move up one place and the fourth slot is left empty. Reading it under
    // "4" gives an empty string rather than "missing".
    EXPECT_EQ(readPreviousFiles(tp.settings, keys::PreviousFiles), (PreviousFileList{"/q/a.qzf", "/q/c.qzf", "/q/d.qzf", ""}));
    EXPECT_EQ(tp.settings.get(keys::PreviousFiles, "4", "missing"), "");
}
