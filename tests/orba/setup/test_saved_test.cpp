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

std::string crlf(const Lines& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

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

int fieldCount(const std::string& line) { return 1 + static_cast<int>(std::count(line.begin(), line.end(), '|')); }

// 26 fields, the given ones first.
std::string twentySix(const Lines& first)
{
    std::string line;
    for (std::size_t i = 0; i < 26; ++i)
        line += (i ? "|" : "") + (i < first.size() ? first[i] : std::string());
    return line;
}

// A per-chapter tally line: the given counts, then zeros.
std::string tally(const std::vector<int>& first)
{
    Lines fields(26, "0");
    for (std::size_t i = 0; i < first.size(); ++i)
        fields[i] = std::to_string(first[i]);
    return twentySix(fields);
}

void addGroup(Lines& l, const Lines& group)
{
    // Question, kind, eight choices, help.
    Lines g = group;
    g.resize(11);
    l.insert(l.end(), g.begin(), g.end());
}

// As the first writer left it: ten questions, question 4 on screen and not
// yet answered, one wrong answer (question 1), 75 seconds left.
Lines tenQuestionFile()
{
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
    addGroup(l, {});
    addGroup(l, {"Which of these are igneous rocks?", "", "Limestone", "*Basalt", "Shale", "*Granite", "", "", "",
                 "", "?Igneous rocks cool from magma."});
    addGroup(l, {"Fine-grained volcanic rock:[CR]name it.", "[BL]", "*basalt"});
    addGroup(l, {"Put the layers in order, top first.", "[DD]", "1Topsoil", "0Humus", "3Bedrock", "2Subsoil"});
    addGroup(l, {"Describe the water cycle.", "[ES]", "Evaporation", "Condensation", "Precipitation"});
    for (int q = 5; q <= 10; ++q)
        addGroup(l, {"Question " + std::to_string(q), "", "*Right " + std::to_string(q), "Wrong & && wrong"});
    l.push_back(" 1 ");
    return l;
}

// Three questions answered, two of them wrong, under review of the wrong
// ones at the second entry of the list.
Lines reviewFile()
{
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
    EXPECT_EQ(s.IncorrectList, (std::vector<int>{0, 1}));
    // The answer arrays cover the whole quiz, answered or not.
    EXPECT_EQ(s.TypedAnswer.size(), 11u);
    EXPECT_EQ(s.DropSlot.size(), 11u);
    EXPECT_EQ(s.QuizQuestion.size(), 11u);

    EXPECT_EQ(savedtest::write(s, submit.value()), bytes);
}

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
