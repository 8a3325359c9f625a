/*
 * Checks savedtest::read and savedtest::write on the saved-test format, whose CRLF lines hold a
 * bar-separated header, 26 chapter names, three per-chapter tallies, three lines per reached
 * question for the answer given, eleven lines per question starting from an empty question 0, and
 * one line per incorrect entry. Fixtures are built as vectors of lines and joined with crlf. read
 * fills a QuizState and returns the submit button's caption and tag, or an error; write turns
 * state and button back into bytes. Tests cover byte-exact round trips, escaping of values the
 * layout cannot hold, and corrupt files that must leave the state untouched.
 */
#include "orba/setup/SavedTest.h"

#include "orba/state/QuizState.h"
#include "support/FuzzHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Ends every line with CRLF, the last line included, as the files are written.
std::string crlf(const Lines& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// Splits on CRLF. A final piece with no CRLF is taken whole because end is npos and substr takes
// the rest. The final terminator yields no empty trailing line, so linesOf(crlf(x)) gives back x
// whenever no element of x holds CRLF.
Lines linesOf(const std::string& file)
{
    Lines lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        lines.push_back(file.substr(start, end - start));
        start = end == std::string::npos ? file.size() : end + 2;
    }
    return lines;
}

// The number of bars plus one: "a|b" has two fields, and a line with no bar has one.
int fieldCount(const std::string& line) { return 1 + static_cast<int>(std::count(line.begin(), line.end(), '|')); }

// 26 fields, the given ones first.
std::string twentySix(const Lines& first)
{
    std::string line;
    // Fields past the given ones are empty, so twentySix({}) is just 25 bars.
    for (std::size_t i = 0; i < 26; ++i)
        line += (i ? "|" : "") + (i < first.size() ? first[i] : std::string());
    return line;
}

// A per-chapter tally line: the given counts, then zeros.
std::string tally(const std::vector<int>& first)
{
    // Fields past the given counts read "0".
    Lines fields(26, "0");
    for (std::size_t i = 0; i < first.size(); ++i)
        fields[i] = std::to_string(first[i]);
    return twentySix(fields);
}

void addGroup(Lines& l, const Lines& group)
{
    // Question, kind, eight choices, help.
    Lines g = group;
    // Pads a short group with empty lines, so every question takes up exactly eleven lines.
    g.resize(11);
    l.insert(l.end(), g.begin(), g.end());
}

// As the first writer left it: ten questions, question 4 on screen and not
// yet answered, one wrong answer (question 1), 75 seconds left.
Lines tenQuestionFile()
{
    // Header fields in order: name, picture folder, shown, reached, correct, incorrect, answered,
    // quiz length, chapter count, timer seconds, three True/False flags, review position, window
    // mode, fifty characters of question codes, then the submit caption and tag. After it come the
    // chapter names, the correct, asked and flash-card tallies, and one triple per reached
    // question: typed text, eight ticks and eight slots.
    Lines l = {
        "Earth Science|/home/ann/quizzes/Earth Science/|4|4|2|1|3|10|2|75|False|False|False|0|Chapters|"
        "A0003A0007B0001B0010A0002A0005B0008A0004B0009A0006|Submit Answer|0",
        twentySix({"", "Rocks", "Weather"}),
        tally({0, 1, 1}),
        tally({0, 2, 1}),
        tally({}),
        "", "01010000", "00000000",
        "basalt", "00000000", "00000000",
        "", "00000000", "21430000",
        "Evaporation, condensation", "00000000", "00000000",
    };
    // Question 0's group is all empty. Questions 1 to 4 match the answer triples above, and
    // questions 5 to 10 are plain two-choice questions.
    addGroup(l, {});
    addGroup(l, {"Which of these are igneous rocks?", "", "Limestone", "*Basalt", "Shale", "*Granite", "", "", "",
                 "", "?Igneous rocks cool from magma."});
    addGroup(l, {"Fine-grained volcanic rock:[CR]name it.", "[BL]", "*basalt"});
    addGroup(l, {"Put the layers in order, top first.", "[DD]", "1Topsoil", "0Humus", "3Bedrock", "2Subsoil"});
    addGroup(l, {"Describe the water cycle.", "[ES]", "Evaporation", "Condensation", "Precipitation"});
    for (int q = 5; q <= 10; ++q)
        addGroup(l, {"Question " + std::to_string(q), "", "*Right " + std::to_string(q), "Wrong & && wrong"});
    // The one incorrect entry, question 1, written between spaces.
    l.push_back(" 1 ");
    return l;
}

