/*
 * Holds the editor's one table of commands and the lookups over it. Each row of kCommands is an
 * EditorCommand giving a command's name, menu, caption, shortcut, toolbar slot, icon, and a window
 * function, a text command, or both. editorCommands hands out the whole table, findEditorCommand
 * finds one row by name, menuTitle gives each menu's heading, and plainCaption strips access-key
 * marks from a caption. The table and the titles are fixed at compile time, so the returned span
 * and pointers stay valid for the whole run.
 */
#include "skrib/EditorCommands.h"

#include "skrib/ToolbarIcons.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/commands/Checking.h"
#include "skrib/text/commands/FileInfo.h"
#include "skrib/text/commands/LineTools.h"
#include "skrib/text/commands/Marking.h"
#include "skrib/text/commands/Pools.h"
#include "skrib/text/commands/Reformatting.h"
#include "skrib/text/commands/Reshaping.h"

#include <algorithm>
#include <array>

namespace skrib {

namespace {

using M = MenuName;

// The recent-file entries and the font sizes run one function with their number.
template <int N>
void openRecent(frmSkrib& w) { w.openRecentFile(N); }
// K is the font size index the View rows pass, 0 for small up to 3 for extra large. Each
// instantiation is a separate plain function, so it converts to WindowFunction, which a lambda
// capturing the number could not do.
template <int K>
void fontSize(frmSkrib& w) { w.setFontSize(K); }

// The element type and count are deduced from the rows. Positional rows fill fields in declaration
// order: name, menu, caption, shortcut, flags, toolbarButton, toolTip, icon, run, text. So the
// trailing addFileInfoText of "add-file-info" is its text command. Designated rows must name their
// fields in that same order, and any field they leave out keeps its default. Toolbar numbers run
// 2, 3, 5, 7, 8, 10, and so on; the gap between 3 and 5 is where a separator goes. Names must be
// distinct, because findEditorCommand returns the first match.
const std::array kCommands = {
    EditorCommand{"new", M::File, "&New", "Ctrl+N", 0, 0, {}, nullptr, [](frmSkrib& w) { w.newScript(); }},
    EditorCommand{"open", M::File, "&Open", "Ctrl+O", 0, 0, {}, nullptr, [](frmSkrib& w) { w.openScript(); }},
    EditorCommand{"save", M::File, "&Save", "Ctrl+S", 0, 0, {}, nullptr, [](frmSkrib& w) { w.save(); }},
    EditorCommand{"save-as", M::File, "Save &As", {}, 0, 0, {}, nullptr, [](frmSkrib& w) { w.saveAs(); }},
    EditorCommand{"save-encrypted", M::File, "Save &Encrypted", "Ctrl+D", 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.saveEncrypted(); }},
    EditorCommand{"save-encrypted-as", M::File, "Save E&ncrypted As", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.saveEncryptedAs(); }},
    EditorCommand{"recent-1", M::File, {}, {}, SeparatorBefore | RecentFile, 0, {}, nullptr, openRecent<0>},
    EditorCommand{"recent-2", M::File, {}, {}, RecentFile, 0, {}, nullptr, openRecent<1>},
    EditorCommand{"recent-3", M::File, {}, {}, RecentFile, 0, {}, nullptr, openRecent<2>},
    EditorCommand{"recent-4", M::File, {}, {}, RecentFile, 0, {}, nullptr, openRecent<3>},
    EditorCommand{"exit", M::File, "E&xit", {}, 0, 0, {}, nullptr, [](frmSkrib& w) { w.exitProgram(); }},

    EditorCommand{"add-file-info", M::Edit, "Add / Jump to File i&nfo", "Ctrl+I", 0, 2, "Add / Jump to File Info",
                  icons::fileInfo, [](frmSkrib& w) { w.addFileInfo(); }, addFileInfoText},
    EditorCommand{"jump-to-question-1", M::Edit, "&Jump to Question 1", "Ctrl+J", 0, 3, "Jump to Question 1",
                  icons::jumpToQuestion1, [](frmSkrib& w) { w.jumpToQuestion1(); }},
    EditorCommand{.name = "pool-answers", .menu = M::Edit, .caption = "&Pool Answers from Selected Text",
                  .flags = SeparatorBefore, .toolbarButton = 5, .toolTip = "Pool Answers from Selected Text",
                  .icon = icons::poolAnswers, .run = [](frmSkrib& w) { w.showPoolAnswers(); }},
    EditorCommand{"find", M::Edit, "&Find", "Ctrl+F", SeparatorBefore, 7, "Find", icons::find,
                  [](frmSkrib& w) { w.showFind(); }},
    EditorCommand{"replace", M::Edit, "&Replace", "Ctrl+H", 0, 8, "Replace", icons::replace,
                  [](frmSkrib& w) { w.showReplace(); }},

