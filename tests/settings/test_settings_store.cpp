/*
 * Tests SettingsStore, an INI-file store read and written through typed keys from settings/Keys.h.
 * Each test gets a fresh QTemporaryDir and ORBA.ini inside it. Each save is checked to reach the
 * file at once and to be read back the same by a new store. Reads of missing, malformed or
 * out-of-range text are checked to fall back to the key's default or a clamped value.
 */
#include "settings/Keys.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // QFile::encodeName turns the Qt path into the local byte encoding that the store's
    // std::string constructor takes.
    std::string iniPath() const { return QFile::encodeName(dir_.filePath(QStringLiteral("ORBA.ini"))).toStdString(); }
    QByteArray fileBytes() const
    {
        QFile file(dir_.filePath(QStringLiteral("ORBA.ini")));
        // An unopenable or absent file gives an empty array, so checks on its contents fail
        // instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheReadersDefault)
{
    SettingsStore store(iniPath());
    // With no file yet, each read returns the default the key itself carries.
    EXPECT_EQ(store.get(keys::Skin), "None");
    EXPECT_EQ(store.get(keys::Language), "");
    EXPECT_TRUE(store.get(keys::Splash));
    EXPECT_FALSE(store.get(keys::Music));
    EXPECT_EQ(store.get(keys::TipNum), 1);
    EXPECT_EQ(store.get(keys::PposL), -1);

    // A key in a section that exists is still missing.
    ASSERT_TRUE(store.setText(keys::Music, "True"));
    EXPECT_EQ(store.get(keys::TipNum), 1);

    // Emptied is not missing: an empty entry reads as empty text.
    ASSERT_TRUE(store.save(keys::PreviousFiles, keys::PreviousFileKeys[3], ""));
    // The stored empty text wins over the "default" passed to get.
    EXPECT_EQ(store.get(keys::PreviousFiles, keys::PreviousFileKeys[3], "default"), "");
}

TEST_F(SettingsStoreTest, SavedValuesAreOnDiskAtOnceAndReadByANewStore)
{
    {
        SettingsStore store(iniPath());
        ASSERT_TRUE(store.setText(keys::Language, "Deu"));
        ASSERT_TRUE(store.set(keys::PposL, 1234.5));
        // Durable before the store goes away.
        EXPECT_TRUE(fileBytes().contains("Language=Deu")) << fileBytes().constData();
    }
    SettingsStore reopened(iniPath());
    EXPECT_EQ(reopened.get(keys::Language), "Deu");
    EXPECT_EQ(reopened.get(keys::PposL), 1234.5);
}

TEST_F(SettingsStoreTest, TheUsersStoreIsOrbaIniUnderTheConfigFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    SettingsStore store;
    EXPECT_EQ(QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(store.filePath()))),
              QDir::cleanPath(config + QStringLiteral("/ORBA/ORBA.ini")));
    ASSERT_TRUE(store.setText(keys::TipNum, "7"));
    EXPECT_TRUE(QFile::exists(config + QStringLiteral("/ORBA/ORBA.ini")));
    // A second default store reads the text "7" as the integer 7, so the stored text is typed on
    // reading.
    EXPECT_EQ(SettingsStore().get(keys::TipNum), 7);
}

