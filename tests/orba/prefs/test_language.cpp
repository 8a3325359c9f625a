/*
 * Checks the language table that turns an English interface text into one of six languages.
 * Language codes are parsed with exact letter case and English as the fallback. The table's key
 * lists are compared in order against lists typed here, and every key must give a non-empty text
 * in every language, with '&' access-key markers only in English. LanguageTable::text hands back
 * the English text unchanged when the table has no entry, while lookUpText reports that case as an
 * empty optional. A last check keeps the score label the same width in all languages.
 */
#include "orba/prefs/LanguageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// All six languages in a fixed order, so each loop over it covers every language, English
// included.
constexpr Language kAll[] = {Language::Eng, Language::Esp, Language::Por, Language::Fra, Language::Deu, Language::Nor};

// Every text the windows ask the shared table for, typed independently of the
// table so that a mistyped or dropped key shows up as a difference.
const std::vector<std::string> kSharedTexts = {
    "&File", "&Open", "E&xit ORBA", "&Edit", "Open &Quiz Script Editor", "&Convert", "&Convert .txt to .qzf",
    "&Revert .qzf to .txt", "&Help", "&Contents and Index", "&About the ORBA",
    "Quiz Me!", "How Many Shall We Do?", "SELECT ALL CHAPTERS", "UNSELECT ALL",
    "Choose Which Chapters You Wish to Be Quizzed On.", "Choose the Amount of Questions for this Quiz.",
    "questions available from the selected chapters.", "questions available from the selected quiz.",
    "Let's Go!", "QUIZ TITLE", "AUTHOR", "COMPILED BY", "Anonymous", "MODIFIED", "MIN. ORBA", "NOTE: ", "Timer",
    "No Timer",
    "THIS QUIZ ALLOWS", "THE USER TO SET THE TIMER.", "SET THE TIMER.", "Enter using \"Minutes:Seconds\".",
    "Submit Answer", "Next Question", "View Summary", "Flash Card Mode", "answer to yourself, hit submit answer",
    ", check the help [?] button", "Q", "out of", "       Your Score: ", "Time has expired for this quiz.",
    "This quiz recommends a Monotype font for the Question Window.\r\n\r\n"
    "Press OK to go with the suggested Monotype font\r\n"
    "or Cancel to stick with the User Defined Fonts.",
    "Files", "Open", "You must select a .qzf file.", "You must select a .txt file.", "There's no such file.",
    "There's already a .qzf file with that name.",
    "Saved ORBA Quizzes", "There is no such quiz to open.",
    "The quiz you just took will now be reset and readministered.",
};

// Captions the quiz window asks the table for, kept as a list of their own because the table
// exposes them through quizCaptionKeys rather than textTableKeys.
const std::vector<std::string> kQuizCaptions = {
    "&Save Test In Progress", "&Load Test in Progress", "Print &Test", "Print Answer &Key", "&Print Both",
    "&Send to System Tray", "&Options", "&Intro Screen", "Intro Screen &Music", "Change &Skin", "Turn Skins &Off",
    "Set &Fonts", "Auto Show &Help Comment / Flash Card Answer", "Auto Show &Pictures", "&Recycle Incorrect",
    "Picture Form &Always on Top", "So&und Responses", "&Languages", "&Download", "Check for Latest &Version at ",
    "Check User Submitted &Quizzes at ",
};

// Copies the table's string views into owned strings so a whole key list can be compared with
// operator== against the vectors above, which also makes the order of the keys count.
std::vector<std::string> asStrings(std::span<const std::string_view> keys)
{
    return {keys.begin(), keys.end()};
}

} // namespace

TEST(LanguageTable, CodesNameTheFiveLanguagesInExactCase)
{
    EXPECT_EQ(languageFromCode("Deu"), Language::Deu);
    EXPECT_EQ(languageFromCode("esp"), Language::Eng); // letter case counts
    // Any code that is not an exact match, whatever its case or length, yields English rather than
    // an error.
    EXPECT_EQ(languageFromCode("ESP"), Language::Eng);
    EXPECT_EQ(languageFromCode("Eng"), Language::Eng);
    EXPECT_EQ(languageFromCode(""), Language::Eng);
    EXPECT_EQ(languageFromCode("Deutsch"), Language::Eng);
    // Round trip: each language's own code must parse back to the same language, which keeps codes
    // and parser in step.
    for (Language l : kAll)
        EXPECT_EQ(languageFromCode(languageCode(l)), l);
}

