#include "orba/runner/logic/VersionCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace versioncheck;

TEST(VersionCheck, VersionNumberIsMajorMillionsAndMinorHundreds)
{
    EXPECT_EQ(versionNumber(2, 64), 2006400);
    EXPECT_EQ(versionNumber(2, 73), 2007300);
    EXPECT_EQ(versionNumber(3, 0), 3000000);
}

TEST(VersionCheck, FirstFieldOfTheVersionFileDecides)
{
    const std::int64_t v264 = versionNumber(2, 64);
    struct Case {
        const char* file;
        std::int32_t published;
        bool newer; // than a running 2.64
    };
    const Case cases[] = {
        {"2006400", 2006400, false},
        {"2007300", 2007300, true},
        {"2007300\r\n", 2007300, true},
        {"2007300,x", 2007300, true},
        {"2006300,2009900", 2006300, false},    // only the first field counts
        {"2006400\r\n2009900\r\n", 2006400, false},
        {"2006400\n2009900", 2006400, false},
        {"  2007300 beta", 2007300, true},       // its numeric beginning
        {"2007300.5", 2007300, true},            // halves to even
        {"2007301.5", 2007302, true},
        {"2.0073e6", 2007300, true},
        {"", 0, false},
        {"new!", 0, false},                      // no number: counts as up to date
        {",2009900", 0, false},
        {"<html><body>Not Found</body></html>", 0, false},
        {"-5", -5, false},
        {"2147483647", 2147483647, true},
        {"2147483648", 0, false},                // no 32-bit number: nonsense, not an update
        {"99999999999999999999999", 0, false},
        {"-2147483649", 0, false},
        {"1e400", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(publishedVersion(c.file), c.published) << '"' << c.file << '"';
        EXPECT_EQ(offersUpdate(v264, c.file), c.newer) << '"' << c.file << '"';
    }
    // A NUL byte in the file ends nothing and confuses nothing.
    EXPECT_EQ(publishedVersion(std::string("2007300\0x", 9)), 2007300);
}
