/*
 * Tests the quiz script loader against each part of its grammar: header keys, chapter lines, kind
 * tags, answer pools, help lines, time and version values, line ends and encodings. They also
 * cover encrypted files and the limits past which a file is refused. Most tests build a script
 * from lines, pass it to the fixture's load helper, and read the resulting QuizState. The bank
 * arrays there are read from index 1, and the catalogue holds a chapter letter and a four-digit
 * question number for each question, with '@' when there are no chapters. Encrypted files come
 * from the quizfile cipher and the editor's save functions, and each must load to the same bank as
 * its plain text.
 */
#include "orba/LoaderFixture.h"

#include "quizfile/Cipher.h"
#include "quizfile/Container.h"
#include "quizfile/Grammar.h"
#include "quizfile/KeyLine.h"
#include "quizfile/Lines.h"
#include "skrib/text/EncryptedSave.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

using quizfile::LineEnds;

namespace {

// A key line laid out field by field: codes for positions 6, 8, 10 and 11,
// plain fillers elsewhere, the password stored after n = pos8 % 10 fillers.
std::string keyLineWith(unsigned char pos6, unsigned char pos8, unsigned char pos10, unsigned char pos11,
                        const std::string& password)
{
    // Positions 1 to 5 are fillers, so the pos6 code lands at position 6, with one filler at 7 and
    // another at 9 between the codes.
    std::string key = "abcde";
    key += static_cast<char>(pos6);
    key += 'f';
    key += static_cast<char>(pos8);
    key += 'g';
    key += static_cast<char>(pos10);
    key += static_cast<char>(pos11);
    // With pos8 = 12 there are 12 % 10 = 2 fillers before the password.
    key += std::string(pos8 % 10, 'h');
    // The password cipher starts from pos11 % 32, for example 3 when pos11 is 35. One final byte
    // closes the key line.
    key += quizfile::encipherPassword(password, pos11 % 32);
    key += '\xF0';
    return key;
}

// Every code an enciphered line can carry, spread over a few script lines.
std::string everyPrintableByte()
{
    std::string s;
    // The line holds codes 33 through 255, which is 223 bytes with no space, CR or LF that could
    // split or trim it.
    for (int c = 33; c <= 255; ++c)
        s += static_cast<char>(c);
    return s;
}

// The bank as the dump would show it, for comparing two loads.
std::string bankOf(const QuizState& s)
{
    // The first line holds the header values. Then comes each pool entry, prefixed with its pool
    // index, and then one row per question. Two loads are compared by comparing these strings.
    std::string out = s.QuizTitle + "|" + std::to_string(s.TimerSeconds) + "|" + s.Catalogue + "\n";
    for (std::size_t p = 0; p < s.PoolEntries.size(); ++p)
        for (const auto& e : s.PoolEntries[p])
            out += std::to_string(p) + ":" + e + "\n";
    // Banks are read from index 1 up to BankCount.
    for (int c = 1; c <= s.BankCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        out += s.BankKind[i] + "|" + s.BankQuestion[i] + "|" + s.BankHelp[i] + "|" + s.BankOrder[i];
        for (const auto& a : s.BankAnswers[i])
            out += "|" + a;
        out += "\n";
    }
    return out;
}

bool isPermutation(const std::string& order, std::size_t n)
{
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The order must hold each digit from 0 to n-1 exactly once. For n = 5, "20431" sorts to
    // "01234" and passes. n can be at most 8.
    return sorted == std::string("01234567").substr(0, n);
}

} // namespace

