/*
 * Turns arbitrary fuzz bytes into invariant checks, returning the broken ones. runContainerHarness
 * feeds the bytes to the encrypted-file readers, then builds a password and lines from them and
 * requires the written file to read back exactly. runLoaderHarness loads the bytes as a script,
 * checks the bank, then draws a quiz in both pick orders and checks each. runSavedTestHarness
 * reads the bytes as a saved test over a quiz in progress. It then checks either the loaded state
 * and a write-read-write cycle, or that a rejected file left the state as it was. Finally it
 * builds its own quiz from the bytes and runs it through the same cycle.
 */
#include "support/FuzzHarness.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/setup/SavedTest.h"
#include "orba/state/QuizState.h"
#include "quizfile/Cipher.h"
#include "quizfile/Container.h"
#include "quizfile/KeyLine.h"
#include "quizfile/Lines.h"
#include "quizfile/Rng.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The timer dialog answers on even input sizes and is closed otherwise, so
// both ways through a "TIME: <USER>" line get explored.
class FuzzPrompts final : public LoaderPrompts {
public:
    explicit FuzzPrompts(bool answerTimer) : answerTimer_(answerTimer) {}
    std::optional<std::string> askTimer() override
    {
        // A non-empty answer gives the loader a timer value, and nullopt stands for the dialog
        // being closed.
        return answerTimer_ ? std::optional<std::string>("1:30") : std::nullopt;
    }
    void showFileInfo(QuizState&) override {}

private:
    bool answerTimer_;
};

// Prefixes each message with context, so a report says which pass produced it.
void append(BrokenInvariants& to, BrokenInvariants&& more, const std::string& context)
{
    for (auto& line : more)
        to.push_back(context + line);
}

// Most calls here are made only for their effect on the reader, and their results are dropped. The
// one rule checked is that a file which decrypts under any of the tried passwords must also have a
// readable key line.
void readAll(std::string_view bytes, BrokenInvariants& broken)
{
    using namespace quizfile;
    (void)isEncrypted(bytes);
    const auto key = encryptedKeyLine(bytes);
    for (std::string_view password : {"Secret", "x", "", "ABCDEFGHIJKLMNOP"}) {
        const auto lines = readEncrypted(bytes, password);
        if (lines.ok() && !key.ok())
            broken.push_back("a file that reads with password \"" + std::string(password)
                             + "\" has a readable key line");
    }

    (void)readKeyLine(bytes);
    (void)passwordMatches(bytes, "Secret");
    TextCipher cipher(textCipherStart(bytes));
    // Deciphers at most the first 512 bytes, working on a copy.
    std::string copy(bytes.substr(0, 512));
    cipher.decipher(copy);
}

void roundTrip(std::string_view bytes, BrokenInvariants& broken)
{
    using namespace quizfile;
    if (bytes.empty())
        return;
    // The first byte picks a password length; the rest become script lines
    // of printable codes, which the cipher must restore exactly.
    const std::size_t length = 1 + static_cast<unsigned char>(bytes[0]) % 16;
    std::string password(bytes.substr(1, length));
    if (password.empty())
        return;
    // The lines are split from everything after the first byte, password bytes included. Replacing
    // control characters with spaces leaves no CR inside a line, so the split can be restored
    // exactly.
    std::vector<std::string> lines = splitLines(bytes.substr(1), LineEnds::CrOnly);
    for (auto& line : lines)
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 32)
                c = ' ';
    // The split of empty text gives one empty line; clearing it lets empty input mean no lines at
    // all.
    if (lines.size() == 1 && lines[0].empty())
        lines.clear();

    // The seed depends only on the input's size and last byte, so the same input always writes the
    // same file.
    Rng rng(bytes.size() * 2654435761u + static_cast<unsigned char>(bytes.back()));
    const bool remember = bytes.size() % 2 == 0;
    const std::string file = writeEncrypted(lines, password, remember, rng);
    // For a password that cannot be stored, the writer must return an empty string, and nothing
    // more is checked.
    if (!isStorablePassword(password)) {
        if (!file.empty())
            broken.push_back("nothing is written under a password that cannot be stored");
        return;
    }
    const auto read = readEncrypted(file, password);
    if (!read.ok())
        broken.push_back("a written file reads back: " + read.error());
    else if (read.value() != lines)
        broken.push_back("a written file reads back as the lines written");
    const auto key = encryptedKeyLine(file);
    if (!key.ok())
        broken.push_back("a written file has a readable key line: " + key.error());
    else if (key.value().remember != remember)
        broken.push_back("a written key line keeps whether the password is remembered");
}

template <class T>
const T& at(const std::vector<T>& values, int index)
{
    // An index out of range yields a default-constructed value. This lets arrays of different
    // lengths be compared entry by entry, with missing entries counting as empty.
    static const T none{};
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : none;
}

