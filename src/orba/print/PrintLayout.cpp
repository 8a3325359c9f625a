/*
 * Lays out a printout as pages of positioned text: layoutPrintout makes a PageWriter and a Job,
 * then lays out for each copy a test, an answer key or both. Most blocks are first counted with
 * print false; pageCheck then starts a new page when the count exceeds the room left, and the same
 * code runs again with print true to draw the block. Blank lengths and the body font are fixed
 * once per run. Lookups in the QuizState arrays go through entry, which gives an empty value for a
 * number outside an array.
 */
#include "orba/print/PrintLayout.h"

#include <algorithm>
#include <cctype>

#include "orba/print/PageWriter.h"
#include "orba/runner/logic/Checking.h"
#include "quizfile/Numbers.h"

namespace print {

namespace {

constexpr double Slack = 1e-9;

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

template <typename T>
const T &entry(const std::vector<T> &items, int n)
{
    // A number outside the vector gets this shared empty value, so a missing question prints as
    // empty text rather than reading past the end.
    static const T none{};
    return n >= 0 && static_cast<size_t>(n) < items.size() ? items[static_cast<size_t>(n)] : none;
}

const AnswerSlots &choicesOf(const QuizState &quiz, int n)
{
    return entry(quiz.QuizChoices, n);
}

// On paper a question shows no picture tag and a choice no comment: the
// picture cannot be shown, and the comment would give the answer away.
std::string printedQuestion(const QuizState &quiz, int n)
{
    return withoutPictureTag(entry(quiz.QuizQuestion, n));
}

std::string printedChoice(const std::string &choice)
{
    return withoutChoiceComment(choice);
}

std::string kindOf(const QuizState &quiz, int n)
{
    return upper(entry(quiz.QuizKind, n));
}

// Choices up to the first empty one.
int choiceCount(const AnswerSlots &choices)
{
    // Looks at eight slots at most and stops at the first empty one, so with "a", "", "c" only one
    // choice counts.
    int count = 0;
    while (count < 8 && !choices[static_cast<size_t>(count)].empty())
        ++count;
    return count;
}

char letter(int index)
{
    // 0 gives 'A' and 7 gives 'H'.
    return static_cast<char>('A' + index);
}

bool isEssay(const std::string &kind)
{
    // Both kinds are laid out as essays, on the test and in the key.
    return kind == "[ES]" || kind == "[FC]";
}

// Everything one layout run needs.
struct Job {
    const QuizState &quiz;
    const PrintOptions &options;
    PageWriter &writer;
    BlankLengths blanks;
    PrintFont body;

    // BetweenAndTwo adds an empty line after a question's text and closes each item with two empty
    // lines; the other form closes with one.
    bool blankBetween() const { return options.blankLines == BlankLineForm::BetweenAndTwo; }
    int closing() const { return blankBetween() ? 2 : 1; }
    std::string fullBlank() const { return std::string(static_cast<size_t>(blanks.fullLine), '_'); }
    std::string fillBlank() const { return std::string(static_cast<size_t>(blanks.fillIn), '_'); }

    void header(bool withStudentBlanks)
    {
        const auto &on = options.lineOn;
        if (on[0]) {
            writer.centredLine(options.lineText[0], printFont(options, FontPart::Title));
            writer.blankLines(true, 1);
        }
        if (on[1]) {
            writer.centredLine(options.lineText[1], printFont(options, FontPart::Subtitle));
            writer.blankLines(true, 1);
        }
        if (!withStudentBlanks)
            return;
        const PrintFont blanksFont = printFont(options, FontPart::StudentBlanks);
        for (size_t row = 2; row <= 4; ++row) {
            if (!on[row])
                continue;
            // Left-aligned blanks go through wrappedText, so they wrap between the margins; the
            // others are right-aligned.
            if (options.blanksAlign == StudentBlanksAlign::Left)
                writer.wrappedText(true, options.lineText[row], Label{}, blanksFont);
            else
                writer.rightAlignedLine(options.lineText[row], blanksFont);
            writer.blankLines(true, 1);
        }
    }

    int questionItem(bool print, int n)
    {
        const std::string kind = kindOf(quiz, n);
        // When counting, wrappedText and blankLines return line counts; when printing they return
        // 0, so the printing run returns 0.
        int count = writer.wrappedText(print, printedQuestion(quiz, n), Label{LabelKind::Question, n}, body);
        if (blankBetween())
            count += writer.blankLines(print, 1);
        if (kind == "[BL]") {
            if (print)
                writer.blankLines(true, 2);
            count += writer.wrappedText(print, fillBlank(), Label{LabelKind::Blank}, body);
        } else {
            const AnswerSlots &choices = choicesOf(quiz, n);
            const int used = choiceCount(choices);
            for (int i = 0; i < used; ++i) {
                const std::string choice = printedChoice(choices[static_cast<size_t>(i)]);
                // A leading '*' marks the right answer and is hidden on the test; a [DD] choice
                // always loses its first character, the sequence digit that answerLine reads.
                // "*Paris" prints as "(A) Paris".
                const bool dropFirst = !choice.empty() && (choice.front() == '*' || kind == "[DD]");
                std::string line = "(";
                line += letter(i);
                line += ") ";
                line += dropFirst ? choice.substr(1) : choice;
                count += writer.wrappedText(print, line, Label{LabelKind::Choice}, body);
            }
            if (kind == "[DD]") {
                if (print)
                    writer.blankLines(true, 2);
                count += writer.wrappedText(print, "Arrange in proper sequence: " + fillBlank(),
                                            Label{LabelKind::Blank}, body);
            }
        }
        count += writer.blankLines(print, closing());
        return count;
    }

