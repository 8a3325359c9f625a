#include "skrib/text/commands/FileInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skrib;

TEST(FileInfo, TemplateGoesInFrontUnlessTheFirstTwoLinesHoldAHeader)
{
    const std::string tmpl = "TITL: \r\nCOMP: \r\nMVER: \r\nNOTE: \r\nTIME: \r\n";
    struct Case {
        const char* name;
        std::string text;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"empty text", "", true},
        {"plain script", "Q\r\n*a\r\nb\r\n", true},
        {"single line without a break", "Q", true},
        {"header only on line 2", "Q\r\na\r\nTITL: x", true},
        {"title text then a title line", "My quiz\r\nTITL: x\r\n", false},
        {"lower-case header on line 0", "time: 5\r\nQ", false},
        {"header on line 1 of two lines", "x\r\nnote: n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileInfoResult r = AddFileInfo(c.text);
        EXPECT_EQ(r.changed, c.changed);
        EXPECT_EQ(r.text, c.changed ? tmpl + c.text : c.text);
        // Caret 6 falls just after "TITL: ", which is 6 characters, even when the text is left
        // unchanged.
        EXPECT_EQ(r.caret, 6u);
        const CommandResult applied = addFileInfoText(CommandInput{c.text});
        ASSERT_TRUE(applied.script.has_value());
        EXPECT_EQ(*applied.script, r.text) << "the command line gives the same text";
        EXPECT_EQ(applied.caret, std::optional<std::size_t>(6));
    }
}
