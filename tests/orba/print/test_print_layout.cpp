#include "orba/print/PageWriter.h"
#include "orba/print/PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace print;

namespace {

// 9 point body text: 3 units a character, 3.6 a line.
const FixedWidthMeasurer kMeasure;
constexpr double kLine = 3.6;

struct Item {
    std::string question;
    std::string kind;
    std::vector<std::string> choices;
};

QuizState quizOf(const std::vector<Item> &items)
{
    QuizState quiz;
    quiz.QuizLength = static_cast<int>(items.size());
    quiz.QuizQuestion.assign(items.size() + 1, "");
    quiz.QuizKind.assign(items.size() + 1, "");
    quiz.QuizChoices.assign(items.size() + 1, AnswerSlots{});
    for (size_t n = 1; n <= items.size(); ++n) {
        quiz.QuizQuestion[n] = items[n - 1].question;
        quiz.QuizKind[n] = items[n - 1].kind;
        for (size_t i = 0; i < items[n - 1].choices.size(); ++i)
            quiz.QuizChoices[n][i] = items[n - 1].choices[i];
    }
    return quiz;
}

// No header: the questions start right under the two opening blank lines.
PrintOptions bare()
{
    PrintOptions options;
    options.lineOn = {false, false, false, false, false};
    return options;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Nothing may be drawn off the printable area, whatever the input.
void expectInsideArea(const Printout &out, const TextMeasurer &measure)
{
    for (size_t p = 0; p < out.pages.size(); ++p) {
        for (const TextOp &op : out.pages[p].ops) {
            const double w = measure.width(trimmed(op.text), op.font);
            EXPECT_GE(op.x, -1e-9) << "page " << p << ": " << op.text;
            EXPECT_LE(op.x + w, PageWidth + 1e-9) << "page " << p << ": " << op.text;
            EXPECT_GE(op.y, -1e-9) << "page " << p << ": " << op.text;
            EXPECT_LE(op.y + measure.lineHeight(op.font), PageHeight + 1e-9) << "page " << p << ": " << op.text;
        }
    }
}

Printout layout(const QuizState &quiz, const PrintOptions &options, modes::Print mode = modes::Print::Test,
                const TextMeasurer &measure = kMeasure)
{
    Printout out = layoutPrintout(quiz, options, mode, measure);
    expectInsideArea(out, measure);
    return out;
}

struct Found {
    int page = -1;
    TextOp op;
};

Found find(const Printout &out, const std::string &text, int from = 0)
{
    for (size_t p = static_cast<size_t>(from); p < out.pages.size(); ++p)
        for (const TextOp &op : out.pages[p].ops)
            if (op.text == text)
                return {static_cast<int>(p), op};
    return {};
}

std::vector<std::string> texts(const Page &page)
{
    std::vector<std::string> out;
    for (const TextOp &op : page.ops)
        out.push_back(op.text);
    return out;
}

std::string repeat(const std::string &word, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += word;
    return out;
}

} // namespace

// Margin 13, 3 units a character: a question starts at 25 (54 characters to
// the margin), a choice at 37 and continues at 49.
TEST(PrintWrap, LinesAndIndents)
{
    struct Line {
        double x;
        std::string text;
    };
    struct Case {
        const char *what;
        std::string text;
        LabelKind label;
        bool wrapIndent;
        std::vector<Line> lines;
    };
    const std::string ten = repeat("abcd ", 10);
    const std::vector<Case> cases = {
        {"fits", "one two", LabelKind::Question, true, {{25, "one two"}}},
        {"wraps at the indent", ten + "abcd abcd", LabelKind::Question, true, {{25, ten}, {25, "abcd abcd"}}},
        {"wraps at the margin with indent off", ten + "abcd abcd", LabelKind::Question, false,
         {{25, ten}, {13, "abcd abcd"}}},
        {"[CR] breaks the line", "one[CR]two three", LabelKind::Question, true, {{25, "one"}, {25, "two three"}}},
        {"[CR][CR] leaves an empty line", "one [CR][CR]two end", LabelKind::Question, false,
         {{25, "one "}, {13, ""}, {13, "two end"}}},
        {"[CR] after the last space is text", "a b[CR]c", LabelKind::Question, true, {{25, "a b[CR]c"}}},
        {"a last word past the margin wraps", ten + "abcdefghij", LabelKind::Question, true,
         {{25, ten}, {25, "abcdefghij"}}},
        {"a word longer than a line is broken", repeat("x", 70), LabelKind::Question, false,
         {{25, repeat("x", 54)}, {13, repeat("x", 16)}}},
        {"a long middle word is broken too", "a " + repeat("y", 60) + " b", LabelKind::Other, true,
         {{13, "a "}, {13, repeat("y", 58)}, {13, "yy b"}}},
        {"choice indents", ten + "end", LabelKind::Choice, true, {{37, ten}, {49, "end"}}},
        {"choice continues at the margin with indent off", ten + "end", LabelKind::Choice, false,
         {{37, ten}, {13, "end"}}},
        {"a blank continues at the question indent", "Arrange: " + repeat("_", 54), LabelKind::Blank, false,
         {{25, "Arrange: "}, {25, repeat("_", 54)}}},
    };
    for (const Case &c : cases) {
        Printout out;
        PageWriter writer(kMeasure, 13, c.wrapIndent, out);
        writer.setFont(PrintFont{"Courier New", 9});
        const auto lines = writer.wrapLines(c.text, Label{c.label, 1});
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, c.lines[i].x) << c.what << " line " << i;
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.what << " line " << i;
        }
        EXPECT_EQ(writer.wrappedText(false, c.text, Label{c.label, 1}, PrintFont{"Courier New", 9}),
                  static_cast<int>(c.lines.size()))
            << c.what;
    }
}

