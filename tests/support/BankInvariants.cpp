/*
 * Checks a QuizState against the rules a loaded bank and a drawn quiz must keep, and adds one
 * message per broken rule. Counts and array sizes are checked first, and the check returns as soon
 * as one fails. So the per-question loops index only arrays whose sizes are known. The bank check
 * reads each five-character catalogue record (a chapter letter plus a four-digit number) alongside
 * that question's order string and answers. The quiz check decodes each quiz code back into a bank
 * number and compares the copied fields.
 */
#include "support/BankInvariants.h"

#include "orba/state/QuizState.h"
#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"
#include "quizfile/Numbers.h"

#include <array>
#include <cstddef>
#include <set>
#include <string_view>

namespace {

// An order string lists each of the first n answer slots exactly once.
bool isSlotPermutation(std::string_view order)
{
    // Each character is '0' + slot, and every slot must be below the order's length. So an order
    // of length n uses each of 0..n-1 exactly once: "201" passes, while "21" fails because slot 2
    // is not below 2. An empty order passes.
    if (order.size() > static_cast<std::size_t>(quizfile::kAnswerSlots))
        return false;
    std::array<bool, quizfile::kAnswerSlots> seen{};
    for (char d : order) {
        const int slot = d - '0';
        if (slot < 0 || slot >= static_cast<int>(order.size()) || seen[static_cast<std::size_t>(slot)])
            return false;
        seen[static_cast<std::size_t>(slot)] = true;
    }
    return true;
}

std::string atQuestion(const char* what, int number)
{
    return std::string(what) + " (question " + std::to_string(number) + ")";
}

} // namespace

BrokenInvariants brokenBankInvariants(const QuizState& s)
{
    BrokenInvariants broken;
    // Returns the condition, so a failed size check can stop the walk before anything is indexed.
    auto require = [&broken](bool ok, std::string what) {
        if (!ok)
            broken.push_back(std::move(what));
        return ok;
    };

    require(s.ChapterCount >= 0 && s.ChapterCount <= quizfile::kMaxChapters, "chapter count within 0..25");
    require(s.TimerSeconds >= 0, "timer not negative");
    // Without a sane count and arrays of its size, nothing below can be read.
    if (!require(s.BankCount >= 1 && s.BankCount <= quizfile::kMaxQuestions, "bank count within 1..9999"))
        return broken;
    const auto n = static_cast<std::size_t>(s.BankCount) + 1;
    if (!require(s.BankQuestion.size() == n && s.BankKind.size() == n && s.BankAnswers.size() == n
                     && s.BankHelp.size() == n && s.BankOrder.size() == n,
                 "bank arrays hold index 0..BankCount"))
        return broken;
    if (!require(s.Catalogue.size() == static_cast<std::size_t>(s.BankCount) * 5,
                 "one catalogue record per question"))
        return broken;

    // '@' sits just before 'A', so the first record may carry '@' or any chapter letter. After
    // that, letters must never decrease or pass '@' + ChapterCount; with 3 chapters, 'C' is the
    // highest.
    char lastLetter = '@';
    for (int c = 1; c <= s.BankCount; ++c) {
        const auto at = static_cast<std::size_t>(c - 1) * 5;
        const char letter = s.Catalogue[at];
        require(letter >= lastLetter && letter <= '@' + s.ChapterCount,
                atQuestion("catalogue letters follow the chapters", c));
        lastLetter = letter;
        // The four characters after the letter must be c zero-padded to four digits, for example
        // "0007" for question 7.
        require(s.Catalogue.compare(at + 1, 4, quizfile::zeroPadded(c, 4)) == 0,
                atQuestion("catalogue numbers run 0001..", c));

        const auto i = static_cast<std::size_t>(c);
        require(isSlotPermutation(s.BankOrder[i]),
                atQuestion("order string is a permutation of the answer slots", c));
        if (s.BankKind[i] == quizfile::kFlashCard)
            require(s.BankOrder[i].empty() && s.BankAnswers[i][0].empty(),
                    atQuestion("a flash card has no choices", c));
        // Blanks keep their accepted answers without an order; every other
        // question shows all its answers, so none may lie beyond the order.
        if (quizfile::toUpperAscii(s.BankKind[i]) != quizfile::kBlank) {
            // Slots from the order's length onward must be empty. The loop breaks at the first
            // filled slot, so a question is reported at most once.
            for (std::size_t slot = s.BankOrder[i].size(); slot < s.BankAnswers[i].size(); ++slot) {
                if (!require(s.BankAnswers[i][slot].empty(),
                             atQuestion("every answer has a place in the order", c)))
                    break;
            }
        }
    }
    for (std::size_t p = 0; p < s.PoolEntries.size(); ++p) {
        const int pool = static_cast<int>(p) + 1;
        require(s.PoolEntries[p].size() <= static_cast<std::size_t>(quizfile::kMaxPoolEntries),
                "pool " + std::to_string(pool) + " within 1000 entries");
        // The index holds four characters per pool entry.
        require(s.PoolIndex[p].size() == s.PoolEntries[p].size() * 4,
                "one index record per entry of pool " + std::to_string(pool));
    }
    return broken;
}

