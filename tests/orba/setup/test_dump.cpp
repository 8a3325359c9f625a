/*
 * Loads a small script through the loader fixture and checks the JSON that scriptDumpJson makes of
 * the resulting state. The top-level keys must appear in a fixed order, and text must be converted
 * to UTF-8 and escaped for JSON.
 */
#include "orba/LoaderFixture.h"

#include "orba/setup/ScriptDump.h"

#include <gtest/gtest.h>

TEST(ScriptDump, KeysInOrderAndTextAsUtf8)
{
    // The title has a lone byte E9 and quotes, there is a one-line pool, and the question contains
    // a backslash; each of these must be converted or escaped in the output.
    auto l = load(script({"TITL: Caf\xE9 \"quiz\"", "[POOLA]", "p", "[/POOLA]", "'One", "Q\\1", "*a", "b", ""}));
    l.state.QuizName = "demo";
    const std::string json = scriptDumpJson(l.state);
    const char* keys[] = {"\"name\"", "\"title\"", "\"author\"", "\"compiler\"", "\"modified\"", "\"minVersion\"",
                          "\"note\"", "\"timerSeconds\"", "\"mono\"", "\"sequential\"", "\"recycle\"",
                          "\"feedbackMode\"", "\"chapters\"", "\"pools\"", "\"catalogue\"", "\"questions\""};
    // Each key is searched for from where the previous one was found, so any key out of order
    // makes the search miss and fails the assertion.
    std::size_t at = 0;
    for (const char* k : keys) {
        const std::size_t found = json.find(k, at);
        ASSERT_NE(found, std::string::npos) << k;
        at = found;
    }
    // The byte E9 becomes the UTF-8 pair C3 A9, and each quote gains a backslash.
    EXPECT_NE(json.find("\"title\": \"Caf\xC3\xA9 \\\"quiz\\\"\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"chapters\": [\"One\"]"), std::string::npos);
    EXPECT_NE(json.find("\"pools\": [[\"p\"]]"), std::string::npos);
    // The backslash in Q\1 comes out doubled.
    EXPECT_NE(json.find("\"question\": \"Q\\\\1\""), std::string::npos);
    // The two given answers come out padded to eight entries with empty strings.
    EXPECT_NE(json.find("\"answers\": [\"*a\", \"b\", \"\", \"\", \"\", \"\", \"\", \"\"]"), std::string::npos);
    EXPECT_NE(json.find("\"timerSeconds\": 0"), std::string::npos);
}