TEST(PrintBlanks, LengthsFollowTheUsableWidth)
{
    // Margin 20 and 2.5 units a character at 8 points: the question indent
    // starts at 30, and the 150 units from there to the margin hold exactly
    // 60 underscores.
    const FixedWidthMeasurer measure(2.5 / 8, 0.4);
    struct Case {
        int quarters;
        bool wrapIndent;
        int full;
        int fillIn;
    };
    const std::vector<Case> cases = {
        {1, true, 60, 15}, {2, true, 60, 30}, {3, true, 60, 45}, {4, true, 60, 60},
        // Blanks print from the question indent either way, so they measure the same.
        {1, false, 60, 15}, {3, false, 60, 45},
    };
    for (const Case &c : cases) {
        PrintOptions options;
        options.marginIndex = 6;
        options.margin = MarginByIndex[6];
        options.fonts[3] = PrintFont{"Courier New", 8};
        options.fillInQuarters = c.quarters;
        options.wrapIndent = c.wrapIndent;
        const BlankLengths lengths = blankLengths(options, measure);
        EXPECT_EQ(lengths.fullLine, c.full) << c.quarters << " " << c.wrapIndent;
        EXPECT_EQ(lengths.fillIn, c.fillIn) << c.quarters << " " << c.wrapIndent;
    }

    // A half rounded up would cross the margin: 174 - 12 = 162 units hold 54
    // characters of 3 units; at 2.95 units a character 54.9 rounds to 55,
    // which would not fit.
    PrintOptions options;
    const FixedWidthMeasurer wide(2.95 / 9, 0.4);
    const BlankLengths lengths = blankLengths(options, wide);
    EXPECT_LE(lengths.fullLine * 2.95, 200 - 2 * 13 - 4 * 2.95 + 1e-9);
    EXPECT_EQ(lengths.fullLine, 54);

    // The indent the blank starts from is rounded to a whole unit where it is
    // drawn: 13 + 7.73 starts at 21, leaving 166 units, where 86 underscores
    // of 1.9325 (166.2) would spill one onto a line of its own.
    const FixedWidthMeasurer courier(1.9325 / 9, 0.4);
    EXPECT_EQ(blankLengths(PrintOptions{}, courier).fullLine, 85);
}

