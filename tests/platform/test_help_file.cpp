// The user guide beside the programs: every link inside it leads somewhere,
// the sections the Help menus open exist, and it stands alone (no scripts,
// no files or pages it needs to load).

#include "platform/ShellCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Reads the guide from the source tree's data folder in binary mode, so bytes come back as stored;
// if the file cannot be opened the result is empty, which the test then rejects.
std::string guideText()
{
    std::ifstream in(std::string(ORBA_SOURCE_DIR) + "/data/" + kHelpFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts each id attribute value; the pattern needs whitespace before "id", so attributes such as
// data-id are not counted. Keeping counts rather than a set lets the test find an id given twice.
std::map<std::string, int> idCounts(const std::string& html)
{
    std::map<std::string, int> ids;
    const std::regex id(R"re(\sid="([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
        ++ids[(*it)[1].str()];
    return ids;
}

} // namespace

TEST(HelpFile, EveryLinkAndEverySectionTheProgramsOpenHasItsTarget)
{
    const std::string html = guideText();
    ASSERT_FALSE(html.empty()) << "the guide could not be read";
    const std::map<std::string, int> ids = idCounts(html);

    // Every id must occur exactly once, so each link names a single target.
    for (const auto& [id, count] : ids)
        EXPECT_EQ(count, 1) << "id \"" << id << "\" is given more than once";

    // Matches href values in any tag; an empty value stops the test at the assertion below.
    const std::regex link(R"re(href="([^"]*)")re");
    int internal = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1].str();
        ASSERT_FALSE(target.empty());
        // Every link must start with '#'; a bare "#" passes this check but is neither counted nor
        // looked up, because the branch below needs more than one character.
        EXPECT_EQ(target[0], '#') << "a link that leaves the guide: " << target;
        if (target.size() > 1 && target[0] == '#') {
            ++internal;
            EXPECT_TRUE(ids.count(target.substr(1))) << "a link to a missing section: " << target;
        }
    }
    // More than twenty internal links are required, as a table of contents with one link per
    // section gives.
    EXPECT_GT(internal, 20) << "the table of contents links its sections";

    // The sections the windows' Help menus and other parts of the programs point to.
    for (const char* section : {help_section::TakingAQuiz, help_section::ChoosingChapters, help_section::ReviewAndRetake,
                                help_section::Editor, "question-kinds", "keys", "saved-tests", "printing", "options",
                                "languages", "writing-quizzes", "script-format", "pools", "chapters", "pictures",
                                "header-lines", "limits", "editor-commands", "command-line", "updating", "encryption",
                                "accessibility"})
        EXPECT_TRUE(ids.count(section)) << "no section with id \"" << section << "\"";

    // These are plain substring searches, so the same words written in the guide's prose would
    // also fail them.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find(" src="), std::string::npos) << "the guide loads no pictures or other files";
    EXPECT_EQ(html.find("@import"), std::string::npos);
}
