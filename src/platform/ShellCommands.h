#pragma once

// The Help and Download commands of both programs: they open a file or a
// page through the shell and, when that does not work, say why instead of
// doing nothing visible.

#include <string>

struct Platform;

inline constexpr const char* kHelpFileName = "orbahelp.html";

// The help file beside the programs, in the browser.
void showHelpContents(Platform& platform);

// A page of the web, in the default browser.
void showWebPage(Platform& platform, const std::string& url);
