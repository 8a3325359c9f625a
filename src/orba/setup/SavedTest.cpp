// The ".qzp" file keeps the line layout that earlier versions wrote and read,
// so that files go both ways between them. Three kinds of value do not fit
// that layout; they are written so that an earlier reader sees at worst
// harmless text, and a file that holds none of them is written exactly as
// before:
//
// - A text holding a line break (an essay answer), or a quiz, folder,
//   chapter or caption text holding "|" on the bar-separated lines 1 and 2:
//   the file gets the extra field "<ESCAPED>" at the end of line 1, and
//   then every text in it is percent-escaped: "%" as "%25", CR as "%0D",
//   LF as "%0A", and on lines 1 and 2 "|" as "%7C". Without that field no
//   text is unescaped, so a "%" in an older file stays what it was.
// - A drag item in its home box (slots 10 to 16): each slot is one
//   character, '0' + the slot, so 10..16 are ':' ';' '<' '=' '>' '?' '@'.
//   An earlier reader takes their number as 0, "not laid out yet", and puts
//   the item back in its home box, which is where it was.
//
// The no-feedback mode is kept in one more field at the end of line 1,
// "<NOFB>" (or "<NOFB-REVIEW>" while such a quiz is reviewed), written only
// for such quizzes; an earlier reader ignores fields past the eighteenth.
// Without it a student could save an exam and load it again to see the
// answers marked.

#include "orba/setup/SavedTest.h"

#include "quizfile/Lines.h"
#include "quizfile/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace savedtest {

namespace {

// The counters were 16-bit numbers in the format's first writer.
constexpr int kMaxCount = 32767;
constexpr int kMaxSlot = 16;
constexpr std::size_t kFirstLineFields = 18;
constexpr std::size_t kChapterFields = 26;

constexpr std::string_view kEscapedField = "<ESCAPED>";
constexpr std::string_view kNoFeedbackField = "<NOFB>";
constexpr std::string_view kReviewingField = "<NOFB-REVIEW>";

constexpr std::string_view kCrLf = "\r\n";

template <class T>
const T& entry(const std::vector<T>& values, int index)
{
    static const T none{};
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : none;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool breaksBarLine(std::string_view text) { return text.find_first_of("\r\n|") != std::string_view::npos; }

bool needsEscapes(const QuizState& s, const SubmitButton& submit)
{
    for (std::string_view text : {std::string_view(s.QuizName), std::string_view(s.PictureFolder),
                                  std::string_view(s.QuizCodes), std::string_view(submit.caption)})
        if (breaksBarLine(text))
            return true;
    for (const std::string& name : s.ChapterNames)
        if (breaksBarLine(name))
            return true;
    for (int q = 1; q <= s.ReachedNumber; ++q)
        if (hasLineBreak(entry(s.TypedAnswer, q)))
            return true;
    for (int q = 0; q <= s.QuizLength; ++q) {
        if (hasLineBreak(entry(s.QuizQuestion, q)) || hasLineBreak(entry(s.QuizKind, q))
            || hasLineBreak(entry(s.QuizHelp, q)))
            return true;
        for (const std::string& choice : entry(s.QuizChoices, q))
            if (hasLineBreak(choice))
                return true;
    }
    return false;
}

class Writer {
public:
    explicit Writer(bool escaping) : escaping_(escaping) {}

    void text(std::string_view value, bool onBarLine)
    {
        if (!escaping_) {
            out_ += value;
            return;
        }
        static const char hex[] = "0123456789ABCDEF";
        for (char c : value) {
            if (c == '%' || c == '\r' || c == '\n' || (onBarLine && c == '|')) {
                const auto u = static_cast<unsigned char>(c);
                out_ += '%';
                out_ += hex[u >> 4];
                out_ += hex[u & 15];
            } else {
                out_ += c;
            }
        }
    }
    void number(long long value) { out_ += std::to_string(value); }
    void flag(bool value) { out_ += value ? "True" : "False"; }
    void raw(std::string_view value) { out_ += value; }
    void bar() { out_ += '|'; }
    void endLine() { out_ += kCrLf; }
    void line(std::string_view value)
    {
        text(value, false);
        endLine();
    }

    std::string take() { return std::move(out_); }

private:
    bool escaping_;
    std::string out_;
};

void writeTally(Writer& w, const std::array<int, 26>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            w.bar();
        w.number(values[i]);
    }
    w.endLine();
}

// ---------------------------------------------------------------- reading

// Lines end at CR LF only: a lone CR or LF is part of the text, as it was
// when it was written.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find(kCrLf, start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + kCrLf.size();
    }
    return lines;
}

