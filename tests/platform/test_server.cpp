/*
 * Tests how the server address is chosen: the ORBA_SERVER environment variable first, then the
 * stored setting, then a built-in address, with empty values passed over and trailing slashes
 * removed. It also tests how a host name is taken from an address for the menus. Each case writes
 * a fresh settings file in a temporary folder and sets the variable for that case only.
 */
#include "platform/Server.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>


namespace {

// Sets or clears ORBA_SERVER for one scope, then puts back what was there.
class ScopedServerVariable final {
public:
    // Records whether the variable existed and what it held before changing it, so the destructor
    // can tell unset from set to empty.
    explicit ScopedServerVariable(const char* value)
        : had_(qEnvironmentVariableIsSet("ORBA_SERVER"))
        , previous_(qgetenv("ORBA_SERVER"))
    {
        if (value)
            qputenv("ORBA_SERVER", value);
        else
            qunsetenv("ORBA_SERVER");
    }
    // Puts the old value back, or removes the variable if it was absent before.
    ~ScopedServerVariable()
    {
        if (had_)
            qputenv("ORBA_SERVER", previous_);
        else
            qunsetenv("ORBA_SERVER");
    }
    ScopedServerVariable(const ScopedServerVariable&) = delete;
    ScopedServerVariable& operator=(const ScopedServerVariable&) = delete;

private:
    // Needed because qgetenv gives an empty array both for an unset variable and for an empty one.
    bool had_;
    QByteArray previous_;
};

TEST(Server, TheEnvironmentComesBeforeTheSettingWhichComesBeforeTheBuiltInAddress)
{
    struct Case {
        const char* name;
        const char* environment; // nullptr: not set
        const char* setting;     // nullptr: not stored
        const char* expected;
    };
    // An empty value counts as absent at each level; "/" trims to empty and so also falls back to
    // the built-in address.
    const Case cases[] = {
        {"nothing given", nullptr, nullptr, "https://orba.example.org"},
        {"setting only", nullptr, "https://quiz.school.example", "https://quiz.school.example"},
        {"environment only", "http://localhost:8080", nullptr, "http://localhost:8080"},
        {"both: the environment wins", "http://localhost:8080", "https://quiz.school.example", "http://localhost:8080"},
        {"empty environment: the setting", "", "https://quiz.school.example", "https://quiz.school.example"},
        {"empty setting: built in", nullptr, "", "https://orba.example.org"},
        {"trailing slashes go", "https://mirror.example.net//", nullptr, "https://mirror.example.net"},
        {"a setting of slashes only: built in", nullptr, "/", "https://orba.example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // A new folder per case keeps the setting of one case out of the next.
        SettingsStore settings(dir.filePath(QStringLiteral("ORBA.ini")).toStdString());
        if (c.setting)
            settings.set(keys::Server, std::string(c.setting));
        // Destroyed at the end of each iteration, so the variable never carries into the next
        // case.
        const ScopedServerVariable variable(c.environment);
        EXPECT_EQ(serverAddress(settings), c.expected);
    }
}

TEST(Server, MenusShowTheHostName)
{
    EXPECT_EQ(serverSiteName("https://orba.example.org"), "orba.example.org");
    // The port and the path are dropped, leaving the host alone.
    EXPECT_EQ(serverSiteName("http://localhost:8080/quiz"), "localhost");
    // Not an address at all: shown as it is.
    EXPECT_EQ(serverSiteName("orba"), "orba");
}

} // namespace
