/*
 * Tests printing from the command line end to end, against RecordingPrintTarget, which records
 * where output went and the texts on each page instead of printing. Each fixture test writes a
 * script into a fresh temporary directory. run() parses the arguments with parseCommandLine,
 * checks they selected print mode, and calls printFromCommandLine, which returns the exit code and
 * writes any message into err. Because choices are drawn in random order, helpers find the letter
 * printed before a choice, so the answer key can be checked against the test page as printed.
 * Separate tests cover argument parsing and check that the painter draws exactly what the layout
 * planned.
 */
#include "orba/print/PrintCommand.h"
#include "orba/print/PrintoutPainter.h"
#include "orba/print/PrintLayout.h"
#include "orba/setup/StartUp.h"
#include "support/RecordingPrintTarget.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Ends every line, including the last, with CRLF, the line ending these scripts use.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// Two questions in script order: one right choice, then two.
const std::string kPaperTest = crlf({
    "TITL: Paper Test",
    "MVER: 2.70 <SEQQ>",
    "TIME: <USER>",
    "Which gas do plants take in?",
    "Oxygen",
    "*Carbon dioxide",
    "Nitrogen",
    "",
    "Which of these are mammals?",
    "[MC]",
    "*Whale",
    "Shark",
    "*Bat",
    "",
});

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of
        // pattern. A null result stops the test before any file is written.
        std::string pattern = (std::filesystem::temp_directory_path() / "orba-print-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Removes the directory and everything the test wrote into it.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    int run(std::vector<std::string> args)
    {
        // A parse that fails shows cl.error in the failure message.
        const CommandLine cl = parseCommandLine(args);
        EXPECT_EQ(cl.mode, CommandLine::Mode::Print) << cl.error;
        // Cleared before each call so err holds only this run's message; the target is not reset
        // here.
        err.clear();
        return printFromCommandLine(cl, target, err);
    }

    std::string dir_;
    RecordingPrintTarget target;
    std::string err;
};

// The letter printed before a choice on the test page, e.g. 'B' for "(B) Carbon dioxide".
char letterOf(const RecordedPage& page, const std::string& choice)
{
    // A choice line is a 4-character prefix plus the choice, with the letter second. For "(B)
    // Carbon dioxide", the size is 4 + 14 = 18, the tail from index 4 matches, and text[1] is 'B'.
    // '?' means no line matched.
    for (const RecordedText& t : page.texts)
        if (t.text.size() == 4 + choice.size() && t.text.compare(4, std::string::npos, choice) == 0)
            return t.text[1];
    return '?';
}

bool hasLine(const RecordedPage& page, const std::string& text)
{
    for (const RecordedText& t : page.texts)
        if (t.text == text)
            return true;
    return false;
}

} // namespace

TEST_F(PrintCommandTest, PrintsTheTestAndAKeyThatMatchesItToThePdf)
{
    const std::string quiz = writeFile(dir_, "paper.txt", kPaperTest);
    const std::string pdf = dir_ + "/out.pdf";
    // A fixed seed makes the draw repeatable between runs.
    ASSERT_EQ(run({"--print", quiz, "--mode", "both", "--pdf", pdf, "--seed", "3"}), 0) << err;

    EXPECT_EQ(target.where, RecordingPrintTarget::Where::Pdf);
    EXPECT_EQ(target.pdfPath, pdf);
    ASSERT_EQ(target.pages.size(), 2u);
    const RecordedPage& test = target.pages[0];
    const RecordedPage& key = target.pages[1];

    // Header and questions in script order, at the default settings.
    EXPECT_EQ(test.texts.front().text, "Paper Test");
    EXPECT_EQ(test.texts.front().font, "Arial");
    EXPECT_TRUE(hasLine(test, "Name: _______________________________________"));
    const std::string body = test.joined();
    const auto first = body.find("Which gas do plants take in?");
    const auto second = body.find("Which of these are mammals?");
    ASSERT_NE(first, std::string::npos) << body;
    ASSERT_NE(second, std::string::npos) << body;
    EXPECT_LT(first, second);
    // The test page and the key page each end with the text "1".
    EXPECT_EQ(test.texts.back().text, "1");

    // The key names the letters the test printed, whatever order they were drawn in.
    EXPECT_TRUE(hasLine(key, "Answer Key")) << key.joined();
    EXPECT_TRUE(hasLine(key, std::string("1. ") + letterOf(test, "Carbon dioxide"))) << key.joined();
    std::string mammals{letterOf(test, "Whale"), letterOf(test, "Bat")};
    // Sorting the two letters makes the expected key line, such as "2. A, C", independent of the
    // order in which the draw placed Whale and Bat.
    if (mammals[0] > mammals[1])
        std::swap(mammals[0], mammals[1]);
    EXPECT_TRUE(hasLine(key, std::string("2. ") + mammals[0] + ", " + mammals[1])) << key.joined();
    EXPECT_EQ(key.texts.back().text, "1");
}