TEST(Loader, WorkedExampleLoadsEveryPartOfTheGrammar)
{
    auto l = load(readAll(ORBA_SOURCE_DIR "/examples/earth-science.txt"));
    const QuizState& s = l.state;
    ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
    // The example has a header, so the information window is shown exactly once.
    EXPECT_EQ(l.prompts.infoShown, 1);
    EXPECT_EQ(s.QuizTitle, "Earth Science Review");
    EXPECT_EQ(s.QuizAuthor, "Science Department");
    EXPECT_EQ(s.QuizNote, "Ten minutes. Take your time on the pool questions.");
    EXPECT_EQ(s.QuizModified, "1.2.2026, 3:04:05pm");
    EXPECT_EQ(s.TimerSeconds, 600);
    EXPECT_TRUE(s.SequentialPick);
    EXPECT_FALSE(s.MonoFont);
    EXPECT_EQ(s.MinVersion, "2.82");
    EXPECT_EQ(s.BankCount, 8);
    EXPECT_EQ(s.ChapterCount, 2);
    EXPECT_EQ(s.ChapterNames[1], "Planets");
    EXPECT_EQ(s.ChapterNames[2], "Water");
    EXPECT_EQ(s.PoolEntries[0], (std::vector<std::string>{"Mercury", "Venus", "Earth", "Mars", "Jupiter"}));
    EXPECT_EQ(s.PoolIndex[0], "xxx0xxx1xxx2xxx3xxx4");
    // The catalogue puts two questions in chapter A and six in chapter B.
    EXPECT_EQ(s.Catalogue, "A0001A0002B0003B0004B0005B0006B0007B0008");

    // Both planet questions carry [PA]: the written answer, made correct,
    // and the four other planets.
    for (int c : {1, 2}) {
        EXPECT_EQ(s.BankKind[c], "[PA]");
        // Five answers are expected: the written one and the four remaining planets. Once they are
        // sorted, the plain planet name must be absent, because the only copy of the written
        // answer is the starred one in slot 0.
        std::vector<std::string> answers(s.BankAnswers[c].begin(), s.BankAnswers[c].begin() + 5);
        std::sort(answers.begin(), answers.end());
        const std::string right = c == 1 ? "Mercury" : "Mars";
        EXPECT_EQ(s.BankAnswers[c][0], "*" + right);
        EXPECT_EQ(std::count(answers.begin(), answers.end(), right), 0) << "written answer drawn again";
        // Slot 5 stays empty: one written answer plus four pool entries fill slots 0 to 4.
        EXPECT_EQ(s.BankAnswers[c][5], "");
        EXPECT_TRUE(isPermutation(s.BankOrder[c], 5)) << s.BankOrder[c];
    }
    // The [CR] marker is stored in capitals inside the question text.
    EXPECT_EQ(s.BankQuestion[3], "What is the chemical formula of water?[CR](choose one)");
    EXPECT_EQ(s.BankHelp[3], "?Two hydrogen atoms bound to one oxygen atom.");
    EXPECT_EQ(s.BankKind[3], "");
    EXPECT_TRUE(isPermutation(s.BankOrder[3], 3));
    EXPECT_EQ(s.BankKind[4], "[MC]");
    EXPECT_EQ(s.BankKind[5], "[BL]");
    EXPECT_EQ(s.BankAnswers[5][0], "0");
    EXPECT_EQ(s.BankAnswers[5][1], "zero");
    // Blank-answer questions keep no shuffle order.
    EXPECT_EQ(s.BankOrder[5], "");
    EXPECT_EQ(s.BankKind[6], "[DD]");
    EXPECT_EQ(s.BankAnswers[6][2], "Steam");
    EXPECT_EQ(s.BankKind[7], "[SO]");
    EXPECT_EQ(s.BankAnswers[7][0], "Ice sinks in water.");
    EXPECT_EQ(s.BankAnswers[7][1], "*Ice floats on water.");
    EXPECT_EQ(s.BankAnswers[7][2], "None of the above.");
    // The [SO] question keeps its answers in written order, "012".
    EXPECT_EQ(s.BankOrder[7], "012");
    EXPECT_EQ(s.BankKind[8], "[FC]");
    EXPECT_EQ(s.BankHelp[8], "?The Pacific Ocean.");
    EXPECT_EQ(s.BankAnswers[8][0], "");
    // A flash card has no answers and no order; its back is stored as help.
    EXPECT_EQ(s.BankOrder[8], "");
}

TEST(Loader, SingleBlockWithoutHeaderOrChapters)
{
    auto l = load(script({"How much is 2+2?", "*4", "5", ""}));
    ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(l.prompts.infoShown, 0);
    EXPECT_EQ(l.state.BankCount, 1);
    EXPECT_EQ(l.state.ChapterCount, 0);
    // With no chapters, the catalogue entry uses '@' for its letter.
    EXPECT_EQ(l.state.Catalogue, "@0001");
    EXPECT_EQ(l.state.BankAnswers[1][0], "*4");
    EXPECT_EQ(l.state.BankAnswers[1][1], "5");
    EXPECT_TRUE(isPermutation(l.state.BankOrder[1], 2));
    EXPECT_EQ(l.state.MinVersion, ""); // no header, nothing rewritten
}

TEST(Loader, HeaderKeyNeedsItsColonAsFifthCharacter)
{
    // The key is matched whatever its case, as long as its colon is the fifth character.
    auto header = load(script({"titl: Demo", "Q?", "*a", ""}));
    EXPECT_EQ(header.state.QuizTitle, "Demo");
    EXPECT_EQ(header.state.BankQuestion[1], "Q?");
    EXPECT_EQ(header.prompts.infoShown, 1);

    // "title:" has its colon sixth, so the line is question text and no information window is
    // shown.
    auto text = load(script({"title: Demo", "*a", "b", ""}));
    EXPECT_EQ(text.state.QuizTitle, "");
    EXPECT_EQ(text.state.BankQuestion[1], "title: Demo");
    EXPECT_EQ(text.prompts.infoShown, 0);

    // A header key further down is answer text.
    auto later = load(script({"Q?", "*a", "TITL: x", ""}));
    EXPECT_EQ(later.state.BankAnswers[1][1], "TITL: x");
    EXPECT_EQ(later.state.QuizTitle, "");
}