TEST(PrintTest, HeaderPlacesTitleAndStudentBlanks)
{
    const QuizState quiz = quizOf({{"Q one", "", {"*a", "b"}}});
    PrintOptions options;
    options.lineText[0] = "Biology";
    options.lineOn[1] = true;
    options.lineText[1] = "Unit 2";
    options.lineOn[4] = true;
    options.lineText[4] = "Teacher: ____";

    // Title centred in whole points, the three blank rows right-aligned on the margin.
    Printout out = layout(quiz, options);
    const Found title = find(out, "Biology");
    ASSERT_EQ(title.page, 0);
    EXPECT_EQ(title.op.font.name, "Arial");
    EXPECT_DOUBLE_EQ(title.op.x, 100 - kMeasure.width("Biology", PrintFont{"Arial", 20}) / 2);
    EXPECT_DOUBLE_EQ(title.op.y, TopOfText);
    for (int row = 2; row <= 4; ++row) {
        const Found blank = find(out, options.lineText[static_cast<size_t>(row)]);
        ASSERT_EQ(blank.page, 0) << row;
        EXPECT_EQ(blank.op.font.name, "Courier New") << row;
        EXPECT_EQ(blank.op.font.size, 9) << row;
        EXPECT_DOUBLE_EQ(blank.op.x + kMeasure.width(blank.op.text, blank.op.font), 200 - 13) << row;
    }

    // On the left they start at the margin; margin option 0 is the very edge.
    options.blanksAlign = StudentBlanksAlign::Left;
    for (int index : {4, 0}) {
        options.marginIndex = index;
        options.margin = MarginByIndex[static_cast<size_t>(index)];
        out = layout(quiz, options);
        EXPECT_EQ(find(out, options.lineText[2]).op.x, options.margin) << index;
        EXPECT_EQ(find(out, "1.").op.x, options.margin) << index;
        EXPECT_EQ(find(out, "Q one").op.x, options.margin + 12) << index;
    }
}

TEST(PrintTest, QuestionItemsByKind)
{
    const QuizState quiz = quizOf({
        {"Pick one", "", {"*Right", "Wrong"}},
        {"Fill it", "[bL]", {"answer"}},
        {"Order them", "[DD]", {"1second", "0first"}},
        {"Write", "[eS]", {}},
        {"No choices", "[MC]", {}},
    });
    PrintOptions options = bare();
    options.essayLines = 2;
    const Printout out = layout(quiz, options);
    ASSERT_EQ(out.pages.size(), 1u);
    const BlankLengths blanks = blankLengths(options, kMeasure);
    const std::string full(static_cast<size_t>(blanks.fullLine), '_');
    const std::string fill(static_cast<size_t>(blanks.fillIn), '_');
    EXPECT_EQ(texts(out.pages[0]),
              (std::vector<std::string>{"1.", "Pick one", "(A) Right", "(B) Wrong",                 //
                                        "2.", "Fill it", fill,                                     //
                                        "3.", "Order them", "(A) second", "(B) first",             //
                                        "Arrange in proper sequence: " + fill,                     //
                                        "4.", "Write", full, full,                                 //
                                        "5.", "No choices", "1"}));
    // Two empty lines above each blank and each writing line of the essay.
    EXPECT_DOUBLE_EQ(find(out, fill).op.y - find(out, "Fill it").op.y, 3 * kLine);
    const Found essay = find(out, "Write");
    std::vector<double> writing;
    for (const TextOp &op : out.pages[0].ops)
        if (op.text == full)
            writing.push_back(op.y);
    ASSERT_EQ(writing.size(), 2u);
    EXPECT_NEAR(writing[0] - essay.op.y, 3 * kLine, 1e-9);
    EXPECT_NEAR(writing[1] - writing[0], 3 * kLine, 1e-9);
    EXPECT_EQ(find(out, "(A) Right").op.x, 37);
    EXPECT_EQ(find(out, fill).op.x, 25);
}

// Fillers bring the next question to a chosen height: each short one takes
// two lines (question, closing line), each long one three (and a choice).
QuizState fillersThen(int fillers, const Item &last, int longFillers = 0)
{
    std::vector<Item> items(static_cast<size_t>(fillers), Item{"filler", "", {}});
    for (int i = 0; i < longFillers; ++i)
        items.push_back(Item{"filler", "", {"*x"}});
    items.push_back(last);
    return quizOf(items);
}

TEST(PrintTest, PageCheckMovesWholeQuestions)
{
    // Questions start at 15 + 2 lines = 22.2 and take 7.2 each.
    struct Case {
        int fillers;
        int page;    // of the fill-in question
        bool below;  // its blank ends below the block limit
    };
    // 32 fillers leave 252.6: room for the three counted lines, the two
    // uncounted ones push the blank under 265. One more filler and it moves.
    const std::vector<Case> cases = {{30, 0, false}, {32, 0, true}, {33, 1, false}};
    for (const Case &c : cases) {
        const Printout out = layout(fillersThen(c.fillers, {"Fill it", "[BL]", {"x"}}), bare());
        const Found question = find(out, "Fill it");
        ASSERT_EQ(question.page, c.page) << c.fillers;
        const Found blank = find(out, std::string(static_cast<size_t>(blankLengths(bare(), kMeasure).fillIn), '_'));
        EXPECT_EQ(blank.page, c.page) << c.fillers;
        EXPECT_EQ(blank.op.y + kLine > BlockLimit, c.below) << c.fillers;
        if (c.page == 1) {
            EXPECT_DOUBLE_EQ(question.op.y, TopOfText);
            // The first page ends with its number on the footer line.
            EXPECT_EQ(out.pages[0].ops.back().text, "1");
            EXPECT_DOUBLE_EQ(out.pages[0].ops.back().y, FooterY);
            EXPECT_EQ(out.pages[1].ops.back().text, "2");
        }
    }
}