std::vector<std::string_view> splitBars(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('|', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// A whole number between spaces, within [low, high]; anything else is not a
// count this format ever held.
std::optional<long long> integer(std::string_view field, long long low, long long high)
{
    std::size_t i = 0;
    std::size_t end = field.size();
    while (i < end && field[i] == ' ')
        ++i;
    while (end > i && field[end - 1] == ' ')
        --end;
    bool negative = false;
    if (i < end && field[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == end || end - i > 12)
        return std::nullopt;
    long long value = 0;
    for (; i < end; ++i) {
        if (field[i] < '0' || field[i] > '9')
            return std::nullopt;
        value = value * 10 + (field[i] - '0');
    }
    if (negative)
        value = -value;
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<bool> flag(std::string_view field)
{
    const std::string word = quizfile::toLowerAscii(field);
    if (word == "true" || word == "-1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return std::nullopt;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view field, bool escaping)
{
    if (!escaping)
        return std::string(field);
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            text += field[i];
            continue;
        }
        if (i + 2 >= field.size())
            return std::nullopt;
        const int high = hexDigit(field[i + 1]);
        const int low = hexDigit(field[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

using Slots = std::array<std::uint8_t, 9>;

// The first writer put the slots down in decimal, so a home box of 10 or
// more took two digits. Item k lies in box 0..8 or in its home k + 8, so a
// two-digit value of item k can only be k + 8; the reading is taken only
// when it is the only one. Otherwise every item goes home, which is what
// the layout does with 0.
Slots oldDecimalSlots(std::string_view digits)
{
    Slots found{};
    Slots current{};
    int readings = 0;
    auto walk = [&](auto&& self, int item, std::size_t at) -> void {
        if (readings > 1)
            return;
        if (item > 8) {
            if (at == digits.size()) {
                ++readings;
                found = current;
            }
            return;
        }
        if (at >= digits.size())
            return;
        const int d = digits[at] - '0';
        if (d <= 8 || (d == 9 && item == 1)) {
            current[static_cast<std::size_t>(item)] = static_cast<std::uint8_t>(d);
            self(self, item + 1, at + 1);
        }
        if (item >= 2 && at + 1 < digits.size() && d == 1 && digits[at + 1] - '0' == item - 2) {
            current[static_cast<std::size_t>(item)] = static_cast<std::uint8_t>(item + 8);
            self(self, item + 1, at + 2);
        }
    };
    walk(walk, 1, 0);
    return readings == 1 ? found : Slots{};
}

std::optional<Slots> slotLine(std::string_view line)
{
    if (line.size() == 8) {
        Slots values{};
        for (std::size_t j = 0; j < 8; ++j) {
            const int v = line[j] - '0';
            if (v < 0 || v > kMaxSlot)
                return std::nullopt;
            values[j + 1] = static_cast<std::uint8_t>(v);
        }
        return values;
    }
    if (line.size() > 8 && line.size() <= 16
        && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return oldDecimalSlots(line);
    return std::nullopt;
}

std::optional<std::array<bool, 8>> checkLine(std::string_view line)
{
    if (line.size() != 8)
        return std::nullopt;
    std::array<bool, 8> ticks{};
    for (std::size_t i = 0; i < 8; ++i) {
        if (line[i] != '0' && line[i] != '1')
            return std::nullopt;
        ticks[i] = line[i] == '1';
    }
    return ticks;
}

} // namespace

std::string write(const QuizState& s, const SubmitButton& submit)
{
    const bool escaping = needsEscapes(s, submit);
    Writer w(escaping);

    w.text(s.QuizName, true);
    w.bar();
    w.text(s.PictureFolder, true);
    for (int value : {s.ShownNumber, s.ReachedNumber, s.CorrectCount, s.IncorrectCount, s.AnsweredCount,
                      s.QuizLength, s.ChapterCount, s.TimerSeconds}) {
        w.bar();
        w.number(value);
    }
    w.bar();
    w.flag(s.MonoFont);
    w.bar();
    w.flag(s.RecycleIncorrect);
    w.bar();
    w.flag(s.ReviewingIncorrect);
    w.bar();
    w.number(s.ReviewPosition);
    w.bar();
    w.raw(modes::windowModeText(s.WindowMode));
    w.bar();
    w.text(s.QuizCodes, true);
    w.bar();
    w.text(submit.caption, true);
    w.bar();
    w.number(submit.tag);
    if (s.FeedbackMode == modes::Feedback::NoFeedback) {
        w.bar();
        w.raw(kNoFeedbackField);
    } else if (s.FeedbackMode == modes::Feedback::Reviewing) {
        w.bar();
        w.raw(kReviewingField);
    }
    if (escaping) {
        w.bar();
        w.raw(kEscapedField);
    }
    w.endLine();

    for (std::size_t i = 0; i < s.ChapterNames.size(); ++i) {
        if (i)
            w.bar();
        w.text(s.ChapterNames[i], true);
    }
    w.endLine();
    writeTally(w, s.ChapterCorrect);
    writeTally(w, s.ChapterAsked);
    writeTally(w, s.ChapterFlashCards);

    for (int q = 1; q <= s.ReachedNumber; ++q) {
        w.line(entry(s.TypedAnswer, q));
        std::string ticks;
        for (bool ticked : entry(s.ChoiceChecked, q))
            ticks += ticked ? '1' : '0';
        w.raw(ticks);
        w.endLine();
        std::string slots;
        const Slots& values = entry(s.DropSlot, q);
        // A slot past the last box cannot be shown anywhere; 0 lays the
        // item out in its home box again.
        for (std::size_t j = 1; j <= 8; ++j)
            slots += static_cast<char>('0' + (values[j] <= kMaxSlot ? values[j] : 0));
        w.raw(slots);
        w.endLine();
    }

    for (int q = 0; q <= s.QuizLength; ++q) {
        w.line(entry(s.QuizQuestion, q));
        w.line(entry(s.QuizKind, q));
        for (const std::string& choice : entry(s.QuizChoices, q))
            w.line(choice);
        w.line(entry(s.QuizHelp, q));
    }

    for (int i = 1; i <= s.IncorrectCount; ++i) {
        // Numbers of the list stand between spaces (a minus takes the place
        // of the leading one), as the first writer printed them.
        const int value = entry(s.IncorrectList, i);
        if (value >= 0)
            w.raw(" ");
        w.number(value);
        w.raw(" ");
        w.endLine();
    }
    return w.take();
}

quizfile::Result<SubmitButton> read(std::string_view bytes, QuizState& state)
{
    using R = quizfile::Result<SubmitButton>;
    const auto corrupt = [] { return R::failure(std::string(kCorruptMessage)); };

    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < 5)
        return corrupt();
    const std::vector<std::string_view> head = splitBars(lines[0]);
    if (head.size() < kFirstLineFields)
        return corrupt();

    bool escaping = false;
    modes::Feedback feedback = modes::Feedback::Shown;
    for (std::size_t i = kFirstLineFields; i < head.size(); ++i) {
        if (head[i] == kEscapedField)
            escaping = true;
        else if (head[i] == kNoFeedbackField)
            feedback = modes::Feedback::NoFeedback;
        else if (head[i] == kReviewingField)
            feedback = modes::Feedback::Reviewing;
    }

    // The counts first: they say how many lines the file must have, and
    // nothing is made from them before that is checked.
    const auto n = integer(head[7], 1, kMaxCount);
    if (!n)
        return corrupt();
    const auto reached = integer(head[3], 0, *n);
    if (!reached)
        return corrupt();
    const auto shown = integer(head[2], *reached > 0 ? 1 : 0, *reached);
    const auto correct = integer(head[4], 0, *reached);
    const auto incorrect = integer(head[5], 0, *reached);
    const auto answered = integer(head[6], 0, *reached);
    const auto chapters = integer(head[8], 0, 25);
    const auto timer = integer(head[9], 0, 2147483647);
    const auto mono = flag(head[10]);
    const auto recycle = flag(head[11]);
    const auto reviewing = flag(head[12]);
    if (!shown || !correct || !incorrect || !answered || !chapters || !timer || !mono || !recycle || !reviewing)
        return corrupt();
    if (*answered != *correct + *incorrect)
        return corrupt();
    // Review of the incorrect answers walks the list, so it must point into it.
    const auto reviewPosition = *reviewing ? integer(head[13], 1, *incorrect) : integer(head[13], 0, kMaxCount);
    if (!reviewPosition)
        return corrupt();
    std::optional<modes::Window> mode = modes::Window::None;
    if (!head[14].empty())
        mode = modes::windowModeFromText(head[14]);
    const auto tag = integer(head[17], 0, 2);
    if (!mode || !tag)
        return corrupt();

    const long long expected = 5 + 3 * *reached + 11 * (*n + 1) + *incorrect;
    if (static_cast<long long>(lines.size()) != expected)
        return corrupt();

    QuizState loaded;
    SubmitButton submit;
    auto name = unescaped(head[0], escaping);
    auto folder = unescaped(head[1], escaping);
    auto codes = unescaped(head[15], escaping);
    auto caption = unescaped(head[16], escaping);
    if (!name || !folder || !codes || !caption || codes->size() != static_cast<std::size_t>(*n) * 5)
        return corrupt();

    const std::vector<std::string_view> names = splitBars(lines[1]);
    if (names.size() < kChapterFields)
        return corrupt();
    for (std::size_t i = 0; i < kChapterFields; ++i) {
        auto text = unescaped(names[i], escaping);
        if (!text)
            return corrupt();
        loaded.ChapterNames[i] = std::move(*text);
    }
    std::array<int, 26>* tallies[] = {&loaded.ChapterCorrect, &loaded.ChapterAsked, &loaded.ChapterFlashCards};
    for (std::size_t t = 0; t < 3; ++t) {
        const std::vector<std::string_view> fields = splitBars(lines[2 + t]);
        if (fields.size() < kChapterFields)
            return corrupt();
        for (std::size_t i = 0; i < kChapterFields; ++i) {
            const auto value = integer(fields[i], 0, kMaxCount);
            if (!value)
                return corrupt();
            (*tallies[t])[i] = static_cast<int>(*value);
        }
    }

    const int length = static_cast<int>(*n);
    const int r = static_cast<int>(*reached);
    const int k = static_cast<int>(*incorrect);
    loaded.createAnswerArrays(length);
    std::size_t at = 5;
    for (int q = 1; q <= r; ++q) {
        auto typed = unescaped(lines[at++], escaping);
        const auto ticks = checkLine(lines[at++]);
        const auto slots = slotLine(lines[at++]);
        if (!typed || !ticks || !slots)
            return corrupt();
        const auto i = static_cast<std::size_t>(q);
        loaded.TypedAnswer[i] = std::move(*typed);
        loaded.ChoiceChecked[i] = *ticks;
        loaded.DropSlot[i] = *slots;
    }

    const auto size = static_cast<std::size_t>(length) + 1;
    loaded.QuizQuestion.assign(size, {});
    loaded.QuizKind.assign(size, {});
    loaded.QuizChoices.assign(size, {});
    loaded.QuizHelp.assign(size, {});
    for (std::size_t q = 0; q < size; ++q) {
        std::string* texts[11] = {&loaded.QuizQuestion[q], &loaded.QuizKind[q]};
        for (std::size_t c = 0; c < 8; ++c)
            texts[2 + c] = &loaded.QuizChoices[q][c];
        texts[10] = &loaded.QuizHelp[q];
        for (std::string* text : texts) {
            auto value = unescaped(lines[at++], escaping);
            if (!value)
                return corrupt();
            *text = std::move(*value);
        }
    }

    loaded.IncorrectList.assign(static_cast<std::size_t>(k) + 1, 0);
    for (int i = 1; i <= k; ++i) {
        const auto value = integer(lines[at++], 1, r);
        if (!value)
            return corrupt();
        loaded.IncorrectList[static_cast<std::size_t>(i)] = static_cast<int>(*value);
    }

    // Everything read: only now does the quiz in progress give way.
    state.QuizName = std::move(*name);
    state.PictureFolder = std::move(*folder);
    state.ShownNumber = static_cast<int>(*shown);
    state.ReachedNumber = r;
    state.CorrectCount = static_cast<int>(*correct);
    state.IncorrectCount = k;
    state.AnsweredCount = static_cast<int>(*answered);
    state.QuizLength = length;
    state.ChapterCount = static_cast<int>(*chapters);
    state.TimerSeconds = static_cast<int>(*timer);
    state.MonoFont = *mono;
    state.RecycleIncorrect = *recycle;
    state.ReviewingIncorrect = *reviewing;
    state.ReviewPosition = static_cast<int>(*reviewPosition);
    state.WindowMode = *mode;
    state.FeedbackMode = feedback;
    state.QuizCodes = std::move(*codes);
    state.ChapterNames = std::move(loaded.ChapterNames);
    state.ChapterCorrect = loaded.ChapterCorrect;
    state.ChapterAsked = loaded.ChapterAsked;
    state.ChapterFlashCards = loaded.ChapterFlashCards;
    state.TypedAnswer = std::move(loaded.TypedAnswer);
    state.ChoiceChecked = std::move(loaded.ChoiceChecked);
    state.DropSlot = std::move(loaded.DropSlot);
    state.QuizQuestion = std::move(loaded.QuizQuestion);
    state.QuizKind = std::move(loaded.QuizKind);
    state.QuizChoices = std::move(loaded.QuizChoices);
    state.QuizHelp = std::move(loaded.QuizHelp);
    state.IncorrectList = std::move(loaded.IncorrectList);
    state.ScorePercent = state.AnsweredCount > 0 ? quizfile::percentText(state.CorrectCount, state.AnsweredCount)
                                                 : std::string();
    submit.caption = std::move(*caption);
    submit.tag = static_cast<int>(*tag);
    return submit;
}

} // namespace savedtest
