/*
 * Resets the shared quiz record at three depths and maps chapter letters and window modes.
 * resetForNewScript clears the script header, bank, drawn quiz and answers; resetTallies clears
 * only the progress counts; resetForRetake clears those counts and builds fresh answer arrays.
 * Window modes turn into their saved-test text, and back, through one table.
 */
#include "orba/state/QuizState.h"

void QuizState::resetForNewScript()
{
    ChapterCount = 0;
    BankCount = 0;
    Catalogue.clear();
    QuizCodes.clear();
    QuizLength = 0;
    // Arrays keep index 0, so assign(1, {}) leaves only that unused slot; question numbers start
    // at 1.
    BankQuestion.assign(1, {});
    BankKind.assign(1, {});
    BankAnswers.assign(1, {});
    BankHelp.assign(1, {});
    BankOrder.assign(1, {});
    QuizQuestion.assign(1, {});
    QuizKind.assign(1, {});
    QuizChoices.assign(1, {});
    QuizHelp.assign(1, {});
    TypedAnswer.assign(1, {});
    ChoiceChecked.assign(1, {});
    DropSlot.assign(1, {});
    ChapterNames.fill({});
    for (auto& pool : PoolEntries)
        pool.clear();
    PoolIndex.fill({});
    QuizTitle.clear();
    QuizAuthor.clear();
    QuizCompiler.clear();
    QuizModified.clear();
    MinVersion.clear();
    QuizNote.clear();
    TimerSeconds = 0;
    MonoFont = false;
    SequentialPick = false;
    RecycleIncorrect = false;
    FeedbackMode = modes::Feedback::Shown;
    AvailableCount = 0;
}

void QuizState::resetTallies()
{
    ReachedNumber = 0;
    AnsweredCount = 0;
    CorrectCount = 0;
    IncorrectCount = 0;
    IncorrectList.assign(1, 0);
    ScorePercent.clear();
    ChapterAsked.fill(0);
    ChapterCorrect.fill(0);
    ChapterFlashCards.fill(0);
}

void QuizState::resetForRetake()
{
    resetTallies();
    ReviewingIncorrect = false;
    // The answer arrays take the larger bound, e.g. QuizLength 10 and BankCount 40 give upper 40.
    createAnswerArrays(QuizLength > BankCount ? QuizLength : BankCount);
}

void QuizState::createAnswerArrays(int upper)
{
    // A negative bound is clamped to 0; the +1 makes index upper valid, e.g. upper 40 gives 41
    // entries.
    const auto n = static_cast<std::size_t>(upper < 0 ? 0 : upper) + 1;
    TypedAnswer.assign(n, {});
    ChoiceChecked.assign(n, {});
    DropSlot.assign(n, {});
}

int chapterOfCode(char letter)
{
    const int code = static_cast<unsigned char>(letter);
    // Both cases map to the same chapter: 'c' (99) and 'C' (67) both give 3. A code below 64 gives
    // a negative number and falls to 0.
    const int chapter = code >= 97 ? code - 96 : code - 64;
    // A damaged saved test must not send a tally outside its array.
    return chapter >= 0 && chapter <= 25 ? chapter : 0;
}

int QuizState::chapterOfQuestion(int q) const
{
    // Each question owns five characters of QuizCodes, its letter first: q = 3 reads index 10. The
    // q < 1 test guards the wrap that q = 0 causes in the unsigned product.
    const auto at = static_cast<std::size_t>(q) * 5 - 5;
    if (q < 1 || at >= QuizCodes.size())
        return 0;
    return chapterOfCode(QuizCodes[at]);
}

namespace modes {

namespace {

struct NamedMode {
    Window mode;
    std::string_view text;
};

constexpr NamedMode kWindowModes[] = {
    {Window::Chapters, "Chapters"},
    {Window::Quiz, "Quiz"},
    {Window::FileInfo, "FileInfo"},
    {Window::SavedQuiz, "SavedQuiz"},
    {Window::LoadSavedQuiz, "LoadSavedQuiz"},
    {Window::Summary, "Summary"},
    {Window::ReviewEntire, "ReviewEntire"},
    {Window::ReviewIncorrect, "ReviewIncorrect"},
    {Window::Retake, "Retake"},
};

} // namespace

std::string_view windowModeText(Window mode)
{
    // None has no entry in the table and so yields an empty view.
    for (const NamedMode& m : kWindowModes)
        if (m.mode == mode)
            return m.text;
    return {};
}

std::optional<Window> windowModeFromText(std::string_view text)
{
    // Exact comparison, so "quiz" finds nothing and yields nullopt.
    for (const NamedMode& m : kWindowModes)
        if (m.text == text)
            return m.mode;
    return std::nullopt;
}

} // namespace modes