    void essayItem(int n)
    {
        const std::string question = printedQuestion(quiz, n);
        const Label label{LabelKind::Question, n};
        const Label blank{LabelKind::Blank};
        // The question, its two empty lines and the first answer line are counted as one block, so
        // the question never ends a page without a line to answer on.
        int c = writer.wrappedText(false, question, label, body) + 2 + writer.wrappedText(false, fullBlank(), blank, body);
        writer.pageCheck(c, writer.room());
        writer.wrappedText(true, question, label, body);
        writer.blankLines(true, 2);
        writer.wrappedText(true, fullBlank(), blank, body);
        c = closing();
        // Each further answer line is checked together with the two empty lines above it.
        for (int line = 1; line < options.essayLines; ++line) {
            c = 2 + writer.wrappedText(false, fullBlank(), blank, body);
            writer.pageCheck(c, writer.room());
            writer.blankLines(true, 2);
            writer.wrappedText(true, fullBlank(), blank, body);
            c = 0;
        }
        // The closing empty lines get a page check of their own before they are drawn.
        c += closing();
        writer.pageCheck(c, writer.room());
        writer.blankLines(true, closing());
    }

    void test()
    {
        // Page numbers are set to 1 only after the header, so the questions' footers count from 1.
        writer.setPageNumber(0);
        writer.setFont(body);
        writer.setY(TopOfText);
        header(true);
        writer.blankLines(true, 2);
        // The header lines leave their own fonts current, so the body font is set again before the
        // questions.
        writer.setFont(body);
        writer.setPageNumber(1);
        for (int n = 1; n <= quiz.QuizLength; ++n) {
            if (isEssay(kindOf(quiz, n))) {
                essayItem(n);
                continue;
            }
            // Counts, checks the room, then draws, so a question moves to the next page as a
            // whole.
            const int needed = questionItem(false, n);
            writer.pageCheck(needed, writer.room());
            questionItem(true, n);
        }
        // Page number of the last page.
        writer.footer();
    }

    int keyItem(bool print, int n)
    {
        const std::string kind = kindOf(quiz, n);
        const AnswerSlots &choices = choicesOf(quiz, n);
        const Label answer{LabelKind::Choice};
        int count = writer.wrappedText(print, printedQuestion(quiz, n), Label{LabelKind::Question, n}, body);
        if (blankBetween())
            count += writer.blankLines(print, 1);
        // Essays get fixed text; [BL] lists each accepted answer as stored, without printedChoice.
        if (isEssay(kind)) {
            count += writer.wrappedText(print, "      Essay Question. (Flash Card)", answer, body);
        } else if (kind == "[BL]") {
            for (int i = 0; i < choiceCount(choices); ++i)
                count += writer.wrappedText(print, choices[static_cast<size_t>(i)], answer, body);
        } else {
            for (int i = 0; i < choiceCount(choices); ++i) {
                const std::string choice = printedChoice(choices[static_cast<size_t>(i)]);
                const bool right = !choice.empty() && choice.front() == '*';
                // The right choice keeps its star in front of the letter, as in "*(B) Paris".
                std::string line = right ? "*(" : "(";
                line += letter(i);
                line += ") ";
                line += right ? choice.substr(1) : choice;
                count += writer.wrappedText(print, line, answer, body);
            }
        }
        count += writer.blankLines(print, closing());
        return count;
    }