TEST(Loader, KindTagsAreCarriedUntilTheNextChapterLine)
{
    // An apostrophe line starts a chapter. The [bl] line before Q1 applies to every question until
    // the chapter line 'Two.
    auto l = load(script({"'One", "[bl]", "Q1", "a", "", "Q2", "b", "", "Q3", "[bL]", "c", "", "'Two", "Q4", "*d", "e",
                          "", "[eS]", "Q5", "A. x", "b. y", ""}));
    const QuizState& s = l.state;
    EXPECT_EQ(s.BankKind[1], "[BL]");
    EXPECT_EQ(s.BankKind[2], "[BL]");
    EXPECT_EQ(s.BankKind[3], "[bL]"); // a tag after the question wins
    EXPECT_EQ(s.BankOrder[3], "");
    EXPECT_EQ(s.BankKind[4], "");      // the chapter line cleared the carried tag
    EXPECT_EQ(s.BankKind[5], "[eS]");
    EXPECT_EQ(s.BankAnswers[5][0], "x");
    EXPECT_EQ(s.BankAnswers[5][1], "y"); // lower-case prefixes go too
    EXPECT_EQ(s.BankOrder[5], "01");
    // The catalogue puts three questions in chapter A and two in chapter B.
    EXPECT_EQ(s.Catalogue, "A0001A0002A0003B0004B0005");
}

TEST(Loader, LeadingSpacesKeepATagLineFromBeingATag)
{
    // A tag must start its line. This line becomes an ordinary answer, and its leading spaces are
    // kept.
    auto l = load(script({"Q", "  [BL]", "x", ""}));
    EXPECT_EQ(l.state.BankKind[1], "");
    EXPECT_EQ(l.state.BankAnswers[1][0], "  [BL]");
}

TEST(Loader, PoolFillingTable)
{
    struct Case {
        std::vector<std::string> pool;
        std::vector<std::string> written;
        std::vector<std::string> expectedSorted; // answers without their order
    };
    const Case cases[] = {
        // One entry equals the answer: the answer and the four others.
        {{"a", "b", "c", "d", "e"}, {"c"}, {"*c", "a", "b", "d", "e"}},
        // Every entry written: only the written answers.
        {{"a", "b"}, {"a", "*b"}, {"*a", "*b"}},
        // A large pool fills the eight slots.
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, {"x"}, {}},
    };
    for (const auto& c : cases) {
        // Pool A is closed by a lower-case end marker, which the loader accepts. The [PA] tag then
        // draws that pool's answers into the question.
        std::vector<std::string> lines{"[POOLA]"};
        lines.insert(lines.end(), c.pool.begin(), c.pool.end());
        lines.push_back("[/poola]");
        lines.push_back("[PA]");
        lines.push_back("Q");
        lines.insert(lines.end(), c.written.begin(), c.written.end());
        lines.push_back("");
        auto l = load(script(lines));
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
        const auto& answers = l.state.BankAnswers[1];
        std::vector<std::string> shown;
        // Slots nobody filled are empty strings and are left out before counting.
        for (const auto& a : answers)
            if (!a.empty())
                shown.push_back(a);
        EXPECT_TRUE(isPermutation(l.state.BankOrder[1], shown.size()));
        if (c.expectedSorted.empty()) {
            // With twelve entries, the written "x" and seven drawn entries fill all eight slots.
            // After sorting, adjacent_find finds any entry drawn twice.
            EXPECT_EQ(shown.size(), 8u);
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "an entry drawn twice";
            continue;
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.expectedSorted);
    }
}

TEST(Loader, PoolFlashCardIsNotFilledAndTheNextQuestionIsNot)
{
    // The [PA] tag follows the question and the block holds only a help line, so it loads as a
    // flash card with nothing drawn. The next block keeps only its own two answers.
    auto l = load(script({"[POOLA]", "x", "y", "[/POOLA]", "Front", "[PA]", "?Back", "", "Plain", "*p", "q", ""}));
    EXPECT_EQ(l.state.BankKind[1], "[FC]");
    EXPECT_EQ(l.state.BankHelp[1], "?Back");
    EXPECT_EQ(l.state.BankAnswers[1][0], "");
    EXPECT_EQ(l.state.BankKind[2], "");
    EXPECT_EQ(l.state.BankAnswers[2][0], "*p");
    EXPECT_EQ(l.state.BankAnswers[2][1], "q");
    EXPECT_EQ(l.state.BankAnswers[2][2], ""); // nothing drawn from the pool
}

