#include "skrib/EditorCommands.h"

#include "skrib/ToolbarIcons.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/commands/FileInfo.h"

#include <algorithm>
#include <array>

namespace skrib {

namespace {

using M = MenuName;

// The recent-file entries and the font sizes run one function with their number.
template <int N>
void openRecent(frmSkrib& w) { w.openRecentFile(N); }
template <int K>
void fontSize(frmSkrib& w) { w.setFontSize(K); }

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
    EditorCommand{"find", M::Edit, "&Find", "Ctrl+F", SeparatorBefore, 7, "Find", icons::find,
                  [](frmSkrib& w) { w.showFind(); }},
    EditorCommand{"replace", M::Edit, "&Replace", "Ctrl+H", 0, 8, "Replace", icons::replace,
                  [](frmSkrib& w) { w.showReplace(); }},

    EditorCommand{"font-small", M::View, "&Small Font", {}, Checkable, 0, {}, nullptr, fontSize<0>},
    EditorCommand{"font-medium", M::View, "&Medium Font", {}, Checkable, 0, {}, nullptr, fontSize<1>},
    EditorCommand{"font-large", M::View, "&Large Font", {}, Checkable, 0, {}, nullptr, fontSize<2>},
    EditorCommand{"font-extra-large", M::View, "&Extra Large Font", {}, Checkable, 0, {}, nullptr, fontSize<3>},

    EditorCommand{"convert-txt-to-qzf", M::Convert, "&Convert .txt to .qzf", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.convertTxtToQzf(); }},
    EditorCommand{"revert-qzf-to-txt", M::Convert, "&Revert .qzf. to .txt", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.revertQzfToTxt(); }},

    EditorCommand{"unformatted-text", M::Misc, "Convert to Unformatted &Text", "Ctrl+T", 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.ResetFormatting(); }},

    EditorCommand{"download-quizzes", M::Download, "Check User Submitted &Quizzes at ", {}, NamesServer, 0, {},
                  nullptr, [](frmSkrib& w) { w.showQuizzesPage(); }},

    EditorCommand{"help-contents", M::Help, "&Contents and Index", {}, 0, 0, {}, nullptr,
                  [](frmSkrib& w) { w.showHelpContents(); }},
    EditorCommand{"about", M::Help, "&About", {}, 0, 0, {}, nullptr, [](frmSkrib& w) { w.showAbout(); }},
};

} // namespace

std::string_view menuTitle(MenuName menu)
{
    static constexpr std::array<std::string_view, kMenuCount> titles = {"&File", "&Edit", "&View", "&Convert",
                                                                        "&Misc", "&Download", "&Help"};
    return titles[static_cast<std::size_t>(menu)];
}

std::span<const EditorCommand> editorCommands() { return kCommands; }

const EditorCommand* findEditorCommand(std::string_view name)
{
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const EditorCommand& c) { return c.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&".
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

} // namespace skrib
