#include "quizfile/Ansi.h"
#include "skrib/text/EditorText.h"

#include <gtest/gtest.h>

using namespace skrib;

TEST(EditorText, WidgetTextMapsBackToTheSameScript)
{
    struct Case {
        std::u16string script;
        std::u16string shown;
    };
    const Case cases[] = {
        {u"", u""},
        {u"a\r\nb", u"a\nb"},
        {u"a\r\n", u"a\n"},
        {u"lone\rCR and lone\nLF", u"lone\u240DCR and lone\u240ALF"},
        {u"\r\r\n\n\r", u"\u240D\n\u240A\u240D"},
        {u"no-break\u00A0space", u"no-break\u00A0space"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownFromScript(c.script), c.shown);
        EXPECT_EQ(scriptFromShown(c.shown), c.script);
    }
    // What the widget hands back: paragraph and typed line breaks are CR LF.
    EXPECT_EQ(scriptFromShown(u"a\u2029b\u2028c"), u"a\r\nb\r\nc");

    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    const std::u16string script = quizfile::ansiToUtf16(every);
    EXPECT_EQ(quizfile::utf16ToAnsi(scriptFromShown(shownFromScript(script))), every);
}

TEST(EditorText, FilesWithoutCrLfGetCrLfLineEnds)
{
    struct Case {
        std::u16string file;
        std::u16string script;
    };
    const Case cases[] = {
        {u"a\nb\n", u"a\r\nb\r\n"},
        {u"a\rb", u"a\r\nb"},
        {u"a\r\nb\nc\r", u"a\r\nb\nc\r"}, // a CR LF file keeps the lone ones in its lines
        {u"a\rb\nc", u"a\rb\r\nc"},       // LF line ends; the CR is inside a line
        {u"one line", u"one line"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withScriptLineEnds(c.file), c.script);
        // The command line works on Windows-1252 bytes by the same rule.
        EXPECT_EQ(withScriptLineEnds(quizfile::utf16ToAnsi(c.file)), quizfile::utf16ToAnsi(c.script));
    }
}

TEST(EditorText, TheSaveQuestionNamesTheFirstCharactersAQuizFileCannotHold)
{
    // \u00E9 and \u20AC are Windows-1252; the emoji is one character.
    const auto found = unmappableCharacters(u"caf\u00E9 \u20AC\u0141\r\n\r\n\U0001F600\u03C0\u03C0\u03C0\u03C0\u03C0");
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0].character, 0x141u);
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].character, 0x1F600u);
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(unmappableQuestion(found),
              "7 characters of this script cannot be stored in a quiz file and would be saved as \"?\": U+0141 on "
              "line 1, U+1F600 on line 3, U+03C0 on line 3, U+03C0 on line 3, U+03C0 on line 3 and 2 more."
              "\r\n\r\nSave anyway?");
    EXPECT_EQ(unmappableQuestion({{0x416, 2}}),
              "1 character of this script cannot be stored in a quiz file and would be saved as \"?\": U+0416 on "
              "line 2.\r\n\r\nSave anyway?");
}

TEST(ShownPositions, MapToTextOffsetsAndBack)
{
    // "ab", line break, a character outside the BMP, "c", line break.
    const std::u16string shown = u"ab\n\U0001F600c\n";
    // The text is "ab" CR LF "?" "c" CR LF.
    const std::vector<std::pair<std::size_t, std::size_t>> pairs = {
        {0, 0}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 8}};
    for (const auto& [position, offset] : pairs) {
        EXPECT_EQ(textOffsetFromShown(shown, position), offset) << "position " << position;
        EXPECT_EQ(shownPositionFromText(shown, offset), position) << "offset " << offset;
    }
    EXPECT_EQ(shownPositionFromText(shown, 3), 2u) << "inside CR LF stands before the break";
    EXPECT_EQ(textOffsetFromShown(shown, 99), 8u);
    EXPECT_EQ(shownPositionFromText(shown, 99), shown.size());
    EXPECT_EQ(shownPositionFromText(u"", 5), 0u);
}