// Three questions answered, two of them wrong, under review of the wrong
// ones at the second entry of the list.
Lines reviewFile()
{
    // In the review case all three flags are True, the review position is 2 and the window mode is
    // Summary; incorrect entries 1 and 3 follow the groups.
    Lines l = {
        "Capitals|/q/Capitals/|3|3|1|2|3|3|0|0|True|True|True|2|Summary|@0002@0001@0003|Next Question|2",
        twentySix({}),
        tally({1}),
        tally({3}),
        tally({}),
        "", "10000000", "00000000",
        "", "01000000", "00000000",
        "", "00100000", "00000000",
    };
    addGroup(l, {});
    addGroup(l, {"France?", "", "Lyon", "*Paris"});
    addGroup(l, {"Peru?", "", "*Lima", "Cusco"});
    addGroup(l, {"Chad?", "[MC]", "Abuja", "*N'Djamena", "Niamey"});
    l.push_back(" 1 ");
    l.push_back(" 3 ");
    return l;
}

// Texts that look like escapes or hold odd bytes, in a file that has no
// escapes: they are read as they stand.
Lines literalTextFile()
{
    // There is no <ESCAPED> field after the tag, so every %-sequence, backslash and the byte E9
    // must be read as it stands.
    Lines l = {"100% sure%7C|/q/100%/|1|1|1|0|1|1|0|0|False|False|False|0|Chapters|@0001|Submit Answer|0",
               twentySix({"%0D%0A", "Caf\xE9 && bar"}),
               tally({1}),
               tally({1}),
               tally({}),
               "50%25 of  \\n", "00000000", "00000000"};
    addGroup(l, {});
    addGroup(l, {"Half of 100%?  ", "[BL]", "*50%", "", "", "", "", "", "", "", "?%41 is not A"});
    return l;
}

QuizState quizInProgressElsewhere()
{
    // A different quiz with its own answers, timer and NoFeedback mode. Starting read from it
    // shows which fields the file really replaces and, for a corrupt file, that nothing changed.
    QuizState s;
    s.resetForNewScript();
    s.QuizName = "another quiz";
    s.QuizLength = 2;
    s.QuizCodes = "A0001A0002";
    s.QuizQuestion = {"", "one", "two"};
    s.QuizKind = {"", "", ""};
    s.QuizChoices.assign(3, AnswerSlots{"*x", "y"});
    s.QuizHelp.assign(3, "");
    s.createAnswerArrays(2);
    s.TypedAnswer[1] = "kept";
    s.ReachedNumber = 2;
    s.ShownNumber = 1;
    s.AnsweredCount = 1;
    s.CorrectCount = 1;
    s.ScorePercent = "100%";
    s.TimerSeconds = 300;
    s.FeedbackMode = modes::Feedback::NoFeedback;
    return s;
}


} // namespace