TEST(Loader, SuccessivePoolsAndAPoolOutOfSequence)
{
    auto l = load(script({"[POOLA]", "a", "[/POOLA]", "[poolb]", "b1", "b2", "[/POOLB]", "[POOLD]", "*x", "y", ""}));
    // Pool B is index 1: indexes start at 0 for pool A.
    EXPECT_EQ(l.state.PoolEntries[1], (std::vector<std::string>{"b1", "b2"}));
    // Pools must follow in letter order. D skips C, so "[POOLD]" is read as a question.
    EXPECT_EQ(l.state.BankQuestion[1], "[POOLD]"); // not the next letter: a question
}

TEST(Loader, EightAnswersThenHelpLineDropsTheHelpLine)
{
    // There are eight answer slots, so a help line after eight answers has nowhere to go and is
    // dropped.
    auto l = load(script({"Q", "1", "2", "3", "4", "5", "6", "7", "8", "?help", "", "Next", "a", ""}));
    EXPECT_EQ(l.state.BankAnswers[1][7], "8");
    EXPECT_EQ(l.state.BankHelp[1], "");
    EXPECT_EQ(l.state.BankOrder[1].size(), 8u);
    // The blank line after the help line starts an empty question, which
    // takes the next block's lines as its answers.
    ASSERT_EQ(l.state.BankCount, 2);
    EXPECT_EQ(l.state.BankQuestion[2], "");
    EXPECT_EQ(l.state.BankAnswers[2][0], "Next");
}

TEST(Loader, HelpLinesAndLineBreaks)
{
    auto l = load(script({"One[cr]two[Cr]three", "*a", "?see[cr]here", "", "Q2", "*a", "b", "?h2", ""}));
    // [cr] in any case is stored as [CR]; a question with one answer gets the order "0".
    EXPECT_EQ(l.state.BankQuestion[1], "One[CR]two[CR]three");
    EXPECT_EQ(l.state.BankHelp[1], "?see[CR]here");
    EXPECT_EQ(l.state.BankOrder[1], "0");
    EXPECT_EQ(l.state.BankHelp[2], "?h2");
    EXPECT_EQ(l.state.BankCount, 2);
}

TEST(Loader, FlashCardTagMakesTheNextLineTheBack)
{
    // After an [FC] tag, the line after the front is stored as the back with a '?' prefix. The
    // carried tag makes "F2" a flash card too.
    auto l = load(script({"[FC]", "Front", "Back", "", "F2", "?B2", ""}));
    EXPECT_EQ(l.state.BankKind[1], "[FC]");
    EXPECT_EQ(l.state.BankHelp[1], "?Back");
    EXPECT_EQ(l.state.BankKind[2], "[FC]");
    EXPECT_EQ(l.state.BankHelp[2], "?B2");
}

TEST(Loader, TimeValues)
{
    // typed is what the fake timer prompt returns when the value asks the user, and asked counts
    // how often it was asked.
    struct Case { std::string value; std::optional<std::string> typed; int seconds; int asked; };
    // A bare number is minutes, so "2" gives 120 seconds and "1.5" gives 90. "1 : 30" is minutes
    // and seconds despite the spaces. Negative and oversized values give 0. A cancelled prompt,
    // typed nullopt, still counts as asked once and leaves no timer.
    const Case cases[] = {
        {"1 : 30", {}, 90, 0}, {"2", {}, 120, 0}, {"1.5", {}, 90, 0}, {"0:45", {}, 45, 0}, {"0", {}, 0, 0},
        {"", {}, 0, 0}, {"-5", {}, 0, 0}, {"99999999999", {}, 0, 0},
        {"<user>", std::string("2:30"), 150, 1}, {"<USER>", std::nullopt, 0, 1},
    };
    for (const auto& c : cases) {
        auto l = load(script({"TIME: " + c.value, "Q", "a", ""}), c.typed);
        EXPECT_EQ(l.state.TimerSeconds, c.seconds) << c.value;
        EXPECT_EQ(l.prompts.timerAsked, c.asked) << c.value;
    }
}