TEST_F(SettingsStoreTest, ASaveThatCannotBeWrittenReportsFailure)
{
    // The store's folder would have to be inside a regular file.
    QFile blocker(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(QFile::encodeName(dir_.filePath(QStringLiteral("file/ORBA.ini"))).toStdString());
    EXPECT_FALSE(store.setText(keys::Language, "Esp"));
}

TEST_F(SettingsStoreTest, BooleansReadInEitherFormAndAnyLetterCase)
{
    struct Case {
        const char* stored;
        bool def;
        bool expected;
    };
    // Letter case and surrounding spaces are ignored, and any non-zero number reads as true, with
    // "-0.0" counting as zero.
    const Case cases[] = {
        {"True", false, true},   {"False", true, false}, {"-1", false, true},  {"0", true, false},
        {"TRUE", false, true},   {"false", true, false}, {" True ", false, true},
        {"1", false, true},      {"2.5", false, true},   {"-0.0", true, false},
        // Not a boolean at all: the reader's default, not a guess.
        {"", true, true},        {"", false, false},     {"yes", true, true},  {"yes", false, false},
    };
    SettingsStore store(iniPath());
    for (const Case& c : cases) {
        ASSERT_TRUE(store.setText(keys::Splash, c.stored));
        // withDefault replaces the key's own default for this read only, so the unreadable cases
        // can show both defaults.
        EXPECT_EQ(store.get(keys::Splash.withDefault(c.def)), c.expected)
            << "stored \"" << c.stored << "\", default " << c.def;
    }
}

TEST_F(SettingsStoreTest, BooleansAreWrittenInTheFormTheKeyUses)
{
    SettingsStore store(iniPath());
    // Tips and Splash are written as True/False, and AutoPic and PicOnTop as -1/0. The last two
    // checks read those forms back.
    ASSERT_TRUE(store.set(keys::Tips, false));
    ASSERT_TRUE(store.set(keys::Splash, true));
    ASSERT_TRUE(store.set(keys::AutoPic, true));
    ASSERT_TRUE(store.set(keys::PicOnTop, false));
    EXPECT_EQ(store.getText(keys::Tips), "False");
    EXPECT_EQ(store.getText(keys::Splash), "True");
    EXPECT_EQ(store.getText(keys::AutoPic), "-1");
    EXPECT_EQ(store.getText(keys::PicOnTop), "0");
    EXPECT_FALSE(store.get(keys::Tips));
    EXPECT_TRUE(store.get(keys::AutoPic.withDefault(false)));
}

TEST_F(SettingsStoreTest, NumbersAreWrittenShortAndReadByTheirLeadingNumber)
{
    SettingsStore store(iniPath());
    ASSERT_TRUE(store.set(keys::PposW, 9600));
    ASSERT_TRUE(store.set(keys::PposH, 7200.5));
    ASSERT_TRUE(store.set(keys::PposT, -999));
    ASSERT_TRUE(store.set(keys::PposWS, 2));
    EXPECT_EQ(store.getText(keys::PposW), "9600");
    EXPECT_EQ(store.getText(keys::PposH), "7200.5");
    EXPECT_EQ(store.getText(keys::PposT), "-999");
    EXPECT_EQ(store.getText(keys::PposWS), "2");

    struct Case {
        const char* stored;
        int asInt;
        double asNumber;
    };
    // getInt rounds halves to the even integer: "12.5" gives 12 and "13.5" gives 14. The leading
    // number of "8 pt" is used, and text with no leading number gives the default, 77.
    const Case cases[] = {
        {"12", 12, 12},      {"12.5", 12, 12.5},  {"13.5", 14, 13.5}, {" -3", -3, -3},
        {"8 pt", 8, 8},      {".5", 0, 0.5},      {"True", 77, 77},   {"abc", 77, 77},
        {"", 77, 77},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store.setText(keys::quizWindow::Question.size, c.stored));
        EXPECT_EQ(store.getInt(keys::FontSet, keys::quizWindow::Question.size.key, 77), c.asInt) << '"' << c.stored << '"';
        EXPECT_EQ(store.getNumber(keys::FontSet, keys::quizWindow::Question.size.key, 77), c.asNumber) << '"' << c.stored << '"';
    }
}