TEST(PrintTest, EssayWritingLinesCheckThePageEachTime)
{
    // After 31 fillers (245.4) the essay question and its first writing line
    // just fit (4 lines); the second writing line needs 3 more and goes over
    // the page, where it starts after its two empty lines.
    PrintOptions options = bare();
    options.essayLines = 2;
    Printout out = layout(fillersThen(31, {"Essay", "[ES]", {}}), options);
    const std::string full(static_cast<size_t>(blankLengths(options, kMeasure).fullLine), '_');
    EXPECT_EQ(find(out, "Essay").page, 0);
    EXPECT_EQ(find(out, full).page, 0);
    const Found second = find(out, full, 1);
    EXPECT_EQ(second.page, 1);
    EXPECT_NEAR(second.op.y, TopOfText + 2 * kLine, 1e-9);

    // With one writing line the closing check asks for twice the closing
    // lines: 2 lines are left after the essay at 241.8, only 1 at 249, and
    // then the closing lines start a page of their own.
    options.essayLines = 1;
    out = layout(fillersThen(29, {"Essay", "[FC]", {}}, 1), options);
    EXPECT_EQ(out.pages.size(), 1u);
    out = layout(fillersThen(30, {"Essay", "[FC]", {}}, 1), options);
    ASSERT_EQ(out.pages.size(), 2u);
    EXPECT_EQ(find(out, full).page, 0);
    EXPECT_EQ(texts(out.pages[1]), std::vector<std::string>{"2"});
}

TEST(PrintTest, NothingLeavesThePrintableArea)
{
    // A question taller than a page, a title wider than it, words longer
    // than a line, no margin and a large body font: every text still lands
    // on the page, and the long question goes on over the page.
    std::string huge;
    for (int i = 0; i < 120; ++i)
        huge += "line" + std::to_string(i) + " [CR]";
    huge += "final words";
    const QuizState quiz = quizOf({
        {huge, "", {"*" + repeat("w", 150)}},
        {repeat("z", 300), "[ES]", {}},
    });
    for (int index : {0, 9}) {
        PrintOptions options;
        options.lineText[0] = repeat("Title ", 20);
        options.lineText[2] = repeat("_", 120);
        options.marginIndex = index;
        options.margin = MarginByIndex[static_cast<size_t>(index)];
        options.blankLines = BlankLineForm::BetweenAndTwo;
        for (modes::Print mode : {modes::Print::Test, modes::Print::AnswerKey}) {
            options.keyForm = AnswerKeyForm::QuestionsAndAnswers;
            const Printout out = layout(quiz, options, mode);
            EXPECT_GE(out.pages.size(), 2u);
            EXPECT_NE(find(out, "final words").page, -1);
        }
        options.fonts[3].size = 40;
        layout(quiz, options, modes::Print::Both);
    }
}

TEST(PrintKey, AnswerLines)
{
    const QuizState quiz = quizOf({
        {"q", "", {"a", "*b", "c"}},
        {"q", "[MC]", {"*a", "b", "*c"}},
        {"q", "", {"a", "b"}},
        {"q", "[fc]", {"card back"}},
        {"q", "[bL]", {"Paris", "paris"}},
        {"q", "[DD]", {"2c", "0a", "1b"}},
        {"q", "[ES]", {}},
    });
    const std::vector<std::string> expected = {
        "1. B", "2. A, C", "3", "4. Essay Question. (Flash Card)", "5. Paris, paris", "6. Sequence = C, A, B",
        "7. Essay Question. (Flash Card)",
    };
    for (int n = 1; n <= quiz.QuizLength; ++n)
        EXPECT_EQ(answerLine(quiz, n), expected[static_cast<size_t>(n - 1)]) << n;

    // Each answer is followed by an empty line, under an "Answer Key" heading.
    PrintOptions options;
    options.lineText[0] = "Quiz";
    const Printout out = layout(quiz, options, modes::Print::AnswerKey);
    ASSERT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(texts(out.pages[0]).front(), "Quiz");
    EXPECT_NE(find(out, "Answer Key").page, -1);
    EXPECT_EQ(find(out, "Name: _______________________________________").page, -1);
    EXPECT_NEAR(find(out, "2. A, C").op.y - find(out, "1. B").op.y, 2 * kLine, 1e-9);
    EXPECT_EQ(find(out, "1. B").op.x, 13);
}