TEST(LanguageTable, EveryEntryHasAllSixLanguages)
{
    EXPECT_EQ(asStrings(textTableKeys()), kSharedTexts);
    EXPECT_EQ(asStrings(quizCaptionKeys()), kQuizCaptions);

    // Exactly one text belongs to this program alone, beyond the shared texts and the quiz-window
    // captions.
    EXPECT_EQ(asStrings(ownTextKeys()), std::vector<std::string>{"Resume the quiz you were taking?"});

    // The full key list is the three lists joined, so the loop below reaches every entry the table
    // exposes.
    std::vector<std::string> keys = kSharedTexts;
    keys.insert(keys.end(), kQuizCaptions.begin(), kQuizCaptions.end());
    keys.push_back("Resume the quiz you were taking?");
    for (const std::string& key : keys) {
        for (Language l : kAll) {
            // Labels any failure with its key and code; the ASSERTs below return from the test at
            // the first missing or empty text.
            SCOPED_TRACE(key + " / " + std::string(languageCode(l)));
            const auto text = lookUpText(key, l);
            ASSERT_TRUE(text.has_value());
            ASSERT_FALSE(text->empty());
            // Access keys are an English-only affair.
            if (l != Language::Eng) {
                EXPECT_EQ(text->find('&'), std::string_view::npos);
            }
        }
    }
}

TEST(LanguageTable, LooksUpByEnglishAndFallsBackForUnknownTexts)
{
    struct Case {
        Language language;
        const char* english;
        std::string expected;
    };
    // Each case builds a fresh LanguageTable for its language and asks it for the English text.
    // English maps to itself, other languages drop the access-key markers, and texts absent from
    // the table come back unchanged. The Spanish literal is split after its hex escape because the
    // following 'e' is a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {Language::Eng, "&File", "&File"},
        {Language::Esp, "&File", "Fichero"},
        {Language::Deu, "&File", "Datei"},
        {Language::Nor, "Files", "Filer"},
        {Language::Esp, "Submit Answer", "Env\xED" "elo"},
        {Language::Fra, "Submit Answer", "Envoyez-Le"},
        {Language::Esp, "Q", "P"},
        {Language::Esp, "out of", "de"},
        {Language::Deu, "Q", "F"},
        {Language::Por, "out of", "de"},
        // The quiz window's own captions come from the same lookup.
        {Language::Nor, "&Languages", "Spr\xE5k"},
        {Language::Deu, "&Send to System Tray", "Senden Sie zum Beh\xE4lter"},
        // Texts that stay English in every language.
        {Language::Deu, "None of the questions answered incorrectly can be found in this quiz.",
         "None of the questions answered incorrectly can be found in this quiz."},
        // This program's own question about a quiz left unfinished.
        {Language::Deu, "Resume the quiz you were taking?", "Das begonnene Quiz fortsetzen?"},
        {Language::Fra, "Show &Tips at Startup", "Show &Tips at Startup"},
    };
    // Unlisted texts, like the tips caption, pass through as they are instead of failing, so they
    // still appear in English.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(LanguageTable(c.language).text(c.english), c.expected);
    }
    // The raw lookup matches keys exactly, so a lower-case '&file' finds nothing and gives an
    // empty optional rather than a fallback.
    EXPECT_FALSE(lookUpText("&file", Language::Eng).has_value());
}

TEST(LanguageTable, ScoreLabelsLineUpInEveryLanguage)
{
    for (Language l : kAll) {
        const std::string label = LanguageTable(l).text("       Your Score: ");
        // The English label is seven spaces plus "Your Score: ", 7 + 12 = 19 characters. Every
        // translation must be padded to the same width and end in ": " so the score that follows
        // lines up.
        EXPECT_EQ(label.size(), 19u) << languageCode(l);
        EXPECT_EQ(label.substr(label.size() - 2), ": ") << languageCode(l);
    }
}