TEST_F(SettingsStoreTest, ValuesSurviveTheIniFileByteForByte)
{
    // Every byte value from 1 to 255; 0 is left out.
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // Each value holds characters that are special in INI files or in Qt's settings format, and
    // each must come back byte for byte from a new store.
    const std::string values[] = {
        "\x80 \x8A \x9F \xE9 \xFF",           // euro sign, S caron, Y diaeresis, e acute, y diaeresis
        "a=b",
        "first;second",
        "one, two,three",
        "   leading and trailing   ",
        "\"quoted\"",
        "C:\\Quizzes\\Earth.qzf",
        "@Variant(\\0\\0\\0\\x7f)",
        "@ByteArray(abc)",
        "[Settings]",
        "#not a comment",
        "line one\r\nline two",
        everyByte,
    };
    {
        SettingsStore store(iniPath());
        for (std::size_t i = 0; i < std::size(values); ++i)
            ASSERT_TRUE(store.save(keys::PrintSet, "key" + std::to_string(i), values[i]));
    }
    SettingsStore reopened(iniPath());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(reopened.get(keys::PrintSet, "key" + std::to_string(i)), values[i]) << "value " << i;
}

TEST_F(SettingsStoreTest, PathsKeepCharactersWindows1252CannotHold)
{
    const std::string path = "/home/\xD0\xB0\xD0\xBD\xD1\x8F/\xE2\x82\xAC quiz.qzf"; // UTF-8: Cyrillic, euro sign
    {
        SettingsStore store(iniPath());
        ASSERT_TRUE(store.savePath(keys::PreviousFiles, keys::PreviousFileKeys[0], path));
    }
    SettingsStore reopened(iniPath());
    EXPECT_EQ(reopened.getPath(keys::PreviousFiles, keys::PreviousFileKeys[0]), path);
    // A key never saved reads as an empty path.
    EXPECT_EQ(reopened.getPath(keys::PreviousFiles, keys::PreviousFileKeys[1]), "");
    // The same entry as Windows-1252 text: what it can hold, and "?" for the rest.
    EXPECT_EQ(reopened.get(keys::PreviousFiles, keys::PreviousFileKeys[0]), "/home/???" "/\x80 quiz.qzf");
}

TEST_F(SettingsStoreTest, SectionsAndKeysMatchInAnyLetterCase)
{
    SettingsStore store(iniPath());
    // The lower-case section and upper-case key must reach the same entry as keys::Language.
    ASSERT_TRUE(store.save("settings", "LANGUAGE", "Fra"));
    EXPECT_EQ(store.getText(keys::Language), "Fra");

    // Writing through the usual spelling replaces the entry instead of adding one.
    ASSERT_TRUE(store.setText(keys::Language, "Nor"));
    EXPECT_EQ(store.get("SETTINGS", "language"), "Nor");
    const QByteArray bytes = fileBytes();
    // A single "Nor", no "Fra" and no "[Settings]" header show that the entry was replaced in
    // place and the section kept the spelling it was first written with.
    EXPECT_EQ(bytes.count("Nor"), 1);
    EXPECT_FALSE(bytes.contains("Fra")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("[Settings]")) << bytes.constData();
}

} // namespace

TEST_F(SettingsStoreTest, BoundedNumbersStayInTheirRangeWhateverTheFileHolds)
{
    SettingsStore store(iniPath());
    struct Case {
        const char* stored;
        double expected;
    };
    // Values are clamped to 4..72: "0" and "-1e308" become 4, and anything huge becomes 72.
    // Unreadable text gives the default of 10 set by withDefault.
    const Case cases[] = {
        {"12", 12},       {"1e308", 72},   {"-1e308", 4},  {"0", 4},
        {"99999999999999999999999999999999999999", 72}, {"abc", 10}, {"", 10},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store.setText(keys::quizWindow::chk.size, c.stored));
        EXPECT_EQ(store.get(keys::quizWindow::chk.size.withDefault(10)), c.expected) << c.stored;
    }
    // A value past what a double holds reads as 0, as any number does that cannot be read.
    ASSERT_TRUE(store.setText(keys::quizWindow::chk.size, "1e999"));
    // The 0 that "1e999" reads as is then raised to the lower bound, 4.
    EXPECT_EQ(store.get(keys::quizWindow::chk.size), 4);
}