TEST(Loader, MinimumVersionAndOptions)
{
    struct Case { std::string value; std::string version; bool mono, seq, recycle; int feedback; };
    // An empty value gives 2.63, and <nofb> alone gives 2.92 and feedback mode -1. A written
    // version below what an option needs is raised, so 2.0 with <recy> becomes 2.84; a higher one
    // such as 3.1 is kept. Option tags are matched whatever their case.
    const Case cases[] = {
        {"<nofb>", "2.92", false, false, false, -1},
        {"", "2.63", false, false, false, 0},
        {"3.1 <MONO>", "3.1", true, false, false, 0},
        {"<Seqq> 2.9", "2.9", false, true, false, 0},
        {"2.0<recy><mono>", "2.84", true, false, true, 0},
    };
    for (const auto& c : cases) {
        auto l = load(script({"MVER: " + c.value, "Q", "a", ""}));
        EXPECT_EQ(l.state.MinVersion, c.version) << c.value;
        EXPECT_EQ(l.state.MonoFont, c.mono) << c.value;
        EXPECT_EQ(l.state.SequentialPick, c.seq) << c.value;
        EXPECT_EQ(l.state.RecycleIncorrect, c.recycle) << c.value;
        EXPECT_EQ(static_cast<int>(l.state.FeedbackMode), c.feedback) << c.value;
    }
}

TEST(Loader, ModifiedKeepsItsOwnValueAndLastKeyWins)
{
    // MODI is stored as written, not parsed as a date. When a key repeats, the last value wins.
    auto l = load(script({"MODI: yesterday", "TITL: one", "TITL: two", "Q", "a", ""}));
    EXPECT_EQ(l.state.QuizModified, "yesterday");
    EXPECT_EQ(l.state.QuizTitle, "two");
}