TEST(SavedTest, FirstWritersFileOfTenQuestionsReadsAndWritesBackByteForByte)
{
    const Lines fixture = tenQuestionFile();
    // Four answer triples because four questions were reached, eleven groups for questions 0 to
    // 10, and one incorrect line.
    ASSERT_EQ(fixture.size(), 139u) << "5 + 4 x 3 + 11 x 11 + 1 lines";
    const std::string bytes = crlf(fixture);

    QuizState s = quizInProgressElsewhere();
    const auto submit = savedtest::read(bytes, s);
    ASSERT_TRUE(submit.ok()) << submit.error();
    EXPECT_EQ(submit.value().caption, "Submit Answer");
    EXPECT_EQ(submit.value().tag, 0);
    EXPECT_EQ(s.QuizName, "Earth Science");
    EXPECT_EQ(s.PictureFolder, "/home/ann/quizzes/Earth Science/");
    EXPECT_EQ(s.ShownNumber, 4);
    EXPECT_EQ(s.ReachedNumber, 4);
    EXPECT_EQ(s.QuizLength, 10);
    EXPECT_EQ(s.ChapterCount, 2);
    EXPECT_EQ(s.TimerSeconds, 75);
    EXPECT_EQ(s.AnsweredCount, 3);
    EXPECT_EQ(s.CorrectCount, 2);
    EXPECT_EQ(s.IncorrectCount, 1);
    // Worked from correct over answered: 2 / 3 = 66.7%, shown as 67%.
    EXPECT_EQ(s.ScorePercent, "67%");
    EXPECT_EQ(s.WindowMode, modes::Window::Chapters);
    // Not in the file: an older file is a quiz with feedback.
    EXPECT_EQ(s.FeedbackMode, modes::Feedback::Shown);
    EXPECT_EQ(s.ChapterNames[2], "Weather");
    EXPECT_EQ(s.ChapterAsked[1], 2);
    EXPECT_EQ(s.ChapterCorrect[2], 1);
    EXPECT_EQ(s.QuizCodes.substr(45), "A0006");
    EXPECT_EQ(s.ChoiceChecked[1], (std::array<bool, 8>{false, true, false, true, false, false, false, false}));
    EXPECT_EQ(s.TypedAnswer[2], "basalt");
    EXPECT_EQ(s.DropSlot[3], (std::array<std::uint8_t, 9>{0, 2, 1, 4, 3, 0, 0, 0, 0}));
    EXPECT_EQ(s.TypedAnswer[4], "Evaporation, condensation");
    EXPECT_EQ(s.QuizKind[3], "[DD]");
    EXPECT_EQ(s.QuizChoices[3][3], "2Subsoil");
    EXPECT_EQ(s.QuizHelp[1], "?Igneous rocks cool from magma.");
    EXPECT_EQ(s.QuizChoices[10][1], "Wrong & && wrong");
    // A leading 0 comes before the entries read from the " 1 " line, so positions count from 1.
    EXPECT_EQ(s.IncorrectList, (std::vector<int>{0, 1}));
    // The answer arrays cover the whole quiz, answered or not.
    EXPECT_EQ(s.TypedAnswer.size(), 11u);
    EXPECT_EQ(s.DropSlot.size(), 11u);
    EXPECT_EQ(s.QuizQuestion.size(), 11u);

    // Writing back the state just read must give the same bytes.
    EXPECT_EQ(savedtest::write(s, submit.value()), bytes);
}

