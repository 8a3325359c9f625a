#pragma once

// What every text command of the editor is given and what it hands back.
// A command is a pure function: the window (or "skrib --apply") gives it the
// script, the selection and, once asked, the user's answer; it returns the
// new script and what to tell the user. It never touches a widget.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skrib {

// The lines Insert / Trim works on, within the selected lines.
enum class LinePattern { Every, BeforeBlank, AfterBlank, Marked };
// Where Insert puts its text and Trim takes characters from.
enum class LinePlace { Start, End, Unique };

// What the tool windows let the author choose; "skrib --apply" takes them
// from --pattern, --every, --at and --tag.
struct ToolChoices {
    LinePattern pattern = LinePattern::Every;
    int every = 5; // 1 to 9: the first selected line and every N-th after it
    LinePlace place = LinePlace::Start;
    bool rightThenLeft = false; // Split Lines: the part after the separator first
    std::string poolTag;        // empty: pool all questions; "[PA]" to "[PE]": the tagged ones
};

struct CommandInput {
    CommandInput() = default;
    explicit CommandInput(std::string_view text, std::size_t start = 0, std::size_t length = 0)
        : script(text), selStart(start), selLength(length)
    {
    }
    // The same input with the user's answer.
    CommandInput answered(std::string text) const
    {
        CommandInput with = *this;
        with.answer = std::move(text);
        return with;
    }

    // Windows-1252, CR LF between lines.
    std::string_view script;
    // The user's answer to the command's question (see CommandResult::ask):
    // the input box's text, "" for a cancelled input box, "OK" for a
    // confirmed OK/Cancel question and "" for a cancelled one. Unset until
    // the command asked.
    std::optional<std::string> answer;
    // The caret (selLength 0) or the selection, as offsets into script, a
    // line break counting two. Commands clamp them to the script.
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    ToolChoices choices;
};

enum class Question {
    None,
    InputBox, // a line of text; an empty answer means cancelled
    OkCancel, // a warning with OK and Cancel
};

struct CommandResult {
    // Set when the command cannot go on without asking: the caller asks
    // `prompt` and runs the command again with the answer. Nothing else in
    // the result counts then.
    Question ask = Question::None;
    std::string prompt;
    // The new script; unset leaves the text as it was.
    std::optional<std::string> script;
    // Where the caret goes afterwards, as an offset into the new script,
    // with nothing selected; unset leaves it where it was.
    std::optional<std::size_t> caret;
    // Shown after the text was replaced and before the result window.
    std::string message;
    // A non-empty caption opens the result window with resultText; the
    // script is then normally left as it was.
    std::string resultCaption;
    std::string resultText;
};

using TextCommand = CommandResult (*)(const CommandInput& input);

// Shorthands for the usual endings.
inline CommandResult askFirst(Question question, std::string prompt)
{
    CommandResult r;
    r.ask = question;
    r.prompt = std::move(prompt);
    return r;
}

inline CommandResult newScript(std::string script, std::string message = {})
{
    CommandResult r;
    r.script = std::move(script);
    r.message = std::move(message);
    return r;
}

inline CommandResult tellOnly(std::string message)
{
    CommandResult r;
    r.message = std::move(message);
    return r;
}

inline CommandResult unchanged() { return {}; }

} // namespace skrib