    void answerKey()
    {
        // The key numbers its own pages from 1, after a test as well.
        writer.setPageNumber(1);
        writer.setY(TopOfText);
        header(false);
        writer.blankLines(true, 1);
        writer.centredLine("Answer Key", body);
        writer.blankLines(true, 3);
        for (int n = 1; n <= quiz.QuizLength; ++n) {
            if (options.keyForm == AnswerKeyForm::AnswersOnly) {
                // One line per question, checked against the room on its own before it is drawn.
                const std::string line = answerLine(quiz, n);
                const int needed = writer.wrappedText(false, line, Label{}, body);
                writer.pageCheck(needed, writer.room());
                writer.wrappedText(true, line, Label{}, body);
                // An empty line after each answer, not part of its block.
                writer.blankLines(true, 1);
            } else {
                const int needed = keyItem(false, n);
                writer.pageCheck(needed, writer.room());
                keyItem(true, n);
            }
        }
        writer.footer();
    }
};

} // namespace

PrintFont printFont(const PrintOptions &options, FontPart part)
{
    PrintFont font = options.font(part);
    // Every part but the body is rounded to a whole size, half to even: 10.5 becomes 10 and 11.5
    // becomes 12.
    if (part != FontPart::Body)
        font.size = static_cast<double>(quizfile::roundHalfEven(font.size));
    return font;
}

BlankLengths blankLengths(const PrintOptions &options, const TextMeasurer &measurer)
{
    const PrintFont body = printFont(options, FontPart::Body);
    // Blanks print from the question indent whether or not wrap indent is on,
    // so the full line leaves room for that indent in both cases; the indent
    // is rounded to a whole unit where it is drawn, and so it is here.
    const double indent =
        static_cast<double>(quizfile::roundHalfEven(options.margin + measurer.width("XXXX", body)));
    const double usable = PageWidth - options.margin - indent;
    const double tenUnderscores = measurer.width("__________", body);
    BlankLengths lengths;
    // With no room or no measurable underscore, the lengths stay as default-constructed.
    if (usable <= 0 || tenUnderscores <= 0)
        return lengths;
    // Scales ten underscores to the usable width: 500 usable and 40 for ten gives 125 underscores.
    long long full = quizfile::roundHalfEven(usable / tenUnderscores * 10);
    // Rounding up must not push the blank past the margin.
    while (full > 0 && measurer.width(std::string(static_cast<size_t>(full), '_'), body) > usable + Slack)
        --full;
    lengths.fullLine = static_cast<int>(full);
    // The fill-in blank is 1 to 4 quarters of the full blank; a full blank of 125 and 2 quarters
    // gives 62.5, rounded half to even to 62.
    const int quarters = std::clamp(options.fillInQuarters, 1, 4);
    lengths.fillIn = static_cast<int>(quizfile::roundHalfEven(quarters * 0.25 * static_cast<double>(full)));
    return lengths;
}

std::string answerLine(const QuizState &quiz, int n)
{
    std::string line = std::to_string(n) + ". ";
    const std::string kind = kindOf(quiz, n);
    const AnswerSlots &choices = choicesOf(quiz, n);
    const int used = choiceCount(choices);
    if (isEssay(kind))
        return line + "Essay Question. (Flash Card)";
    if (kind == "[DD]") {
        line += "Sequence = ";
        for (int i = 0; i < used; ++i) {
            // Only choices counted by choiceCount are read, so front() always has a character;
            // adding 17 turns '0' into 'A' and '2' into 'C'.
            const char order = choices[static_cast<size_t>(i)].front();
            // The item's place in the script, "0" for A; anything else is not ours to name.
            line += std::isdigit(static_cast<unsigned char>(order)) ? static_cast<char>(order + 17) : '?';
            line += ", ";
        }
    } else if (kind == "[BL]") {
        for (int i = 0; i < used; ++i)
            line += choices[static_cast<size_t>(i)] + ", ";
    } else {
        // All eight slots are scanned, so a starred choice after an empty slot is still listed.
        for (int i = 0; i < 8; ++i) {
            if (choices[static_cast<size_t>(i)].starts_with('*')) {
                line += letter(i);
                line += ", ";
            }
        }
    }
    // Drops the trailing ", ": "3. A, C, " becomes "3. A, C"; with nothing added, "3. " becomes
    // "3".
    if (line.size() > 1)
        line.erase(line.size() - 2);
    return line;
}

Printout layoutPrintout(const QuizState &quiz, const PrintOptions &options, modes::Print mode,
                        const TextMeasurer &measurer)
{
    Printout out;
    // No print mode gives an empty printout.
    if (mode == modes::Print::None)
        return out;
    PageWriter writer(measurer, options.margin, options.wrapIndent, out);
    Job job{quiz, options, writer, blankLengths(options, measurer), printFont(options, FontPart::Body)};

    // Between 1 and 50 copies, whatever the options ask.
    int copiesLeft = std::clamp(options.copies, 1, 50);
    bool keyDone = false;
    for (int copy = 1; copiesLeft > 0; ++copy) {
        --copiesLeft;
        // In AnswerKey mode each copy is just a key.
        if (mode == modes::Print::AnswerKey) {
            writer.newPage(Section::AnswerKey, copy);
            job.answerKey();
            continue;
        }
        writer.newPage(Section::Test, copy);
        job.test();
        // In Both mode a key follows each test, unless onlyOneAnswerKey is set, in which case only
        // the first copy gets one.
        if (mode == modes::Print::Both && !keyDone) {
            writer.newPage(Section::AnswerKey, copy);
            job.answerKey();
            if (copiesLeft > 0 && options.onlyOneAnswerKey)
                keyDone = true;
        }
    }
    return out;
}

} // namespace print
