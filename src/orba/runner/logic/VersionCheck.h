#pragma once

// Whether the server publishes a newer orba than the one running, and what
// the user is told. Windows-1252 texts.

#include <cstdint>
#include <string_view>

namespace versioncheck {

// Where the published version number lives on the maker's server.
inline constexpr std::string_view kVersionFilePath = "/orbaver.txt";
// The page of quizzes the users sent in.
inline constexpr std::string_view kUserQuizzesPath = "/dloads/list.html";

inline constexpr std::string_view kSupportAddress = "support@orba.example.org";

inline constexpr std::string_view kLatestMessage = "You are currently running the latest version of the software.";

// The two lines shown when the version file could not be fetched.
std::string_view unreachableMessage();

// major x 1000000 + minor x 100: 2.64 is 2006400.
constexpr std::int64_t versionNumber(int major, int minor)
{
    return std::int64_t{major} * 1'000'000 + std::int64_t{minor} * 100;
}

// The number of the orba that is running.
std::int64_t ProgramVersionNumber();

// The number the version file publishes: the numeric beginning of its first
// field (up to the first comma or line end), rounded half to even. A field
// without a number, or a number no 32-bit integer holds, reads as 0 and so
// never offers an update.
std::int32_t publishedVersion(std::string_view fileText);

// True when the file publishes a newer version than `running`.
bool offersUpdate(std::int64_t running, std::string_view fileText);

} // namespace versioncheck
