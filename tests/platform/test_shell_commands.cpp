/*
 * Tests the help and web-page commands through a TestPlatform whose shell can be made to fail and
 * whose dialogs record messages. A missing help file or a failing shell each produce one message
 * naming the cause. Help addresses become file addresses that carry the section as an escaped
 * fragment.
 */
#include "platform/ShellCommands.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ShellCommands, HelpAndDownloadSayWhyNothingOpened)
{
    struct Case {
        const char* name;
        bool helpFile;
        bool shellWorks;
        const char* helpMessage;    // start of the message, or "" for none
        const char* webMessage;
    };
    // With no browser the help file exists but still cannot be opened, so both commands report;
    // the help message is checked only by its start because it goes on to name the folder.
    const Case cases[] = {
        {"all there", true, true, "", ""},
        {"no help file", false, true, "The help file orbahelp.html is missing from the program folder ", ""},
        {"no browser", true, false, "The help file ", "No web browser could be started to show https://orba.example.org/dloads/list.html."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform tp;
        // Points the program folder at the test's own temporary folder, so each case decides
        // whether the help file exists.
        ScopedProgramFolder folder(tp.folder, tp.dir());
        if (c.helpFile)
            std::ofstream(tp.dir() + "/orbahelp.html") << "<html></html>";
        tp.shell.succeed = c.shellWorks;
        // One expected message per non-empty text, e.g. 2 for the no-browser case; each is
        // announced to the dialog recorder before the calls are made.
        const int expected = (*c.helpMessage ? 1 : 0) + (*c.webMessage ? 1 : 0);
        for (int i = 0; i < expected; ++i)
            tp.dialogs.expectMessage();

        showHelpContents(tp.platform);
        showWebPage(tp.platform, "https://orba.example.org/dloads/list.html");

        const auto texts = tp.dialogs.messageTexts();
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(expected));
        std::size_t next = 0;
        if (*c.helpMessage) {
            // rfind at position 0 succeeds only if the text begins with the expected prefix.
            EXPECT_EQ(texts[next].rfind(c.helpMessage, 0), 0u) << texts[next];
            ++next;
        }
        if (*c.webMessage) {
            EXPECT_EQ(texts[next], c.webMessage);
        }
        // The help file is handed to the shell only when it exists.
        EXPECT_EQ(tp.shell.opened().size(), c.helpFile ? 2u : 1u);
    }
}

TEST(ShellCommands, HelpAddressCarriesTheSectionAsAFragmentOfAFileAddress)
{
    struct Case {
        const char* path;
        const char* section;
        const char* address;
    };
    // Without a section the plain path is returned unchanged; with one, the path becomes a file
    // address with the section after '#'.
    const Case cases[] = {
        {"/opt/orba/orbahelp.html", "", "/opt/orba/orbahelp.html"},
        {"/opt/orba/orbahelp.html", "editor", "file:///opt/orba/orbahelp.html#editor"},
        // A space or '#' in the folder is escaped, so the fragment is the section alone.
        {"/home/a b/#2/orbahelp.html", "review-and-retake", "file:///home/a%20b/%232/orbahelp.html#review-and-retake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(helpAddress(c.path, c.section), c.address);
    }

    TestPlatform tp;
    ScopedProgramFolder folder(tp.folder, tp.dir());
    std::ofstream(tp.dir() + "/orbahelp.html") << "<html></html>";
    showHelpContents(tp.platform, "keys");
    ASSERT_EQ(tp.shell.opened().size(), 1u);
    // tp.dir() is joined in as it stands, so this expects the temporary folder to need no
    // escaping.
    EXPECT_EQ(tp.shell.opened()[0], "file://" + tp.dir() + "/orbahelp.html#keys");
}