TEST(Loader, LineEndsAndEncodings)
{
    // LF-only and a lone CR end lines; a UTF-8 file becomes Windows-1252.
    auto lf = load("Caf\xC3\xA9?\n*oui\rnon\n");
    ASSERT_EQ(lf.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(lf.state.BankQuestion[1], "Caf\xE9?");
    EXPECT_EQ(lf.state.BankAnswers[1][1], "non");
    // Trailing spaces go in a plain file.
    auto trimmed = load(script({"Q   ", "[BL]  ", "a ", ""}));
    EXPECT_EQ(trimmed.state.BankKind[1], "[BL]");
    EXPECT_EQ(trimmed.state.BankAnswers[1][0], "a");
}

TEST(Loader, EndOfFileEndsTheLastBlock)
{
    // The file has no final line break; the second block still ends at the end of the file.
    auto l = load("Q1\r\n*a\r\nb\r\n\r\nQ2\r\n*c");
    EXPECT_EQ(l.state.BankCount, 2);
    EXPECT_EQ(l.state.BankAnswers[2][0], "*c");
    // One more blank line at the end makes an empty question.
    auto extra = load("Q1\r\n*a\r\n\r\n\r\n");
    EXPECT_EQ(extra.state.BankCount, 2);
    EXPECT_EQ(extra.state.BankQuestion[2], "");
}

TEST(Loader, EncryptedFileIsReadWithoutAPassword)
{
    const std::vector<std::string> plain{"TITL: Secret", "Q \xE9t\xE9", "*yes", "no", ""};
    // Key line: only its tenth character matters to the quiz taker.
    std::string key = "ABCDEFGHI";
    key += static_cast<char>(32 * 5 + 17);
    key += "XYZ";
    // One cipher object, started from the key line, enciphers the lines one after another. They
    // follow the magic line and the key line, joined with CR LF.
    quizfile::TextCipher cipher(quizfile::textCipherStart(key));
    std::string file = std::string(quizfile::kEncryptedMagic) + "\r\n" + key;
    for (auto line : plain) {
        cipher.encipher(line);
        file += "\r\n" + line;
    }
    auto l = load(file);
    ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
    EXPECT_EQ(l.state.QuizTitle, "Secret");
    EXPECT_EQ(l.state.BankQuestion[1], "Q \xE9t\xE9");
    EXPECT_EQ(l.state.BankAnswers[1][1], "no");
}

TEST(Loader, RefusedFiles)
{
    std::string tooManyChapters;
    // 26 chapters is one more than the limit of 25.
    for (int i = 1; i <= 26; ++i)
        tooManyChapters += "'C" + std::to_string(i) + "\r\nQ\r\na\r\n\r\n";
    std::string tooManyQuestions;
    // 10000 questions is one more than the limit of 9999.
    for (int i = 1; i <= 10000; ++i)
        tooManyQuestions += "Q\r\na\r\n\r\n";
    std::string bigPool = "[POOLA]\r\n";
    // Entries 0 through 1000 make 1001, one more than the limit.
    for (int i = 0; i <= 1000; ++i)
        bigPool += "e" + std::to_string(i) + "\r\n";
    bigPool += "[/POOLA]\r\nQ\r\na\r\n";

    struct Case { std::string name; std::string text; std::string messageStart; };
    // Each message is checked only for its start, via rfind at position 0. The binary case is
    // built with an explicit length of 7, so its NUL bytes stay in the text.
    const Case cases[] = {
        {"short key line", std::string(quizfile::kEncryptedMagic) + "\r\n123456789\r\nabc", "Encrypted File is Corrupt."},
        {"no key line", std::string(quizfile::kEncryptedMagic), "Encrypted File is Corrupt."},
        {"26 chapters", tooManyChapters, "This quiz has more than 25 chapters."},
        {"10000 questions", tooManyQuestions, "This quiz holds more than 9999 questions."},
        {"1001 pool entries", bigPool, "Answer pool A holds more than 1000 entries."},
        {"pool without end", script({"[POOLA]", "x", "Q", "a", ""}), "Answer pool A has no end line \"[/POOLA]\""},
        {"second pool without end", script({"[POOLA]", "x", "[/POOLA]", "[POOLB]", "y"}), "Answer pool B has no end line"},
        {"binary", std::string("\x7f" "ELF\0\0\1", 7), "This file is not a quiz script."},
        {"empty", "", "This file holds no questions."},
        {"header only", script({"TITL: x", "AUTH: y"}), "This file holds no questions."},
    };
    for (const auto& c : cases) {
        auto l = load(c.text);
        EXPECT_EQ(l.result.outcome, LoadOutcome::Refused) << c.name;
        EXPECT_EQ(l.result.message.rfind(c.messageStart, 0), 0u) << c.name << ": " << l.result.message;
    }
}

TEST(Loader, ResetForANewScriptClearsTheHeader)
{
    // TIME: 5 is five minutes, and the MVER options turn off feedback and turn on the mono font.
    auto l = load(script({"TIME: 5", "MVER: <NOFB><MONO>", "Q", "a", ""}));
    ASSERT_EQ(l.state.TimerSeconds, 300);
    l.state.WindowMode = modes::Window::Quiz;
    // The reset clears the header values but keeps the window mode.
    l.state.resetForNewScript();
    quizfile::Rng rng(3);
    FakePrompts prompts;
    loadScriptText(l.state, script({"Q", "a", ""}), "", rng, prompts);
    EXPECT_EQ(l.state.TimerSeconds, 0);
    EXPECT_FALSE(l.state.MonoFont);
    EXPECT_EQ(l.state.FeedbackMode, modes::Feedback::Shown);
    EXPECT_EQ(l.state.BankCount, 1);
    EXPECT_EQ(l.state.WindowMode, modes::Window::Quiz);
}

TEST(Loader, NamesComeFromThePath)
{
    QuizState s;
    s.QuizPath = "/home/ann/quizzes/Earth.qzf";
    // The name is the file's stem. The picture folder is the path without its extension, plus a
    // slash.
    setNamesFromPath(s);
    EXPECT_EQ(s.QuizName, "Earth");
    EXPECT_EQ(s.PictureFolder, "/home/ann/quizzes/Earth/");
    // Setting TZ to UTC makes the formatted time the same on any machine. The format is
    // month.day.year with a 12-hour clock.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(modifiedDateText(1079273100), "3.14.2004, 2:05:00pm");
    // Fourteen hours earlier is the midnight hour, which shows as 12:05:00am.
    EXPECT_EQ(modifiedDateText(1079273100 - 14 * 3600), "3.14.2004, 12:05:00am");
}

TEST(Loader, EncryptedFileLoadsWhateverItsKeyLineHolds)
{
    // Older writers, and ours until lately, leave a 0 at a field position
    // whenever the random high part is 0.
    const std::string sixteen = "sixteen letters!";
    struct Case { const char* what; std::string key; std::string password; };
    const Case cases[] = {
        {"0 at position 6 (16-character password)", keyLineWith(0, 12, 37, 35, sixteen), sixteen},
        {"0 at position 8 (no fillers)", keyLineWith(22, 0, 37, 35, "Secret"), "Secret"},
        {"0 at position 10 (text cipher from 0)", keyLineWith(22, 12, 0, 35, "Secret"), "Secret"},
        {"0 at position 11 (password cipher from 0)", keyLineWith(22, 12, 37, 0, "Secret"), "Secret"},
        {"0 at all four", keyLineWith(0, 0, 0, 0, sixteen), sixteen},
        {"LF, Ctrl-Z and 255 in the fields", keyLineWith(0xF6, '\n', 0x1A, 0xFF, "Secret"), "Secret"},
    };
    // The everyPrintableByte line sends every code from 33 to 255 through the cipher.
    const std::vector<std::string> plain{"TITL: Locked", "Q one?", "*yes", "no", "", everyPrintableByte(), "*x", ""};
    // The plain load is the reference each encrypted variant must match.
    const auto expected = load(quizfile::joinCrLf(plain));
    ASSERT_EQ(expected.result.outcome, LoadOutcome::Loaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain lines are written under the given key line, so each case exercises exactly its
        // field values.
        const std::string file = quizfile::writeEncryptedWithKeyLine(plain, c.key);
        auto l = load(file);
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
        EXPECT_EQ(bankOf(l.state), bankOf(expected.state));
        // The editor opens the same file with its password.
        const auto lines = quizfile::readEncrypted(file, c.password);
        ASSERT_TRUE(lines.ok()) << lines.error();
        EXPECT_EQ(lines.value(), plain);
    }

    // Only the tenth character matters to the quiz taker: any other code
    // but CR anywhere in the key line is part of it.
    for (int code = 0; code < 256; ++code) {
        if (code == '\r')
            continue;
        // The key line is eleven copies of one code, which covers every field position at once.
        const std::string key(11, static_cast<char>(code));
        auto l = load(quizfile::writeEncryptedWithKeyLine(plain, key));
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << "code " << code << ": " << l.result.message;
        EXPECT_EQ(bankOf(l.state), bankOf(expected.state)) << "code " << code;
    }
}

TEST(Loader, EditorEncryptedSavesLoadForAnyPassword)
{
    // What the editor's Save Encrypted and `skrib --encrypt` write: a fresh
    // key line, then the script through the encrypted save.
    const std::string text = script({"TITL: Round trip", "TIME: 1:30", "[POOLA]", "Mercury", "Venus \xE9\x80", "[/POOLA]",
                                     "'Planets", "[PA]", "Closest?", "Mercury", "", "'Odd bytes", everyPrintableByte(),
                                     "*\xA0\xFF", "\x81\x8D\x8F\x90\x9D", "?help \xA0", "", "Last", "*a", ""});
    // The same text and the same extra arguments are passed to this load and every encrypted one
    // below, so bankOf can compare them.
    const auto expected = load(text, std::nullopt, 5);
    ASSERT_EQ(expected.result.outcome, LoadOutcome::Loaded);
    ASSERT_EQ(expected.state.BankCount, 3);

    // A fixed seed makes the 600 passwords the same on every run. Each is 1 to 16 characters with
    // codes from 32 to 255.
    quizfile::Rng rng(20240613);
    for (int i = 0; i < 600; ++i) {
        std::string password(static_cast<std::size_t>(1 + rng.below(16)), ' ');
        for (char& ch : password)
            ch = static_cast<char>(32 + rng.below(224));
        // The second argument alternates between true and false, so both kinds of key line get
        // tested.
        const std::string keyLine = quizfile::makeKeyLine(password, i % 2 == 0, rng);
        ASSERT_FALSE(keyLine.empty());
        const skrib::EncryptedSave save = skrib::encryptedSaveBytes(text, keyLine);
        // The save must not have replaced any control character, or the loaded bank could differ
        // from the plain text.
        ASSERT_EQ(save.controlsReplaced, 0u);
        auto l = load(save.bytes, std::nullopt, 5);
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded)
            << "password #" << i << " of length " << password.size() << ": " << l.result.message;
        ASSERT_EQ(bankOf(l.state), bankOf(expected.state)) << "password #" << i;
    }
}