BrokenInvariants brokenQuizInvariants(const QuizState& s, int length)
{
    BrokenInvariants broken;
    auto require = [&broken](bool ok, std::string what) {
        if (!ok)
            broken.push_back(std::move(what));
        return ok;
    };

    require(s.QuizLength == length, "quiz has the length asked for");
    // With a negative length there are no codes to check after the length test.
    if (length < 0)
        return broken;
    if (!require(s.QuizCodes.size() == static_cast<std::size_t>(length) * 5, "one code per quiz question"))
        return broken;
    const auto n = static_cast<std::size_t>(length) + 1;
    if (!require(s.QuizQuestion.size() >= n && s.QuizKind.size() >= n && s.QuizChoices.size() >= n
                     && s.QuizHelp.size() >= n,
                 "quiz arrays hold index 1..QuizLength"))
        return broken;

    std::set<int> drawn;
    for (int g = 1; g <= length; ++g) {
        const std::string_view code = std::string_view(s.QuizCodes).substr(static_cast<std::size_t>(g - 1) * 5, 5);
        int b = 0;
        bool digits = true;
        // Non-digit characters still feed b, but b is used only when every character was a digit.
        for (char d : code.substr(1)) {
            digits = digits && d >= '0' && d <= '9';
            b = b * 10 + (d - '0');
        }
        if (!require(digits, atQuestion("code number is four digits", g)))
            continue;
        const auto bank = static_cast<std::size_t>(b);
        // Every bound is tested before indexing, so a code naming a missing question is reported
        // rather than read. bank * 5 <= Catalogue.size() keeps the record at (bank - 1) * 5 in
        // range.
        if (!require(b >= 1 && b <= s.BankCount && bank * 5 <= s.Catalogue.size() && bank < s.BankQuestion.size()
                         && bank < s.BankKind.size() && bank < s.BankHelp.size(),
                     atQuestion("code names a bank question", g)))
            continue;
        require(code[0] == s.Catalogue[(bank - 1) * 5], atQuestion("code carries its chapter letter", g));
        // insert reports false for a bank number already drawn.
        require(drawn.insert(b).second, atQuestion("no question drawn twice", g));
        const auto q = static_cast<std::size_t>(g);
        require(s.QuizQuestion[q] == s.BankQuestion[bank] && s.QuizKind[q] == s.BankKind[bank]
                    && s.QuizHelp[q] == s.BankHelp[bank],
                atQuestion("quiz question copies its bank question", g));
    }
    return broken;
}

std::string describe(const BrokenInvariants& broken)
{
    // Each message gets its own newline, so an empty list gives an empty string.
    std::string text;
    for (const auto& line : broken)
        text += line + "\n";
    return text;
}
