// The fuzzers and the corpus replay trust these checks to notice a bank or a
// quiz that does not hold together; each case breaks one thing in a sound
// state and expects the report to name it.

#include "support/BankInvariants.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "quizfile/Rng.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Loader prompts that never answer: askTimer gives no value and showFileInfo shows nothing, so a
// load runs with no one to ask.
class NoPrompts final : public LoaderPrompts {
public:
    std::optional<std::string> askTimer() override { return std::nullopt; }
    void showFileInfo(QuizState&) override {}
};

// Two chapters, a pool question, a multiple choice and a flash card.
constexpr const char* kScript =
    "[POOLA]\r\nred\r\ngreen\r\nblue\r\n[/POOLA]\r\n"
    "'Colours\r\n"
    "[PA]\r\nColour of grass?\r\ngreen\r\n\r\n"
    "Colour of the sky?\r\n*blue\r\ngrey\r\nwhite\r\n\r\n"
    "'Cards\r\n"
    "Card.\r\n[FC]\r\nback\r\n";

// Loads kScript into a freshly reset state with an Rng seeded 7. A failed load is only EXPECTed,
// so the state is still returned and later checks run on whatever was loaded.
QuizState loadedBank()
{
    QuizState state;
    state.resetForNewScript();
    quizfile::Rng rng(7);
    NoPrompts prompts;
    const LoadResult result = loadScriptText(state, kScript, "1.2.2026, 3:04:05pm", rng, prompts);
    EXPECT_EQ(result.outcome, LoadOutcome::Loaded) << result.message;
    return state;
}

// Draws a quiz of length 3 from every chapter of the loaded bank with a fresh Rng of the same
// seed. The 3 must match the length handed to brokenQuizInvariants below.
QuizState assembledQuiz()
{
    QuizState state = loadedBank();
    quizfile::Rng rng(7);
    assembleQuiz(state, allChaptersTicked(), 3, rng);
    return state;
}

// True when any line of the report contains the text as a substring. A case therefore names only
// the part it cares about, such as "(question 2)" after the rule.
bool mentions(const BrokenInvariants& broken, const std::string& text)
{
    for (const auto& line : broken)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// One case: name labels the test, breakIt damages a sound state in place, and reported is the text
// the report must contain.
struct Breakage {
    const char* name;
    std::function<void(QuizState&)> breakIt;
    const char* reported;
};

// gtest looks this up to print a parameter, so a failing case prints its name instead of the raw
// bytes of a struct holding a std::function.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

} // namespace

// The counts and kinds are asserted first so an empty report cannot come from a bank that never
// loaded. Kinds are indexed from 1 in script order: the pool question is [PA] at 1 and the flash
// card [FC] at 3.
TEST(BankInvariants, ASoundBankAndQuizReportNothing)
{
    const QuizState bank = loadedBank();
    ASSERT_EQ(bank.BankCount, 3);
    ASSERT_EQ(bank.ChapterCount, 2);
    ASSERT_EQ(bank.BankKind[1], "[PA]");
    ASSERT_EQ(bank.BankKind[3], "[FC]");
    EXPECT_EQ(brokenBankInvariants(bank), BrokenInvariants{});

    const QuizState quiz = assembledQuiz();
    EXPECT_EQ(brokenQuizInvariants(quiz, 3), BrokenInvariants{});
}

class BrokenBank : public ::testing::TestWithParam<Breakage> {};

// Each case starts from its own freshly loaded bank, so only its single breakage can be reported.
TEST_P(BrokenBank, IsReported)
{
    QuizState state = loadedBank();
    GetParam().breakIt(state);
    const BrokenInvariants broken = brokenBankInvariants(state);
    EXPECT_TRUE(mentions(broken, GetParam().reported)) << "reported:\n" << describe(broken);
}