TEST(Loader, ReadsAFileAsEncryptedExactlyWhenTheEditorDoes)
{
    const std::string magic(quizfile::kEncryptedMagic);
    const std::string key = keyLineWith(22, 12, 37, 35, "Secret");
    std::string body = "\r\n" + key;
    quizfile::TextCipher cipher(quizfile::textCipherStart(key));
    for (std::string line : {"Hidden?", "*yes", "no", ""}) {
        cipher.encipher(line);
        body += "\r\n" + line;
    }
    struct Case { const char* what; std::string firstLine; bool encrypted; };
    // The magic line is recognised alone, with trailing spaces, or after a byte-order mark. A
    // leading space or a trailing tab makes the file plain for both the editor's reader and the
    // loader.
    const Case cases[] = {
        {"the magic line", magic, true},
        {"trailing spaces", magic + "   ", true},
        {"after a byte-order mark", "\xEF\xBB\xBF" + magic, true},
        {"a leading space", " " + magic, false},
        {"a trailing tab", magic + "\t", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.firstLine + body;
        EXPECT_EQ(quizfile::isEncrypted(file), c.encrypted);
        EXPECT_EQ(quizfile::readEncrypted(file, "Secret").ok(), c.encrypted);
        auto l = load(file);
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
        // A file read as plain still loads, but its first question is the first line rather than
        // "Hidden?".
        EXPECT_EQ(l.state.BankQuestion[1] == "Hidden?", c.encrypted) << l.state.BankQuestion[1];
    }
    // Enciphered lines end only at CR: after an LF-ended first line the file
    // is plain for both programs, and the quiz taker says what it shows.
    const std::string lfFile = magic + "\nQ\n*a\n";
    EXPECT_FALSE(quizfile::isEncrypted(lfFile));
    auto lf = load(lfFile);
    ASSERT_EQ(lf.result.outcome, LoadOutcome::Loaded) << lf.result.message;
    EXPECT_EQ(lf.state.BankQuestion[1], magic);
}

TEST(Loader, ByteOrderMarkIsDroppedWhateverTheEncoding)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* what; std::string text; std::string title; };
    // Each encoding carries a BOM before a header, a timer and a pool. Each must still show the
    // information window once, load two minutes and keep its one pool entry.
    const Case cases[] = {
        {"Windows-1252", bom + script({"TITL: Caf\xE9", "TIME: 2", "[POOLA]", "p", "[/POOLA]", "Q \xE9", "*a", ""}),
         "Caf\xE9"},
        {"UTF-8", bom + script({"TITL: Caf\xC3\xA9", "TIME: 2", "[POOLA]", "p", "[/POOLA]", "Q \xC3\xA9", "*a", ""}),
         "Caf\xE9"},
        {"ASCII", bom + script({"TITL: Cafe", "TIME: 2", "[POOLA]", "p", "[/POOLA]", "Q e", "*a", ""}), "Cafe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = load(c.text);
        ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
        EXPECT_EQ(l.state.QuizTitle, c.title);
        EXPECT_EQ(l.state.TimerSeconds, 120);
        ASSERT_EQ(l.state.PoolEntries[0].size(), 1u);
        EXPECT_EQ(l.state.BankCount, 1);
        EXPECT_EQ(l.prompts.infoShown, 1);
    }
    // Without a header the mark would glue itself to a pool marker.
    auto pool = load(bom + script({"[POOLA]", "p", "[/POOLA]", "Q", "a", ""}));
    EXPECT_EQ(pool.state.PoolEntries[0].size(), 1u);
    EXPECT_EQ(pool.state.BankCount, 1);
}