    // Marking and deleting lines.
    EditorCommand{.name = "mark-text", .menu = M::Edit, .caption = "^ &Mark Lines with Specified Text",
                  .flags = SeparatorBefore, .toolbarButton = 10, .toolTip = "^ Mark Lines with Specified Text",
                  .icon = icons::markText, .text = markLinesWithText, .needs = need::Text},
    EditorCommand{.name = "double-mark-text", .menu = M::Edit, .caption = "^^ Mar&k Lines with Specified Text",
                  .toolbarButton = 11, .toolTip = "^^ Mark Lines with Specified Text", .icon = icons::doubleMarkText,
                  .text = doubleMarkLinesWithText, .needs = need::Text},
    EditorCommand{.name = "delete-marked-stretches", .menu = M::Edit, .caption = "Delete All Lines from &^ to ^^",
                  .flags = SeparatorBefore, .toolbarButton = 13, .toolTip = "Delete All Lines from ^ to ^^",
                  .icon = icons::deleteMarkedStretches, .text = deleteMarkedStretches},
    EditorCommand{.name = "delete-marked", .menu = M::Edit, .caption = "&Delete ^ Marked Lines", .toolbarButton = 14,
                  .toolTip = "Delete ^ Marked Lines", .icon = icons::deleteMarked, .text = deleteMarkedLines},
    EditorCommand{.name = "delete-unmarked", .menu = M::Edit, .caption = "Delete Unmarked &Lines", .toolbarButton = 15,
                  .toolTip = "Delete Unmarked Lines", .icon = icons::deleteUnmarked, .text = deleteUnmarkedLines},
    EditorCommand{.name = "delete-extra-blank-lines", .menu = M::Edit, .caption = "Delete Extra &Blank Lines",
                  .toolbarButton = 16, .toolTip = "Delete Extra Blank Lines", .icon = icons::deleteExtraBlankLines,
                  .text = deleteExtraBlankLines},
    EditorCommand{.name = "delete-blank-lines", .menu = M::Edit, .caption = "Delete &All Blank Lines",
                  .toolbarButton = 17, .toolTip = "Delete All Blank Lines", .icon = icons::deleteAllBlankLines,
                  .text = deleteAllBlankLines},
    EditorCommand{.name = "insert-trim", .menu = M::Edit, .caption = "&Insert / Trim", .flags = SeparatorBefore,
                  .toolbarButton = 19, .toolTip = "Insert / Trim Lines", .icon = icons::insertTrim,
                  .run = [](frmSkrib& w) { w.showInsertTrim(); }},
    EditorCommand{.name = "unify-selection", .menu = M::Edit, .caption = "&Unify Selected Text", .shortcut = "Ctrl+U",
                  .flags = SeparatorBefore, .toolbarButton = 21, .toolTip = "Unify Selected Text",
                  .icon = icons::unifySelection, .text = unifySelectedText, .needs = need::Selection | need::Lines},
    EditorCommand{.name = "split-lines", .menu = M::Edit, .caption = "&Split Lines", .toolbarButton = 22,
                  .toolTip = "Split Lines", .icon = icons::splitLines, .run = [](frmSkrib& w) { w.showSplitLines(); },
                  .text = splitLines, .needs = need::Text | need::Lines | need::Selection | need::Order},
    EditorCommand{.name = "convert-answer-style", .menu = M::Edit, .caption = "&Convert \"Answer:\" Style to *Answer",
                  .flags = SeparatorBefore, .toolbarButton = 24, .toolTip = "Convert \"Answer:\" Style to *Answer",
                  .icon = icons::convertAnswerStyle, .text = convertAnswerStyle},
    EditorCommand{.name = "add-file-names", .menu = M::Edit, .caption = "Add File Names from F&older",
                  .flags = SeparatorBefore, .toolbarButton = 26, .toolTip = "Add File Names from Folder",
                  .icon = icons::fileNames, .run = [](frmSkrib& w) { w.showFileNames(); }},
    EditorCommand{.name = "check", .menu = M::Edit, .caption = "Quiz Script Checker", .flags = ToolbarOnly,
                  .toolbarButton = 28, .toolTip = "Quiz Script Checker", .icon = icons::scriptChecker,
                  .text = checkScript, .needs = need::Confirmation},