// What a quiz in progress looks like before a load is tried over it.
QuizState quizInProgress()
{
    // A one-question quiz with a typed answer, a timer and non-default modes. A failed read must
    // leave these values untouched, and a read-back that skips a field shows up as a difference.
    // The arrays have two entries to cover indexes 0 and 1.
    QuizState s;
    s.resetForNewScript();
    s.QuizName = "in progress";
    s.QuizLength = 1;
    s.QuizCodes = "@0001";
    s.QuizQuestion.assign(2, "Question");
    s.QuizKind.assign(2, "");
    s.QuizChoices.assign(2, AnswerSlots{"*a", "b"});
    s.QuizHelp.assign(2, "");
    s.createAnswerArrays(1);
    s.TypedAnswer[1] = "typed";
    s.ReachedNumber = 1;
    s.ShownNumber = 1;
    s.TimerSeconds = 90;
    s.FeedbackMode = modes::Feedback::NoFeedback;
    s.WindowMode = modes::Window::Chapters;
    return s;
}

// What every state that a load accepts must hold, so that the quiz window
// can index it without checking again.
BrokenInvariants loadedStateInvariants(const QuizState& s)
{
    BrokenInvariants broken;
    const auto size = static_cast<std::size_t>(s.QuizLength) + 1;
    if (s.QuizLength < 1)
        broken.push_back("a loaded quiz has a question");
    if (s.QuizQuestion.size() != size || s.QuizKind.size() != size || s.QuizChoices.size() != size
        || s.QuizHelp.size() != size)
        broken.push_back("the loaded quiz arrays run 0..QuizLength");
    if (s.TypedAnswer.size() != size || s.ChoiceChecked.size() != size || s.DropSlot.size() != size)
        broken.push_back("the loaded answer arrays run 0..QuizLength");
    // size * 5 - 5 is QuizLength * 5, five characters per question.
    if (s.QuizCodes.size() != size * 5 - 5)
        broken.push_back("QuizCodes holds five characters per question");
    // ReachedNumber 0 allows ShownNumber 0; once a question is reached, ShownNumber must be at
    // least 1.
    if (s.ReachedNumber < 0 || s.ReachedNumber > s.QuizLength || s.ShownNumber > s.ReachedNumber
        || (s.ReachedNumber > 0 && s.ShownNumber < 1))
        broken.push_back("1 <= ShownNumber <= ReachedNumber <= QuizLength");
    if (s.AnsweredCount != s.CorrectCount + s.IncorrectCount)
        broken.push_back("AnsweredCount = CorrectCount + IncorrectCount");
    if (s.ChapterCount < 0 || s.ChapterCount > 25)
        broken.push_back("ChapterCount is 0..25");
    if (s.IncorrectList.size() != static_cast<std::size_t>(s.IncorrectCount) + 1)
        broken.push_back("IncorrectList runs 0..IncorrectCount");
    for (std::size_t i = 1; i < s.IncorrectList.size(); ++i)
        if (s.IncorrectList[i] < 1 || s.IncorrectList[i] > s.ReachedNumber)
            broken.push_back("IncorrectList holds positions already reached");
    if (s.ReviewingIncorrect && (s.ReviewPosition < 1 || s.ReviewPosition > s.IncorrectCount))
        broken.push_back("a review of the incorrect answers points into the list");
    for (const auto& slots : s.DropSlot)
        for (auto slot : slots)
            if (slot > 16)
                broken.push_back("drag slots are 0..16");
    return broken;
}

// Writes the state, reads it back over another quiz and writes it again.
void writeReadWrite(const QuizState& state, const savedtest::SubmitButton& submit, BrokenInvariants& broken,
                    const std::string& context)
{
    // The read goes into a quiz in progress rather than a blank state, so a field the reader fails
    // to set keeps a value that differs from what was written.
    const std::string written = savedtest::write(state, submit);
    QuizState again = quizInProgress();
    const auto read = savedtest::read(written, again);
    if (!read.ok()) {
        broken.push_back(context + "what is written reads back");
        return;
    }
    for (const std::string& field : savedTestDifferences(state, again))
        broken.push_back(context + field + " reads back as written");
    if (read.value().caption != submit.caption || read.value().tag != submit.tag)
        broken.push_back(context + "the submit button reads back as written");
    // Writing the read-back state with the read-back button must give the same bytes again.
    if (savedtest::write(again, read.value()) != written)
        broken.push_back(context + "a file read back writes the same bytes again");
}