TEST(Loader, BlankLinesAfterTheLastQuestionAreNotQuestions)
{
    std::string full;
    // 9999 questions is exactly the limit, each block ending with a blank line.
    for (int i = 1; i <= 9999; ++i)
        full += "Q" + std::to_string(i) + "\r\n*a\r\nb\r\n\r\n";
    struct Case { const char* what; std::string text; int questions; std::string refusal; };
    // Extra blank lines, including ones of spaces only, are not questions. A real 10000th question
    // is refused, and a file of nothing but line feeds holds no questions.
    const Case cases[] = {
        {"one blank line more", full + "\r\n", 9999, ""},
        {"several, some of spaces", full + "\r\n  \r\n\n\r\n", 9999, ""},
        {"a real 10000th question", full + "\r\nQ\r\na\r\n", 0, "This quiz holds more than 9999 questions."},
        {"nothing but blank lines", std::string(60000, '\n'), 0, "This file holds no questions."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = load(c.text);
        if (c.refusal.empty()) {
            ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded) << l.result.message;
            EXPECT_EQ(l.state.BankCount, c.questions);
            // The last question kept must be the 9999th written one.
            EXPECT_EQ(l.state.BankQuestion[9999], "Q9999");
        } else {
            EXPECT_EQ(l.result.outcome, LoadOutcome::Refused);
            EXPECT_EQ(l.result.message.rfind(c.refusal, 0), 0u) << l.result.message;
        }
    }
}

TEST(Loader, OpensOnlyRegularFiles)
{
    // mkdtemp fills in the X's with a fresh directory name. The directory holds a named pipe and a
    // regular quiz file.
    char dirTemplate[] = "/tmp/orba-loader-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::filesystem::path dir(dirTemplate);
    const std::string fifo = (dir / "pipe.qzf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir / "quiz.qzf", std::ios::binary) << "Q\r\n*a\r\n";

    struct Case { std::string path; LoadOutcome outcome; };
    const Case cases[] = {
        {fifo, LoadOutcome::Refused},          // would wait for a writer for ever
        {"/dev/zero", LoadOutcome::Refused},   // would never end
        {"/dev/null", LoadOutcome::Refused},
        {dir.string(), LoadOutcome::Refused},
        {(dir / "quiz.qzf").string(), LoadOutcome::Loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QuizState s;
        s.resetForNewScript();
        s.QuizPath = c.path;
        quizfile::Rng rng(1);
        FakePrompts prompts;
        const LoadResult r = loadScriptFile(s, rng, prompts);
        EXPECT_EQ(r.outcome, c.outcome) << r.message;
        // A refusal must always explain itself with a message.
        if (c.outcome == LoadOutcome::Refused) {
            EXPECT_FALSE(r.message.empty());
        }
    }
    // The temporary directory and everything in it are removed after the cases run.
    std::filesystem::remove_all(dir);
}