// Two more hand-built files: each must be read, pass its own checks and write back unchanged.
TEST(SavedTest, OtherFirstWriterFilesWriteBackByteForByte)
{
    struct Case {
        const char* name;
        Lines file;
        std::function<void(const QuizState&)> check;
    };
    const Case cases[] = {
        {"review of the incorrect answers", reviewFile(),
         [](const QuizState& s) {
             EXPECT_TRUE(s.ReviewingIncorrect);
             EXPECT_EQ(s.ReviewPosition, 2);
             EXPECT_EQ(s.IncorrectList, (std::vector<int>{0, 1, 3}));
             EXPECT_EQ(s.ShownNumber, 3);
             EXPECT_TRUE(s.MonoFont);
             EXPECT_TRUE(s.RecycleIncorrect);
             EXPECT_EQ(s.WindowMode, modes::Window::Summary);
         }},
        {"texts that only look like escapes", literalTextFile(),
         [](const QuizState& s) {
             EXPECT_EQ(s.QuizName, "100% sure%7C");
             EXPECT_EQ(s.ChapterNames[0], "%0D%0A");
             EXPECT_EQ(s.ChapterNames[1], "Caf\xE9 && bar");
             EXPECT_EQ(s.TypedAnswer[1], "50%25 of  \\n");
             EXPECT_EQ(s.QuizQuestion[1], "Half of 100%?  ");
             EXPECT_EQ(s.QuizHelp[1], "?%41 is not A");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = crlf(c.file);
        QuizState s = quizInProgressElsewhere();
        const auto submit = savedtest::read(bytes, s);
        ASSERT_TRUE(submit.ok()) << submit.error();
        c.check(s);
        EXPECT_EQ(savedtest::write(s, submit.value()), bytes);
    }
}

namespace {

// One question of every kind, each with an answer half given, and the
// quiz grown past its bank by a recycled question.
QuizState everyKindInProgress()
{
    const Lines kinds = {"", "[BL]", "[bL]", "[DD]", "[SO]", "[MC]", "[ES]", "[eS]", "[FC]", "[PA]"};
    QuizState s;
    s.resetForNewScript();
    s.BankCount = 8;
    s.QuizLength = static_cast<int>(kinds.size());
    // Answer arrays are sized for the larger of bank and length, 10 here, because the ten-question
    // quiz has outgrown the eight-question bank.
    s.createAnswerArrays(s.BankCount > s.QuizLength ? s.BankCount : s.QuizLength);
    s.QuizQuestion.assign(kinds.size() + 1, {});
    s.QuizKind.assign(kinds.size() + 1, {});
    s.QuizChoices.assign(kinds.size() + 1, {});
    s.QuizHelp.assign(kinds.size() + 1, {});
    for (std::size_t q = 1; q <= kinds.size(); ++q) {
        s.QuizKind[q] = kinds[q - 1];
        s.QuizQuestion[q] = "Question " + std::to_string(q) + " [CR]on two lines";
        s.QuizChoices[q] = {"*right " + std::to_string(q), "wrong", "R&&D"};
        s.QuizHelp[q] = q % 2 ? "?because" : "";
        s.QuizCodes += std::string(1, static_cast<char>('A' + q % 3)) + "000" + std::to_string(q % 10);
    }
    // Question 4 is [DD], and the writer keeps the digit prefixes of its choices.
    s.QuizChoices[4] = {"2Third", "0First", "1Second"};
    s.ReachedNumber = 9;
    s.ShownNumber = 7;
    s.ChoiceChecked[1] = {false, true, false, true, false, false, false, false};
    s.TypedAnswer[2] = "partial";
    s.TypedAnswer[3] = "Case Kept ";
    // Slot 12 has no single-digit form, so it is written as the character '0' + 12.
    s.DropSlot[4] = {0, 2, 12, 1, 0, 0, 0, 0, 0};
    s.ChoiceChecked[5] = {true, false, false, false, false, false, false, true};
    s.ChoiceChecked[6] = {false, false, true, false, false, false, false, false};
    // A typed answer with CRLF inside makes write add the escape field.
    s.TypedAnswer[7] = "First line\r\nSecond line\r\n";
    s.TypedAnswer[8] = "exact";
    s.ChoiceChecked[9] = {false, false, false, false, true, false, false, false};
    s.AnsweredCount = 7;
    s.CorrectCount = 5;
    s.IncorrectCount = 2;
    // A leading 0, then questions 2 and 5, matching IncorrectCount 2.
    s.IncorrectList = {0, 2, 5};
    s.ChapterCount = 3;
    s.ChapterNames = {"", "Alpha", "Beta && Gamma", "Delta"};
    s.ChapterAsked = {0, 2, 3, 2};
    s.ChapterCorrect = {0, 1, 3, 1};
    s.ChapterFlashCards = {0, 0, 1, 0};
    s.TimerSeconds = 75;
    s.MonoFont = true;
    s.RecycleIncorrect = true;
    s.WindowMode = modes::Window::Chapters;
    s.QuizName = "Every kind";
    s.PictureFolder = "/quizzes/Every kind/";
    return s;
}

} // namespace

TEST(SavedTest, EveryKindWithPartialAnswersSurvivesWriteAndRead)
{
    const QuizState saved = everyKindInProgress();
    const savedtest::SubmitButton button{"Submit Answer", 0};
    const std::string file = savedtest::write(saved, button);

    QuizState loaded = quizInProgressElsewhere();
    const auto submit = savedtest::read(file, loaded);
    ASSERT_TRUE(submit.ok()) << submit.error();
    // An empty list from savedTestDifferences means the round trip kept every field that function
    // compares.
    EXPECT_EQ(savedTestDifferences(saved, loaded), std::vector<std::string>{});
    EXPECT_EQ(submit.value().caption, "Submit Answer");
    EXPECT_EQ(submit.value().tag, 0);
    // Worked from 5 correct out of 7 answered: 71.4% rounds to 71%, replacing the 100% of the
    // starting quiz.
    EXPECT_EQ(loaded.ScorePercent, "71%");
    // Question 10 was never reached: it comes back unanswered.
    EXPECT_EQ(loaded.DropSlot.size(), 11u);
    EXPECT_EQ(loaded.TypedAnswer[10], "");
}

TEST(SavedTest, WriterLaysTheLinesOutInTheFirstWritersOrder)
{
    QuizState s = everyKindInProgress();
    s.TypedAnswer[7] = "one line"; // nothing to escape
    s.DropSlot[4] = {0, 2, 3, 1, 0, 0, 0, 0, 0};
    const Lines lines = linesOf(savedtest::write(s, {"&Next Question", 1}));

    // Nine reached questions give nine triples, ten questions plus question 0 give eleven groups,
    // and two incorrect entries give two lines.
    ASSERT_EQ(lines.size(), 5u + 9 * 3 + 11 * 11 + 2);
    EXPECT_EQ(lines[0], "Every kind|/quizzes/Every kind/|7|9|5|2|7|10|3|75|True|True|False|0|Chapters|"
                        "B0001C0002A0003B0004C0005A0006B0007C0008A0009B0000|&Next Question|1");
    EXPECT_EQ(lines[1], twentySix({"", "Alpha", "Beta && Gamma", "Delta"}));
    EXPECT_EQ(lines[2], tally({0, 1, 3, 1}));
    EXPECT_EQ(lines[3], tally({0, 2, 3, 2}));
    EXPECT_EQ(lines[4], tally({0, 0, 1}));
    // Question 1: choices B and D ticked.
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "01010000");
    EXPECT_EQ(lines[7], "00000000");
    EXPECT_EQ(lines[8], "partial");
    // Question 4's slot line sits at 5 + 3 x 3 + 2 and holds slots 2, 3, 1, then zeros.
    EXPECT_EQ(lines[5 + 3 * 3 + 2], "23100000");
    // Question 0's group is empty; question 4's choices keep their digits.
    const std::size_t quiz = 5 + 9 * 3;
    EXPECT_EQ(Lines(lines.begin() + quiz, lines.begin() + quiz + 11), Lines(11));
    EXPECT_EQ(lines[quiz + 4 * 11 + 1], "[DD]");
    EXPECT_EQ(lines[quiz + 4 * 11 + 2], "2Third");
    EXPECT_EQ(lines[quiz + 1 * 11 + 10], "?because");
    // The incorrect list, each number between spaces.
    EXPECT_EQ(lines[lines.size() - 2], " 2 ");
    EXPECT_EQ(lines.back(), " 5 ");
}

// Values the plain line layout cannot hold. Each must read back exactly, and
// an earlier reader must still find every line where it expects it.
TEST(SavedTest, ValuesTheLineLayoutCannotHoldReadBackExactly)
{
    struct Case {
        const char* name;
        std::function<void(QuizState&, savedtest::SubmitButton&)> change;
        bool escaped;            // the file carries the escape field
        std::size_t line;        // a line of the file to look at
        std::string expected;    // ... and what it must hold
    };
    // Index of the first answer triple, and of question 0's group after the nine triples.
    const std::size_t answers = 5;
    const std::size_t quiz = 5 + 9 * 3;
    // Line indexes used below: answers + 6 x 3 is question 7's typed answer, quiz + 2 x 11 is
    // question 2's text, and answers + 3 x 3 + 2 is question 4's slot line.
    const Case cases[] = {
        {"an essay answer over several lines",
         [](QuizState& s, auto&) { s.TypedAnswer[7] = "First line\r\nSecond line\r\n"; }, true,
         answers + 6 * 3, "First line%0D%0ASecond line%0D%0A"},
        {"a lone line feed and carriage return in a question",
         [](QuizState& s, auto&) { s.QuizQuestion[2] = "a\nb\rc"; }, true, quiz + 2 * 11, "a%0Ab%0Dc"},
        {"a percent sign beside an escape",
         [](QuizState& s, auto&) {
             // A literal % becomes %25 so it cannot be taken for an escape: "50%\r\n%0A" is
             // written as 50%25, then %0D%0A, then %250A.
             s.TypedAnswer[7] = "50%\r\n%0A";
             s.QuizHelp[3] = "100%";
         },
         true, answers + 6 * 3, "50%25%0D%0A%250A"},
        {"a quiz name with a bar", [](QuizState& s, auto&) { s.QuizName = "Rocks | Minerals"; }, true, 0,
         "Rocks %7C Minerals|/quizzes/Every kind/|7|9|5|2|7|10|3|75|True|True|False|0|Chapters|"
         "B0001C0002A0003B0004C0005A0006B0007C0008A0009B0000|Submit Answer|0|<ESCAPED>"},
        {"a chapter name with a bar", [](QuizState& s, auto&) { s.ChapterNames[2] = "Beta|Gamma"; }, true, 1,
         twentySix({"", "Alpha", "Beta%7CGamma", "Delta"})},
        {"a caption with a bar", [](QuizState&, auto& b) { b.caption = "Next|Question"; }, true, 0, ""},
        {"a bar in a question is plain text",
         [](QuizState& s, auto&) { s.QuizQuestion[2] = "x | y"; }, false, quiz + 2 * 11, "x | y"},
        {"drag items in their home boxes",
         [](QuizState& s, auto&) { s.DropSlot[4] = {0, 9, 10, 11, 12, 13, 14, 15, 16}; }, false, answers + 3 * 3 + 2,
         "9:;<=>?@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizState saved = everyKindInProgress();
        // Reset to a single line so that only each case's own change decides whether escaping is
        // needed.
        saved.TypedAnswer[7] = "one line";
        savedtest::SubmitButton button{"Submit Answer", 0};
        c.change(saved, button);
        const std::string file = savedtest::write(saved, button);
        const Lines lines = linesOf(file);

        ASSERT_EQ(lines.size(), 5u + 9 * 3 + 11 * 11 + 2) << "every line where an earlier reader looks for it";
        EXPECT_EQ(fieldCount(lines[0]), c.escaped ? 19 : 18);
        // Length, chapter count and timer stay plain numbers in their usual places, whatever was
        // escaped.
        EXPECT_EQ(lines[0].find("|10|3|75|") != std::string::npos, true) << lines[0];
        if (!c.expected.empty()) {
            EXPECT_EQ(lines[c.line], c.expected);
        }

        QuizState loaded = quizInProgressElsewhere();
        const auto submit = savedtest::read(file, loaded);
        ASSERT_TRUE(submit.ok()) << submit.error();
        EXPECT_EQ(savedTestDifferences(saved, loaded), std::vector<std::string>{});
        EXPECT_EQ(submit.value().caption, button.caption);
        EXPECT_EQ(savedtest::write(loaded, submit.value()), file);
    }
}

TEST(SavedTest, FirstWritersDecimalSlotsReadWhenOnlyOneReadingFits)
{
    struct Case {
        const char* line;
        std::array<std::uint8_t, 9> slots;
    };
    const Case cases[] = {
        // Four items at home, 9 10 11 12.
        {"91011120000", {0, 9, 10, 11, 12, 0, 0, 0, 0}},
        // Item 6 at home (14), the others not laid out.
        {"000001400", {0, 0, 0, 0, 0, 0, 14, 0, 0}},
        // Item 3 in box 1 and item 4 at home, or item 3 at home and item 4
        // in box 2: no telling, so every item goes home.
        {"921120000", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Lines file = reviewFile();
        file[5 + 2] = c.line;
        QuizState s = quizInProgressElsewhere();
        const auto submit = savedtest::read(crlf(file), s);
        ASSERT_TRUE(submit.ok()) << submit.error();
        EXPECT_EQ(s.DropSlot[1], c.slots);
    }
}

// Feedback mode is stored after the tag. Shown adds nothing, so the line ends with tag 0, while
// the other two modes each add a marker field.
TEST(SavedTest, NoFeedbackModeIsKeptInAFieldEarlierReadersIgnore)
{
    struct Case {
        modes::Feedback mode;
        const char* lastField; // of line 1
    };
    const Case cases[] = {
        {modes::Feedback::Shown, "0"},
        {modes::Feedback::NoFeedback, "<NOFB>"},
        {modes::Feedback::Reviewing, "<NOFB-REVIEW>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastField);
        QuizState saved = everyKindInProgress();
        saved.TypedAnswer[7] = "one line";
        saved.FeedbackMode = c.mode;
        const std::string file = savedtest::write(saved, {"Submit Answer", 0});
        const std::string first = linesOf(file)[0];
        EXPECT_EQ(first.substr(first.rfind('|') + 1), c.lastField);

        QuizState loaded = quizInProgressElsewhere();
        // Starts from a different mode so the result can only have come from the file.
        loaded.FeedbackMode = c.mode == modes::Feedback::Shown ? modes::Feedback::NoFeedback : modes::Feedback::Shown;
        ASSERT_TRUE(savedtest::read(file, loaded).ok());
        EXPECT_EQ(loaded.FeedbackMode, c.mode);
    }
}

TEST(SavedTest, FileThatCannotBeReadIsCorruptAndLeavesTheQuizAlone)
{
    using Change = std::function<void(Lines&)>;
    auto field = [](std::size_t index, std::string value) {
        return [index, value](Lines& l) {
            std::vector<std::string> f;
            std::size_t start = 0;
            for (;;) {
                const std::size_t bar = l[0].find('|', start);
                f.push_back(l[0].substr(start, bar == std::string::npos ? bar : bar - start));
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
            f[index] = value;
            l[0].clear();
            for (std::size_t i = 0; i < f.size(); ++i)
                l[0] += (i ? "|" : "") + f[i];
        };
    };
    struct Case {
        const char* name;
        Change change;
    };
    // Each change breaks one value of tenQuestionFile, whose header holds shown 4, reached 4,
    // correct 2, incorrect 1, answered 3, length 10 and 2 chapters. Answered 4 no longer equals 2
    // + 1, shown 0 or 5 falls outside 1 to 4, and 49 code characters fall short of 5 x 10. Tick
    // lines must be eight 0s or 1s, and an incorrect entry of 0 or 5 falls outside 1 to 4.
    const Case cases[] = {
        {"an empty file", [](Lines& l) { l.clear(); }},
        {"only the first line", [](Lines& l) { l.resize(1); }},
        {"the last line missing", [](Lines& l) { l.pop_back(); }},
        {"a line too many", [](Lines& l) { l.push_back(" 2 "); }},
        {"17 fields on line 1", [](Lines& l) { l[0].resize(l[0].rfind('|')); }},
        {"a count that is not a number", field(3, "four")},
        {"a count with a fraction", field(2, "4.5")},
        {"no questions", field(7, "0")},
        {"a length beyond the lines there are", field(7, "30000")},
        {"a length beyond any quiz", field(7, "99999999999999999999")},
        {"reached beyond the length", field(3, "11")},
        {"shown beyond reached", field(2, "5")},
        {"nothing shown once a question is reached", field(2, "0")},
        {"more incorrect answers than questions reached", field(5, "5")},
        {"answers that do not add up", field(6, "4")},
        {"a negative count", field(4, "-1")},
        {"26 chapters", field(8, "26")},
        {"a negative timer", field(9, "-75")},
        {"a flag that is neither", field(10, "Maybe")},
        {"review of an empty list", [&](Lines& l) { field(12, "True")(l); field(13, "0")(l); }},
        {"review past the list", [&](Lines& l) { field(12, "True")(l); field(13, "2")(l); }},
        {"an unknown window mode", field(14, "Elsewhere")},
        {"question codes one short", field(15, "A0003A0007B0001B0010A0002A0005B0008A0004B0009A000")},
        {"a submit tag of 3", field(17, "3")},
        {"a submit tag that is not a number", field(17, "")},
        {"25 chapter names", [](Lines& l) { l[1].resize(l[1].rfind('|')); }},
        {"a tally that is not a number", [](Lines& l) { l[3].replace(0, 1, "x"); }},
        {"a tick that is neither 0 nor 1", [](Lines& l) { l[6] = "01020000"; }},
        {"seven ticks", [](Lines& l) { l[6] = "0101000"; }},
        {"a slot past the home boxes", [](Lines& l) { l[13] = "2143A000"; }},
        {"a slot line of letters", [](Lines& l) { l[13] = "abcdefghij"; }},
        {"an incorrect entry that is not a position", [](Lines& l) { l.back() = " 0 "; }},
        {"an incorrect entry past the reached question", [](Lines& l) { l.back() = " 5 "; }},
        {"an incorrect entry that is no number", [](Lines& l) { l.back() = "one"; }},
        {"a broken escape", [&](Lines& l) { l[0] += "|<ESCAPED>"; l[8] = "100%"; }},
        {"an escape of one digit", [&](Lines& l) { l[0] += "|<ESCAPED>"; l[8] = "%4"; }},
    };
    // Every case starts from the same other quiz, and a rejected file must leave it exactly as it
    // was.
    const QuizState before = quizInProgressElsewhere();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = tenQuestionFile();
        c.change(file);
        QuizState s = before;
        const auto submit = savedtest::read(crlf(file), s);
        ASSERT_FALSE(submit.ok());
        EXPECT_EQ(submit.error(), savedtest::kCorruptMessage);
        EXPECT_EQ(savedTestDifferences(before, s), std::vector<std::string>{});
        // ScorePercent and TypedAnswer are also compared directly.
        EXPECT_EQ(s.ScorePercent, before.ScorePercent);
        EXPECT_EQ(s.TypedAnswer, before.TypedAnswer);
    }
}