// The last argument names each instance after its case, giving test names such as
// OneThingBroken/BrokenBank.IsReported/NoQuestions.
INSTANTIATE_TEST_SUITE_P(
    OneThingBroken, BrokenBank,
    ::testing::Values(
        Breakage{"NoQuestions", [](QuizState& s) { s.BankCount = 0; }, "bank count within 1..9999"},
        Breakage{"TooManyChapters", [](QuizState& s) { s.ChapterCount = 26; }, "chapter count within 0..25"},
        Breakage{"NegativeTimer", [](QuizState& s) { s.TimerSeconds = -1; }, "timer not negative"},
        Breakage{"ArrayTooShort", [](QuizState& s) { s.BankHelp.pop_back(); }, "bank arrays hold index 0..BankCount"},
        Breakage{"CatalogueTooShort", [](QuizState& s) { s.Catalogue.pop_back(); },
                 "one catalogue record per question"},
        Breakage{"CatalogueNumberSkips", [](QuizState& s) { s.Catalogue[9] = '3'; },
                 "catalogue numbers run 0001.. (question 2)"},
        Breakage{"LetterBeyondChapters", [](QuizState& s) { s.Catalogue[10] = 'C'; },
                 "catalogue letters follow the chapters (question 3)"},
        Breakage{"LettersGoBack", [](QuizState& s) { s.Catalogue[10] = 'A'; s.Catalogue[5] = 'B'; },
                 "catalogue letters follow the chapters (question 3)"},
        Breakage{"OrderRepeatsASlot", [](QuizState& s) { s.BankOrder[2] = "001"; },
                 "order string is a permutation of the answer slots (question 2)"},
        Breakage{"OrderBeyondItsLength", [](QuizState& s) { s.BankOrder[2] = "013"; },
                 "order string is a permutation of the answer slots (question 2)"},
        Breakage{"FlashCardWithAChoice", [](QuizState& s) { s.BankAnswers[3][0] = "choice"; },
                 "a flash card has no choices (question 3)"},
        Breakage{"AnswerOutsideTheOrder", [](QuizState& s) { s.BankAnswers[2][5] = "stray"; },
                 "every answer has a place in the order (question 2)"},
        Breakage{"PoolIndexOutOfStep", [](QuizState& s) { s.PoolIndex[0] += "0004"; },
                 "one index record per entry of pool 1"}),
    [](const auto& info) { return std::string(info.param.name); });

class BrokenQuiz : public ::testing::TestWithParam<Breakage> {};

// Same pattern on an assembled quiz, checked against the length 3 it was drawn with.
TEST_P(BrokenQuiz, IsReported)
{
    QuizState state = assembledQuiz();
    GetParam().breakIt(state);
    const BrokenInvariants broken = brokenQuizInvariants(state, 3);
    EXPECT_TRUE(mentions(broken, GetParam().reported)) << "reported:\n" << describe(broken);
}

// The expected texts imply five characters per code, a chapter letter then four digits. Offset 7
// is a digit of question 2 (offsets 5..9), offset 0 is question 1's letter, resizing to 10 keeps
// two of three codes, and DrawnTwice copies question 1's code over question 2's.
INSTANTIATE_TEST_SUITE_P(
    OneThingBroken, BrokenQuiz,
    ::testing::Values(
        Breakage{"WrongLength", [](QuizState& s) { s.QuizLength = 2; }, "quiz has the length asked for"},
        Breakage{"CodeMissing", [](QuizState& s) { s.QuizCodes.resize(10); }, "one code per quiz question"},
        Breakage{"ArraysTooShort", [](QuizState& s) { s.QuizHelp.resize(3); }, "quiz arrays hold index 1..QuizLength"},
        Breakage{"CodeNotANumber", [](QuizState& s) { s.QuizCodes[7] = 'x'; },
                 "code number is four digits (question 2)"},
        Breakage{"CodeBeyondTheBank", [](QuizState& s) { s.QuizCodes.replace(5, 5, "A0004"); },
                 "code names a bank question (question 2)"},
        Breakage{"DrawnTwice", [](QuizState& s) { s.QuizCodes.replace(5, 5, s.QuizCodes.substr(0, 5)); },
                 "no question drawn twice (question 2)"},
        Breakage{"WrongChapterLetter", [](QuizState& s) { s.QuizCodes[0] = s.QuizCodes[0] == 'A' ? 'B' : 'A'; },
                 "code carries its chapter letter (question 1)"},
        Breakage{"TextNotCopied", [](QuizState& s) { s.QuizQuestion[3] += " changed"; },
                 "quiz question copies its bank question (question 3)"}),
    [](const auto& info) { return std::string(info.param.name); });