    EditorCommand{"font-small", M::View, "&Small Font", {}, Checkable, 0, {}, nullptr, fontSize<0>},
    EditorCommand{"font-medium", M::View, "&Medium Font", {}, Checkable, 0, {}, nullptr, fontSize<1>},
    EditorCommand{"font-large", M::View, "&Large Font", {}, Checkable, 0, {}, nullptr, fontSize<2>},
    EditorCommand{"font-extra-large", M::View, "&Extra Large Font", {}, Checkable, 0, {}, nullptr, fontSize<3>},

    EditorCommand{"convert-txt-to-qzf", M::Convert, "&Convert .txt to .qzf", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.convertTxtToQzf(); }},
    EditorCommand{"revert-qzf-to-txt", M::Convert, "&Revert .qzf. to .txt", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.revertQzfToTxt(); }},

    // Reshaping pasted question text.
    EditorCommand{.name = "blank-before-numbered-dot", .menu = M::Misc,
                  .caption = "Insert Blank Line Before Numbered Lines - 1&. Style", .text = blankBeforeNumberedDot},
    EditorCommand{.name = "blank-before-numbered-paren", .menu = M::Misc,
                  .caption = "Insert Blank Line Before Numbered Lines - 1&) Style", .text = blankBeforeNumberedParen},
    EditorCommand{.name = "blank-before-numbered-space", .menu = M::Misc,
                  .caption = "Insert Blank Line Before Numbered Lines - 1& Style", .text = blankBeforeNumberedSpace},
    EditorCommand{.name = "blank-before-q", .menu = M::Misc,
                  .caption = "Insert Blank Line Before Lines Beginning with \"&Q\"", .text = blankBeforeQLines},
    EditorCommand{.name = "blank-after-help", .menu = M::Misc, .caption = "Insert Blank Line After &?Help Comments",
                  .text = blankAfterHelpLines},
    EditorCommand{.name = "split-numbered", .menu = M::Misc, .caption = "Search for Numbered within Lines (1. )",
                  .flags = SeparatorBefore, .text = splitNumberedWithinLines, .needs = need::Text},
    EditorCommand{.name = "remove-numbers-dot", .menu = M::Misc, .caption = "Remove &Numbers from Questions - 1. Style",
                  .text = removeNumbersDot},
    EditorCommand{.name = "remove-numbers-paren", .menu = M::Misc,
                  .caption = "Remove Nu&mbers from Questions - 1) Style", .text = removeNumbersParen},
    EditorCommand{.name = "remove-numbers-space", .menu = M::Misc,
                  .caption = "Remove Nu&mbers from Questions - 1& Style", .text = removeNumbersSpace},
    EditorCommand{.name = "remove-letters-dot", .menu = M::Misc, .caption = "Remove L&etters from Answers - A. Style",
                  .text = removeLettersDot},
    EditorCommand{.name = "remove-letters-paren", .menu = M::Misc,
                  .caption = "Remove Le&tters from Answers - A) Style", .text = removeLettersParen},
    EditorCommand{.name = "help-before-empty", .menu = M::Misc, .caption = "Add ? Line Before Each Blan&k Line",
                  .flags = SeparatorBefore, .text = helpLineBeforeEmptyLines},
    EditorCommand{.name = "help-after-answer", .menu = M::Misc, .caption = "Add ? to Line Follo&wing \"Answer: \"",
                  .text = helpAfterAnswerLines},
    EditorCommand{.name = "mark-numbered", .menu = M::Misc,
                  .caption = "^ Mark Numbered, Lettered and Help  (&1. A. ?)", .flags = SeparatorBefore,
                  .text = markNumberedLetteredHelp},
    EditorCommand{.name = "mark-articles", .menu = M::Misc, .caption = "^ Mark Lines Beginning with The, A or An",
                  .text = markArticleLines},
    EditorCommand{.name = "mark-after-blank", .menu = M::Misc, .caption = "^ Mark Lines &After Blank Lines",
                  .text = markLinesAfterBlank},
    EditorCommand{.name = "unify-marks", .menu = M::Misc, .caption = "&Unify at Each ^ Mark", .flags = SeparatorBefore,
                  .text = unifyAtMarks},
    EditorCommand{.name = "unify-marks-cr", .menu = M::Misc, .caption = "Unify at Each ^ Mark with &[CR] per Line ",
                  .text = unifyAtMarksWithCr},
    EditorCommand{.name = "flip-flop", .menu = M::Misc, .caption = "&Flip Flop Selected Questions and Answers",
                  .flags = ResultWindow, .text = flipFlop, .needs = need::Lines | need::Selection},
    EditorCommand{.name = "fill-blank", .menu = M::Misc, .caption = "Turn Selected Text into Fill-in-the-Blank",
                  .shortcut = "Ctrl+B", .text = fillInTheBlank, .needs = need::Selection | need::Lines},
    EditorCommand{.name = "line-count", .menu = M::Misc, .caption = "&Line Count", .flags = SeparatorBefore,
                  .text = lineCount},
    EditorCommand{.name = "list-duplicates", .menu = M::Misc, .caption = "List &Duplicate Questions",
                  .flags = ResultWindow, .text = listDuplicateQuestions},
    EditorCommand{.name = "combine-files", .menu = M::Misc, .caption = "&Combine Files", .flags = SeparatorBefore,
                  .run = [](frmSkrib& w) { w.showCombineFiles(); }},
    EditorCommand{.name = "blend-files", .menu = M::Misc, .caption = "&Blend Files",
                  .run = [](frmSkrib& w) { w.showBlendFiles(); }},

    EditorCommand{"unformatted-text", M::Misc, "Convert to Unformatted &Text", "Ctrl+T", SeparatorBefore, 0, {}, nullptr,
                  [](frmSkrib& w) { w.ResetFormatting(); }},

    EditorCommand{"download-quizzes", M::Download, "Check User Submitted &Quizzes at ", {}, NamesServer, 0, {},
                  nullptr, [](frmSkrib& w) { w.showQuizzesPage(); }},

    EditorCommand{"help-contents", M::Help, "&Contents and Index", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.showHelpContents(); }},
    EditorCommand{"about", M::Help, "&About", {}, 0, 0, {}, nullptr, [](frmSkrib& w) { w.showAbout(); }},

    // The tool windows' work, for the command line.
    EditorCommand{.name = "insert", .menu = M::Edit, .caption = "Insert / Trim: Insert", .flags = CommandLineOnly,
                  .text = insertIntoLines,
                  .needs = need::Text | need::Lines | need::Selection | need::Pattern | need::Place},
    EditorCommand{.name = "trim", .menu = M::Edit, .caption = "Insert / Trim: Trim", .flags = CommandLineOnly,
                  .text = trimLines, .needs = need::Text | need::Lines | need::Selection | need::Pattern | need::Place},
    EditorCommand{.name = "pool", .menu = M::Edit, .caption = "Pool Answers from Selected Text",
                  .flags = CommandLineOnly | ResultWindow, .text = poolAnswers,
                  .needs = need::Lines | need::Selection | need::Tag},
};

} // namespace