TEST(PrintKey, QuestionsAndAnswersMarkTheRightChoices)
{
    const QuizState quiz = quizOf({
        {"Pick", "", {"no", "*yes"}},
        {"Fill", "[BL]", {"word"}},
        {"Order", "[DD]", {"1b", "0a"}},
        {"Essay", "[ES]", {}},
    });
    PrintOptions options = bare();
    options.keyForm = AnswerKeyForm::QuestionsAndAnswers;
    const Printout out = layout(quiz, options, modes::Print::AnswerKey);
    ASSERT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(texts(out.pages[0]),
              (std::vector<std::string>{"Answer Key", "1.", "Pick", "(A) no", "*(B) yes", "2.", "Fill", "word", "3.",
                                        "Order", "(A) 1b", "(B) 0a", "4.", "Essay",
                                        "      Essay Question. (Flash Card)", "1"}));
    EXPECT_EQ(find(out, "*(B) yes").op.x, 37);
}

TEST(PrintKey, PagesCountFromOneAfterATest)
{
    // 80 questions of three lines fill four test pages; their answers, two
    // lines each, fill three key pages.
    std::vector<Item> items(80, Item{"question", "", {"*a"}});
    PrintOptions options = bare();
    const Printout out = layout(quizOf(items), options, modes::Print::Both);
    std::vector<std::string> testFooters, keyFooters;
    for (const Page &page : out.pages)
        (page.section == Section::Test ? testFooters : keyFooters).push_back(page.ops.back().text);
    EXPECT_EQ(testFooters, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(keyFooters, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(PrintCopies, TestsAndKeysPerCopy)
{
    const QuizState quiz = quizOf({{"q", "", {"*a"}}});
    struct Case {
        modes::Print mode;
        int copies;
        bool onlyOneKey;
        std::string sections; // T test, K key, one page each here
    };
    const std::vector<Case> cases = {
        {modes::Print::Both, 3, true, "TKTT"},  {modes::Print::Both, 3, false, "TKTKTK"},
        {modes::Print::Test, 2, true, "TT"},    {modes::Print::AnswerKey, 2, true, "KK"},
        {modes::Print::Both, 1, true, "TK"},    {modes::Print::None, 1, true, ""},
    };
    for (const Case &c : cases) {
        PrintOptions options;
        options.copies = c.copies;
        options.onlyOneAnswerKey = c.onlyOneKey;
        const Printout out = layout(quiz, options, c.mode);
        std::string sections;
        int copy = 0;
        for (const Page &page : out.pages) {
            sections += page.section == Section::Test ? 'T' : 'K';
            if (page.section == Section::Test || c.mode == modes::Print::AnswerKey) {
                EXPECT_EQ(page.copy, ++copy) << c.sections;
            }
            // Every copy starts again from page 1.
            EXPECT_EQ(page.ops.back().text, "1") << c.sections;
        }
        EXPECT_EQ(sections, c.sections);
    }
}

TEST(PrintTest, PaperShowsNoPictureTagsNorChoiceComments)
{
    // The picture cannot be shown on paper, and a choice comment would give
    // the answer away.
    const QuizState quiz = quizOf({{"Which planet is third?<planets.png>", "", {"Mars<?Fourth.?>", "*Earth<?Yes.?>"}}});
    for (const AnswerKeyForm form : {AnswerKeyForm::AnswersOnly, AnswerKeyForm::QuestionsAndAnswers}) {
        PrintOptions options = bare();
        options.keyForm = form;
        const Printout out = layout(quiz, options, modes::Print::Both);
        for (const Page& page : out.pages)
            for (const std::string& text : texts(page)) {
                EXPECT_EQ(text.find('<'), std::string::npos) << text;
                EXPECT_EQ(text.find("?>"), std::string::npos) << text;
            }
        EXPECT_EQ(find(out, "Which planet is third?").op.text, "Which planet is third?");
        const std::string keyLine = form == AnswerKeyForm::QuestionsAndAnswers ? "*(B) Earth" : "1. B";
        EXPECT_EQ(find(out, keyLine).op.text, keyLine);
    }
}