// A small quiz whose every kept text and answer comes from the bytes, so
// that line breaks, bars, percent signs and every drag slot get written.
QuizState quizFromBytes(std::string_view bytes, savedtest::SubmitButton& submit)
{
    std::size_t cursor = 0;
    // Takes one length byte, modulo most + 1, then up to that many bytes. For example, "\x03abcd"
    // with most 12 gives "abc" and moves the cursor by 4. Past the end it gives "" but still moves
    // the cursor by one.
    auto piece = [&](std::size_t most) {
        const std::size_t length = cursor < bytes.size() ? static_cast<unsigned char>(bytes[cursor]) % (most + 1) : 0;
        const std::string text(bytes.substr(std::min(cursor + 1, bytes.size()), length));
        cursor += 1 + text.size();
        return text;
    };
    auto byte = [&]() -> unsigned {
        // Returns 0 once the bytes run out, so a short input still builds a complete quiz.
        return cursor < bytes.size() ? static_cast<unsigned char>(bytes[cursor++]) : 0u;
    };

    QuizState s;
    s.resetForNewScript();
    s.QuizLength = 1 + static_cast<int>(byte() % 3);
    s.createAnswerArrays(s.QuizLength);
    const auto size = static_cast<std::size_t>(s.QuizLength) + 1;
    s.QuizQuestion.assign(size, {});
    s.QuizKind.assign(size, {});
    s.QuizChoices.assign(size, {});
    s.QuizHelp.assign(size, {});
    // byte() % size keeps ReachedNumber within 0..QuizLength.
    s.ReachedNumber = static_cast<int>(byte() % size);
    s.ShownNumber = s.ReachedNumber;
    // byte() % 3 - 1 gives -1, 0 or 1 for the feedback mode.
    s.FeedbackMode = static_cast<modes::Feedback>(static_cast<int>(byte() % 3) - 1);
    s.QuizName = piece(12);
    s.PictureFolder = piece(12);
    submit.caption = piece(8);
    submit.tag = static_cast<int>(byte() % 3);
    // Fills chapter names 0, 5, 10, 15, 20 and 25, spread across the 26 entries.
    for (std::size_t c = 0; c < 26; c += 5)
        s.ChapterNames[c] = piece(8);
    std::string codes = piece(5 * size);
    // The codes are cut or padded with '@' to five characters per question.
    codes.resize(5 * size - 5, '@');
    s.QuizCodes = codes;
    for (std::size_t q = 0; q < size; ++q) {
        s.QuizQuestion[q] = piece(16);
        s.QuizKind[q] = piece(4);
        // Only one of eight choice slots, picked by a byte, gets text.
        s.QuizChoices[q][byte() % 8] = piece(8);
        s.QuizHelp[q] = piece(8);
        // Index 0 holds no answer, so answers and ticks are set only from question 1 on.
        s.TypedAnswer[q] = q ? piece(16) : "";
        for (std::size_t i = 0; q && i < 8; ++i) {
            s.ChoiceChecked[q][i] = byte() & 1u;
            // Drag slots 1..8 get values 0..16, the full range that loadedStateInvariants allows.
            s.DropSlot[q][i + 1] = static_cast<std::uint8_t>(byte() % 17);
        }
    }
    return s;
}

} // namespace

// Returns the names of the saved-test fields that differ between the two states. Answers are
// compared up to the larger ReachedNumber, question arrays up to the larger QuizLength, and the
// incorrect list up to the larger IncorrectCount. at() makes entries present in only one state
// compare against empty.
std::vector<std::string> savedTestDifferences(const QuizState& a, const QuizState& b)
{
    std::vector<std::string> differ;
    auto check = [&](bool same, const char* name) {
        if (!same)
            differ.emplace_back(name);
    };
    check(a.QuizName == b.QuizName, "QuizName");
    check(a.PictureFolder == b.PictureFolder, "PictureFolder");
    check(a.ShownNumber == b.ShownNumber, "ShownNumber");
    check(a.ReachedNumber == b.ReachedNumber, "ReachedNumber");
    check(a.CorrectCount == b.CorrectCount, "CorrectCount");
    check(a.IncorrectCount == b.IncorrectCount, "IncorrectCount");
    check(a.AnsweredCount == b.AnsweredCount, "AnsweredCount");
    check(a.QuizLength == b.QuizLength, "QuizLength");
    check(a.ChapterCount == b.ChapterCount, "ChapterCount");
    check(a.TimerSeconds == b.TimerSeconds, "TimerSeconds");
    check(a.MonoFont == b.MonoFont, "MonoFont");
    check(a.RecycleIncorrect == b.RecycleIncorrect, "RecycleIncorrect");
    check(a.ReviewingIncorrect == b.ReviewingIncorrect, "ReviewingIncorrect");
    check(a.ReviewPosition == b.ReviewPosition, "ReviewPosition");
    check(a.WindowMode == b.WindowMode, "WindowMode");
    check(a.FeedbackMode == b.FeedbackMode, "FeedbackMode");
    check(a.QuizCodes == b.QuizCodes, "QuizCodes");
    check(a.ChapterNames == b.ChapterNames, "ChapterNames");
    check(a.ChapterCorrect == b.ChapterCorrect, "ChapterCorrect");
    check(a.ChapterAsked == b.ChapterAsked, "ChapterAsked");
    check(a.ChapterFlashCards == b.ChapterFlashCards, "ChapterFlashCards");
    bool typed = true, ticks = true, slots = true;
    for (int q = 1; q <= std::max(a.ReachedNumber, b.ReachedNumber); ++q) {
        typed = typed && at(a.TypedAnswer, q) == at(b.TypedAnswer, q);
        ticks = ticks && at(a.ChoiceChecked, q) == at(b.ChoiceChecked, q);
        slots = slots && at(a.DropSlot, q) == at(b.DropSlot, q);
    }
    check(typed, "TypedAnswer");
    check(ticks, "ChoiceChecked");
    check(slots, "DropSlot");
    bool question = true, kind = true, choices = true, help = true;
    for (int q = 0; q <= std::max(a.QuizLength, b.QuizLength); ++q) {
        question = question && at(a.QuizQuestion, q) == at(b.QuizQuestion, q);
        kind = kind && at(a.QuizKind, q) == at(b.QuizKind, q);
        choices = choices && at(a.QuizChoices, q) == at(b.QuizChoices, q);
        help = help && at(a.QuizHelp, q) == at(b.QuizHelp, q);
    }
    check(question, "QuizQuestion");
    check(kind, "QuizKind");
    check(choices, "QuizChoices");
    check(help, "QuizHelp");
    bool list = true;
    for (int i = 1; i <= std::max(a.IncorrectCount, b.IncorrectCount); ++i)
        list = list && at(a.IncorrectList, i) == at(b.IncorrectList, i);
    check(list, "IncorrectList");
    return differ;
}