std::string_view menuTitle(MenuName menu)
{
    // Entries follow the MenuName enumerators in order, File first and Help last. Adding a menu
    // means changing the enum, kMenuCount and this list together. With too few titles the spare
    // slots are left as empty string_views rather than failing to compile. With too many, it does
    // not compile.
    static constexpr std::array<std::string_view, kMenuCount> titles = {"&File", "&Edit", "&View", "&Convert",
                                                                        "&Misc", "&Download", "&Help"};
    // The enumerator's value is the index, so MenuName::Help is 6 and gives "&Help". The index is
    // not range-checked, so menu must be one of the seven enumerators.
    return titles[static_cast<std::size_t>(menu)];
}

// The span covers every row, including ToolbarOnly and CommandLineOnly rows, so callers that build
// menus or toolbars must filter on flags themselves.
std::span<const EditorCommand> editorCommands() { return kCommands; }

// Returns the row whose name equals name exactly, or null when no row has that name.
const EditorCommand* findEditorCommand(std::string_view name)
{
    // A linear scan with a case-sensitive comparison, so "Save" does not find "save". With
    // duplicate names the earliest row wins.
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const EditorCommand& c) { return c.name == name; });
    // A non-null result points into the static table, so it can be kept without copying the row.
    return found == kCommands.end() ? nullptr : &*found;
}

// Removes each access-key mark: "Add / Jump to File i&nfo" becomes "Add / Jump to File info", and
// "Delete All Lines from &^ to ^^" becomes "Delete All Lines from ^ to ^^".
std::string plainCaption(std::string_view caption)
{
    std::string plain;
    // An '&' followed by any character is dropped and that next character is kept as is. For
    // example, "1& Style" becomes "1 Style" and "&&" becomes one "&". An '&' that is the last
    // character has nothing after it, so it is kept. An empty caption gives an empty string.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&".
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        // Appends either the character at i or, after a skipped '&', the character that followed
        // it. That character is never examined again, so the second '&' of "&&" cannot start
        // another mark.
        plain += caption[i];
    }
    return plain;
}

} // namespace skrib
