#pragma once

// The Help and Download commands of both programs: they open a file or a
// page through the shell and, when that does not work, say why instead of
// doing nothing visible.

#include <string>

struct Platform;

inline constexpr const char* kHelpFileName = "orbahelp.html";

// Help section anchors, one per window that has a Help menu.
namespace help_section {
inline constexpr const char* TakingAQuiz = "taking-a-quiz";
inline constexpr const char* ChoosingChapters = "choosing-chapters";
inline constexpr const char* ReviewAndRetake = "review-and-retake";
inline constexpr const char* Editor = "editor";
} // namespace help_section

// The help file beside the programs, in the browser; at the element with id
// `section` when one is given (a file:// address with that fragment).
void showHelpContents(Platform& platform, const std::string& section = {});

// What showHelpContents hands the shell for the help file at `path`: the
// path itself without a section, else its file:// address with the section
// as fragment.
std::string helpAddress(const std::string& path, const std::string& section);

// A page of the web, in the default browser.
void showWebPage(Platform& platform, const std::string& url);