BrokenInvariants runSavedTestHarness(std::string_view bytes)
{
    BrokenInvariants broken;
    const QuizState before = quizInProgress();
    QuizState loaded = before;
    // The read goes into a copy of the quiz in progress, so a rejected file can be compared
    // against the untouched original.
    const auto read = savedtest::read(bytes, loaded);
    if (read.ok()) {
        broken = loadedStateInvariants(loaded);
        writeReadWrite(loaded, read.value(), broken, "a file that reads: ");
    } else {
        // A file that fails to read must give the corrupt-file message and leave every compared
        // field unchanged.
        if (read.error() != savedtest::kCorruptMessage)
            broken.push_back("a file that does not read says it is corrupt");
        for (const std::string& field : savedTestDifferences(before, loaded))
            broken.push_back("a file that does not read leaves " + field + " as it was");
        // ScorePercent is checked here because savedTestDifferences does not compare it.
        if (loaded.ScorePercent != before.ScorePercent)
            broken.push_back("a file that does not read leaves ScorePercent as it was");
    }

    savedtest::SubmitButton submit;
    const QuizState made = quizFromBytes(bytes, submit);
    // This cycle runs for every input, readable or not, so the writer also sees text it would not
    // get from a valid file.
    writeReadWrite(made, submit, broken, "a quiz made from the bytes: ");
    return broken;
}

BrokenInvariants runLoaderHarness(std::string_view bytes)
{
    QuizState state;
    state.resetForNewScript();
    // A fixed seed makes each input draw the same quiz every run.
    quizfile::Rng rng(20260101);
    FuzzPrompts prompts(bytes.size() % 2 == 0);

    const LoadResult result = loadScriptText(state, bytes, "1.2.2026, 3:04:05pm", rng, prompts);
    // A script the loader rejects is not a failure.
    if (result.outcome != LoadOutcome::Loaded)
        return {};
    BrokenInvariants broken = brokenBankInvariants(state);
    // Quiz assembly reads the bank, so assembly is skipped when the bank is already broken.
    if (!broken.empty())
        return broken;

    const ChapterTicks ticked = allChaptersTicked();
    const int available = countAvailable(state, ticked);
    if (available <= 0)
        return {};
    // At most 50 questions are drawn, fewer when fewer are available.
    const int length = std::min(available, 50);
    // As the script asks, then the other way round.
    for (int pass = 0; pass < 2; ++pass) {
        assembleQuiz(state, ticked, length, rng);
        append(broken, brokenQuizInvariants(state, length),
               state.SequentialPick ? "in file order: " : "at random: ");
        if (!broken.empty())
            return broken;
        // Flipping SequentialPick makes the second pass use the other order, and the message
        // prefix names the order that broke.
        state.SequentialPick = !state.SequentialPick;
    }
    return broken;
}

BrokenInvariants runContainerHarness(std::string_view bytes)
{
    BrokenInvariants broken;
    // Both steps add to the same list, so one input can report failures from reading and from the
    // round trip.
    readAll(bytes, broken);
    roundTrip(bytes, broken);
    return broken;
}
