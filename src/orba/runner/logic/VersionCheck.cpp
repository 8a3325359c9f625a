/*
 * Reads the version number from the server's version file and compares it with the running
 * program's number. The unreachable message is built on the first call and kept.
 */
#include "orba/runner/logic/VersionCheck.h"

#include "quizfile/Numbers.h"

#include <limits>
#include <string>

namespace versioncheck {

std::string_view unreachableMessage()
{
    // A function-local static lives until exit, so the returned view stays valid.
    static const std::string text = "Unable to connect to server.  Please try again later\r\nor contact "
                                    + std::string(kSupportAddress) + " if the problem persists.";
    return text;
}

std::int64_t ProgramVersionNumber() { return versionNumber(ORBA_VERSION_MAJOR, ORBA_VERSION_MINOR); }

std::int32_t publishedVersion(std::string_view fileText)
{
    // With no comma or line end, find_first_of gives npos and the whole text is the field.
    // "2006400,x" gives "2006400".
    const std::string_view field = fileText.substr(0, fileText.find_first_of(",\r\n"));
    const long long v = quizfile::roundHalfEven(quizfile::leadingNumber(field));
    // A number out of range is no version this program could have published.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(v);
}

bool offersUpdate(std::int64_t running, std::string_view fileText) { return running < publishedVersion(fileText); }

} // namespace versioncheck