TEST_F(PrintCommandTest, CopiesAndKeyFormFollowTheCommandLine)
{
    const std::string quiz = writeFile(dir_, "paper.txt", kPaperTest);
    struct Case {
        std::vector<std::string> extra;
        std::vector<std::string> pageStarts; // the first text of each page
        bool keyWithQuestions;
    };
    // Test or key alone prints one page. "both" with two copies prints three pages, because only
    // one key follows. A key with questions prints one marked page per copy.
    const Case cases[] = {
        {{"--mode", "test"}, {"Paper Test"}, false},
        {{"--mode", "key"}, {"Paper Test"}, false},
        // Only the first copy carries the key, as the print window's default.
        {{"--mode", "both", "--copies", "2"}, {"Paper Test", "Paper Test", "Paper Test"}, false},
        {{"--mode", "key", "--key", "questions", "--copies", "2"}, {"Paper Test", "Paper Test"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--print", quiz, "--pdf", dir_ + "/o.pdf"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(::testing::PrintToString(c.extra));
        ASSERT_EQ(run(args), 0) << err;
        ASSERT_EQ(target.pages.size(), c.pageStarts.size());
        bool sawMarkedChoice = false;
        for (const RecordedPage& page : target.pages)
            for (const RecordedText& t : page.texts)
                sawMarkedChoice = sawMarkedChoice || t.text.rfind("*(", 0) == 0;
        EXPECT_EQ(sawMarkedChoice, c.keyWithQuestions);
    }
}

TEST_F(PrintCommandTest, DrawsEveryQuestionOnceAndTheSeedRepeatsTheDraw)
{
    std::vector<std::string> lines;
    // Twelve questions with distinct texts, so any repeat or loss in the draw would show.
    for (int q = 1; q <= 12; ++q) {
        lines.push_back("Question number " + std::to_string(q) + "?");
        lines.push_back("*right");
        lines.push_back("wrong");
        lines.push_back("");
    }
    const std::string quiz = writeFile(dir_, "random.txt", crlf(lines));
    auto questionsPrinted = [&] {
        std::vector<std::string> out;
        for (const RecordedPage& page : target.pages)
            for (const RecordedText& t : page.texts)
                if (t.text.rfind("Question number ", 0) == 0)
                    out.push_back(t.text);
        return out;
    };
    // Two runs with the same seed must print the same order. The set size of 12 then shows each
    // question printed exactly once, and seed 12 must give another order.
    ASSERT_EQ(run({"--print", quiz, "--mode", "test", "--seed", "11", "--pdf", dir_ + "/a.pdf"}), 0) << err;
    const auto once = questionsPrinted();
    ASSERT_EQ(run({"--print", quiz, "--mode", "test", "--seed", "11", "--pdf", dir_ + "/b.pdf"}), 0) << err;
    EXPECT_EQ(questionsPrinted(), once);
    ASSERT_EQ(once.size(), 12u);
    EXPECT_EQ(std::set<std::string>(once.begin(), once.end()).size(), 12u);
    ASSERT_EQ(run({"--print", quiz, "--mode", "test", "--seed", "12", "--pdf", dir_ + "/c.pdf"}), 0) << err;
    EXPECT_NE(questionsPrinted(), once) << "another seed, another order";
}

TEST_F(PrintCommandTest, PrintsOnTheDefaultPrinterWithoutPdf)
{
    const std::string quiz = writeFile(dir_, "paper.txt", kPaperTest);
    // With a printer present and no --pdf, the job goes to the default printer and is named after
    // the title plus " - Test".
    target.printerPresent = true;
    ASSERT_EQ(run({"--print", quiz, "--mode", "test"}), 0) << err;
    EXPECT_EQ(target.where, RecordingPrintTarget::Where::DefaultPrinter);
    EXPECT_EQ(target.jobName, "Paper Test - Test");
    EXPECT_FALSE(target.pages.empty());
}

TEST_F(PrintCommandTest, FailuresExitOneWithTheReasonAndPrintNothing)
{
    const std::string quiz = writeFile(dir_, "paper.txt", kPaperTest);
    const std::string empty = writeFile(dir_, "empty.txt", crlf({"TITL: Nothing here"}));
    struct Case {
        std::vector<std::string> args;
        bool printer;
        std::string failWith;
        std::string reason;
    };
    // The cases cover a missing file, a script with only a title, no printer and no --pdf, and a
    // target that fails while printing. Each must exit with 1, put the reason in err ending with a
    // newline, and leave the target at Nowhere.
    const Case cases[] = {
        {{"--print", dir_ + "/missing.txt", "--mode", "test"}, true, "", "There's no such file"},
        {{"--print", empty, "--mode", "test", "--pdf", dir_ + "/o.pdf"}, true, "", "no questions"},
        {{"--print", quiz, "--mode", "test"}, false, "", "There is no printer"},
        {{"--print", quiz, "--mode", "both", "--pdf", dir_ + "/o.pdf"}, true, "The disk is full.", "The disk is full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // A new target for each case, so the printer flag, the failure and the recorded output of
        // one case cannot carry into the next.
        target = RecordingPrintTarget{};
        target.printerPresent = c.printer;
        target.failWith = c.failWith;
        EXPECT_EQ(run(c.args), 1);
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(err.back(), '\n');
        EXPECT_EQ(target.where, RecordingPrintTarget::Where::Nowhere);
    }
}

TEST(PrintCommandLine, ReadsThePrintOptionsAndRefusesWrongOnes)
{
    // Quotes around the path are removed. Mode "key" reads as 2 and "both" as 3, and 50 copies are
    // accepted.
    const CommandLine cl = parseCommandLine(
        {"--print", "\"quiz.txt\"", "--mode", "key", "--key", "questions", "--copies", "50", "--seed", "7", "--pdf", "o.pdf"});
    ASSERT_EQ(cl.mode, CommandLine::Mode::Print) << cl.error;
    EXPECT_EQ(cl.path, "quiz.txt");
    EXPECT_EQ(cl.printMode, 2);
    EXPECT_TRUE(cl.keyWithQuestions);
    EXPECT_EQ(cl.copies, 50);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.pdf, "o.pdf");

    // Options left out default to one copy, no key with questions and an empty PDF path.
    const CommandLine plain = parseCommandLine({"--print", "q.txt", "--mode", "both"});
    EXPECT_EQ(plain.printMode, 3);
    EXPECT_FALSE(plain.keyWithQuestions);
    EXPECT_EQ(plain.copies, 1);
    EXPECT_TRUE(plain.pdf.empty());

    // Refused: --print without a path or --mode, an unknown mode, copies outside 1 to 50 or not a
    // whole number, an unknown key form, --pdf without a value, options without --print, and --pdf
    // with another command.
    const std::vector<std::vector<std::string>> wrong{
        {"--print"},
        {"--print", "q.txt"},
        {"--print", "q.txt", "--mode", "quiz"},
        {"--print", "q.txt", "--mode", "test", "--copies", "0"},
        {"--print", "q.txt", "--mode", "test", "--copies", "51"},
        {"--print", "q.txt", "--mode", "test", "--copies", "2x"},
        {"--print", "q.txt", "--mode", "test", "--key", "letters"},
        {"--print", "q.txt", "--mode", "test", "--pdf"},
        {"q.txt", "--mode", "test"},
        {"--dump-script", "q.txt", "--pdf", "o.pdf"},
    };
    for (const auto& args : wrong) {
        const CommandLine bad = parseCommandLine(args);
        EXPECT_EQ(bad.mode, CommandLine::Mode::Error) << ::testing::PrintToString(args);
        EXPECT_FALSE(bad.error.empty());
    }
}

TEST(PrintoutPainter, EveryPageOfTheLayoutReachesTheJobInOrder)
{
    QuizState quiz;
    quiz.QuizTitle = "Short";
    quiz.QuizLength = 40;
    // The arrays hold 41 entries because questions are numbered from 1; slot 0 stays empty.
    quiz.QuizQuestion.assign(41, "");
    quiz.QuizKind.assign(41, "");
    quiz.QuizChoices.assign(41, AnswerSlots{});
    for (int n = 1; n <= 40; ++n) {
        quiz.QuizQuestion[static_cast<size_t>(n)] = "Question " + std::to_string(n);
        quiz.QuizChoices[static_cast<size_t>(n)][0] = "*yes";
        quiz.QuizChoices[static_cast<size_t>(n)][1] = "no";
    }
    print::PrintOptions options;
    options.lineText[0] = "Short";
    options.copies = 2;

    RecordingCanvas canvas;
    // The layout measures text with the same recording canvas the painter later draws on, so both
    // use the same sizes.
    const print::CanvasMeasurer measurer(canvas);
    const print::Printout laid = print::layoutPrintout(quiz, options, modes::Print::Both, measurer);
    // Forty questions must span several pages, and with two copies plus a key the printout needs
    // more than three.
    ASSERT_GT(laid.pages.size(), 3u) << "a test of several pages, twice, and a key";

    print::paintQuiz(quiz, options, modes::Print::Both, canvas);
    ASSERT_EQ(canvas.pages.size(), laid.pages.size());
    // Each page must hold the same operations in the same order, matching in text, position, font
    // name and size.
    for (size_t p = 0; p < laid.pages.size(); ++p) {
        const auto& ops = laid.pages[p].ops;
        const auto& drawn = canvas.pages[p].texts;
        ASSERT_EQ(drawn.size(), ops.size()) << "page " << p;
        for (size_t i = 0; i < ops.size(); ++i) {
            EXPECT_EQ(drawn[i].text, ops[i].text);
            EXPECT_EQ(drawn[i].x, ops[i].x);
            EXPECT_EQ(drawn[i].y, ops[i].y);
            EXPECT_EQ(drawn[i].font, ops[i].font.name);
            EXPECT_EQ(drawn[i].size, ops[i].font.size);
        }
    }
}
