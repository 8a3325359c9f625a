/*
 * Turns a loaded quiz's header fields into the text of its file information. applyFileInfoDefaults
 * fills and trims the fields once after loading. fileInfoLines and fileInfoNote then format them
 * with labels from the LanguageTable, and timerInfoText and programCaption make short captions.
 */
#include "orba/loader/FileInfoText.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/state/QuizState.h"
#include "quizfile/Numbers.h"

#include <algorithm>

namespace {

// Title, author and compiler are cut to this many bytes by applyFileInfoDefaults.
constexpr std::size_t kShownLength = 44;

// The label right-aligned in `width` characters, so that the colons line up.
std::string infoLine(const std::string& label, std::size_t width, const std::string& value)
{
    // Example: "AUTHOR" at width 11 gets five leading spaces; a label wider than `width` is kept
    // whole.
    std::string padded = label.size() < width ? std::string(width - label.size(), ' ') + label : label;
    return padded + ": " + value + "\r\n";
}

} // namespace

void applyFileInfoDefaults(QuizState& s)
{
    // The title falls back to the quiz name before the cut, so a long name is cut too.
    if (s.QuizTitle.empty())
        s.QuizTitle = s.QuizName;
    s.QuizTitle = s.QuizTitle.substr(0, kShownLength);
    s.QuizAuthor = s.QuizAuthor.substr(0, kShownLength);
    s.QuizCompiler = s.QuizCompiler.substr(0, kShownLength);
    if (s.MinVersion.empty())
        s.MinVersion = "2.63";
}

std::string fileInfoLines(const QuizState& s, const LanguageTable& lang)
{
    const std::string title = lang.text("QUIZ TITLE");
    // The author label is used when an author is set; otherwise the compiler label stands, with
    // "Anonymous" when no compiler is named either.
    const std::string byWhom = lang.text(s.QuizAuthor.empty() ? "COMPILED BY" : "AUTHOR");
    const std::string modified = lang.text("MODIFIED");
    const std::string version = lang.text("MIN. ORBA");
    // Eleven characters hold every English label; some languages' are longer.
    std::size_t width = 11;
    for (const std::string* label : {&title, &byWhom, &modified, &version})
        width = std::max(width, label->size());
    std::string out = infoLine(title, width, s.QuizTitle);
    if (!s.QuizAuthor.empty())
        out += infoLine(byWhom, width, s.QuizAuthor);
    else
        out += infoLine(byWhom, width, s.QuizCompiler.empty() ? lang.text("Anonymous") : s.QuizCompiler);
    out += infoLine(modified, width, s.QuizModified);
    out += infoLine(version, width, s.MinVersion);
    return out;
}

std::string fileInfoNote(const QuizState& s, const LanguageTable& lang)
{
    return s.QuizNote.empty() ? std::string() : lang.text("NOTE: ") + s.QuizNote + "\r\n";
}

std::string timerInfoText(int seconds, const LanguageTable& lang)
{
    if (seconds <= 0)
        return lang.text("No Timer");
    // Minutes, then seconds in two digits: 90 gives "Timer = 1:30".
    return lang.text("Timer") + " = " + std::to_string(seconds / 60) + ":" + quizfile::zeroPadded(seconds % 60, 2);
}

std::string programCaption()
{
    return " ORBA v" + std::to_string(ORBA_VERSION_MAJOR) + "." + std::to_string(ORBA_VERSION_MINOR);
}
