#pragma once

// Every key of the settings store, declared once with its section, type and
// default. Readers whose default depends on the window (the window places,
// the fonts) name theirs where they read, with withDefault.

#include "settings/Setting.h"

#include <array>
#include <string_view>

namespace keys {

// Sections
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view FontSet = "FontSet";
inline constexpr std::string_view PrintSet = "PrintSet";
inline constexpr std::string_view PreviousFiles = "PreviousFiles";
inline constexpr std::string_view EditorPreviousFiles = "EditorPreviousFiles";

// A stored coordinate or size, in twips, beyond which no desktop reaches
// (about 66,000 pixels); holding places to it keeps pixel arithmetic from
// overflowing.
inline constexpr double MaxTwips = 1'000'000;
// Font sizes, in points.
inline constexpr double MinFontSize = 4;
inline constexpr double MaxFontSize = 72;

// PposL/PposT as the chapter and information windows read them: centre the window.
inline constexpr double Centred = -1;

constexpr Setting<double> position(std::string_view section, std::string_view key, double def)
{
    return {section, key, def, -MaxTwips, MaxTwips};
}
constexpr Setting<double> extent(std::string_view section, std::string_view key, double def)
{
    return {section, key, def, 0, MaxTwips};
}

// "Settings" of orba. Language missing means English.
inline constexpr Setting<std::string_view> Language{Settings, "Language", ""};
inline constexpr Setting<bool> Splash{Settings, "Splash", true, BoolForm::TrueFalse};
inline constexpr Setting<bool> Music{Settings, "Music", false, BoolForm::TrueFalse};
inline constexpr Setting<bool> Tips{Settings, "Tips", true, BoolForm::TrueFalse};
inline constexpr Setting<int> TipNum{Settings, "TipNum", 1};
inline constexpr Setting<bool> AutoPic{Settings, "AutoPic", true, BoolForm::MinusOneZero};
inline constexpr Setting<bool> AutoHelp{Settings, "AutoHelp", true, BoolForm::MinusOneZero};
inline constexpr Setting<bool> TurnOffExplain{Settings, "TurnOffExplain", false, BoolForm::MinusOneZero};
inline constexpr Setting<bool> PicOnTop{Settings, "PicOnTop", false, BoolForm::MinusOneZero};
inline constexpr Setting<bool> SoundResponses{Settings, "SoundResponses", true, BoolForm::MinusOneZero};
inline constexpr Setting<std::string_view> Skin{Settings, "Skin", "None"};
// The maker's web server; the environment variable ORBA_SERVER wins over it.
inline constexpr Setting<std::string_view> Server{Settings, "Server", "https://orba.example.org"};
// Window state of the main windows: 0 normal, 1 minimized, 2 maximized; -1 never saved.
inline constexpr Setting<int> PposWS{Settings, "PposWS", -1};
inline constexpr Setting<double> PposL = position(Settings, "PposL", Centred);
inline constexpr Setting<double> PposT = position(Settings, "PposT", Centred);
inline constexpr Setting<double> PposW = extent(Settings, "PposW", 0);
inline constexpr Setting<double> PposH = extent(Settings, "PposH", 0);
inline constexpr Setting<double> PicLeft = position(Settings, "PicLeft", -1);
inline constexpr Setting<double> PicTop = position(Settings, "PicTop", -1);
inline constexpr Setting<double> HelpPicLeft = position(Settings, "HelpPicLeft", -1);
inline constexpr Setting<double> HelpPicTop = position(Settings, "HelpPicTop", -1);
// The update window's width and height default to its current size.
inline constexpr Setting<int> frmUpdate_WindowState{Settings, "frmUpdate_WindowState", 0};
inline constexpr Setting<double> frmUpdate_Left = position(Settings, "frmUpdate_Left", -999);
inline constexpr Setting<double> frmUpdate_Top = position(Settings, "frmUpdate_Top", -999);
inline constexpr Setting<double> frmUpdate_Width = extent(Settings, "frmUpdate_Width", 0);
inline constexpr Setting<double> frmUpdate_Height = extent(Settings, "frmUpdate_Height", 0);

// "Settings" of skrib. SkribposWS ("0" normal, "2" maximized) has no default.
inline constexpr Setting<double> SkribposL = position(Settings, "SkribposL", 0);
inline constexpr Setting<double> SkribposT = position(Settings, "SkribposT", 0);
inline constexpr Setting<double> SkribposW = extent(Settings, "SkribposW", 12000);
inline constexpr Setting<double> SkribposH = extent(Settings, "SkribposH", 8490);
inline constexpr Setting<std::string_view> SkribposWS{Settings, "SkribposWS", ""};
inline constexpr Setting<int> SkribFSize{Settings, "SkribFSize", 10};
inline constexpr Setting<bool> QTips{Settings, "QTips", true, BoolForm::TrueFalse};
inline constexpr Setting<int> QTipNum{Settings, "QTipNum", 1};

// "FontSet": one font of the quiz window. The fonts dialog and the quiz
// window read the same keys with different defaults.
struct FontKeys {
    Setting<std::string_view> name;
    Setting<double> size;
    Setting<bool> bold;
    Setting<bool> italic;
};

// Alignment: 0 left, 1 right, 2 centred. The quiz window reads them with no
// default, which reads as 0.
inline constexpr Setting<int> QuestionAlign{FontSet, "QuestionAlign", 0};
inline constexpr Setting<int> HelpAlign{FontSet, "HelpAlign", 0};
inline constexpr Setting<int> EssayAlign{FontSet, "EssayAlign", 0};

namespace quizWindow {
inline constexpr FontKeys Question{{FontSet, "QuestionFontName", "Arial"},
                                   {FontSet, "QuestionFontSize", 12, MinFontSize, MaxFontSize},
                                   {FontSet, "QuestionFontBold", true, BoolForm::MinusOneZero},
                                   {FontSet, "QuestionFontItalic", false, BoolForm::MinusOneZero}};
inline constexpr FontKeys HelpComment{{FontSet, "HelpCommentFontName", "Courier New"},
                                      {FontSet, "HelpCommentFontSize", 12, MinFontSize, MaxFontSize},
                                      {FontSet, "HelpCommentFontBold", true, BoolForm::MinusOneZero},
                                      {FontSet, "HelpCommentFontItalic", false, BoolForm::MinusOneZero}};
inline constexpr FontKeys Essay{{FontSet, "EssayFontName", "Courier New"},
                                {FontSet, "EssayFontSize", 12, MinFontSize, MaxFontSize},
                                {FontSet, "EssayFontBold", true, BoolForm::MinusOneZero},
                                {FontSet, "EssayFontItalic", false, BoolForm::MinusOneZero}};
inline constexpr FontKeys chk{{FontSet, "chkFontName", "Tahoma"},
                              {FontSet, "chkFontSize", 8, MinFontSize, MaxFontSize},
                              {FontSet, "chkFontBold", true, BoolForm::MinusOneZero},
                              {FontSet, "chkFontItalic", false, BoolForm::MinusOneZero}};
} // namespace quizWindow

// The fonts dialog offers other defaults for the question and the alignments.
namespace fontsDialog {
inline constexpr FontKeys Question{quizWindow::Question.name.withDefault("Tahoma"),
                                   quizWindow::Question.size.withDefault(14),
                                   quizWindow::Question.bold.withDefault(false),
                                   quizWindow::Question.italic};
inline constexpr FontKeys HelpComment = quizWindow::HelpComment;
inline constexpr FontKeys Essay = quizWindow::Essay;
inline constexpr FontKeys chk = quizWindow::chk;
inline constexpr Setting<int> QuestionAlign = keys::QuestionAlign;
inline constexpr Setting<int> HelpAlign = keys::HelpAlign.withDefault(2);
inline constexpr Setting<int> EssayAlign = keys::EssayAlign;
} // namespace fontsDialog

// "PrintSet": written only by "Save User Settings" and read only by "Load
// User Settings" of the print options; the defaults are also what "Load
// Default Settings" sets. Check boxes are "0"/"1"; the keys ending in "0"
// hold the index of the chosen option button; sizes are number texts.
namespace printSet {
inline constexpr Setting<int> chkT0{PrintSet, "chkT0", 1};
inline constexpr Setting<std::string_view> txtFN0{PrintSet, "txtFN0", "Arial"};
inline constexpr Setting<std::string_view> txtFS0{PrintSet, "txtFS0", "20"};
inline constexpr Setting<int> chkT1{PrintSet, "chkT1", 0};
inline constexpr Setting<std::string_view> txtT1{PrintSet, "txtT1", ""};
inline constexpr Setting<std::string_view> txtFN1{PrintSet, "txtFN1", "Arial"};
inline constexpr Setting<std::string_view> txtFS1{PrintSet, "txtFS1", "14"};
// True: the student blanks go on the right side of the page.
inline constexpr Setting<bool> optSBA1{PrintSet, "optSBA1", true, BoolForm::TrueFalse};
inline constexpr Setting<int> chkT2{PrintSet, "chkT2", 1};
inline constexpr Setting<std::string_view> txtT2{PrintSet, "txtT2", "Name: _______________________________________"};
inline constexpr Setting<std::string_view> txtFN2{PrintSet, "txtFN2", "Courier New"};
inline constexpr Setting<std::string_view> txtFS2{PrintSet, "txtFS2", "9"};
inline constexpr Setting<int> chkT3{PrintSet, "chkT3", 1};
inline constexpr Setting<std::string_view> txtT3{PrintSet, "txtT3", "Date: ______________________    Period: _____"};
inline constexpr Setting<std::string_view> txtFN3{PrintSet, "txtFN3", "Courier New"};
inline constexpr Setting<std::string_view> txtFS3{PrintSet, "txtFS3", "9"};
inline constexpr Setting<int> chkT4{PrintSet, "chkT4", 0};
inline constexpr Setting<int> optM{PrintSet, "optM", 4};
inline constexpr Setting<int> optBLF0{PrintSet, "optBLF0", 0};
inline constexpr Setting<int> optAK0{PrintSet, "optAK0", 0};
inline constexpr Setting<int> optWI0{PrintSet, "optWI0", 0};

// Per header row 0..4: its check box, and its stored text where it has one
// (the title comes from the quiz, row 4's text is never kept).
inline constexpr std::array<Setting<int>, 5> chkT{chkT0, chkT1, chkT2, chkT3, chkT4};
// The stored texts of rows 1..3.
inline constexpr std::array<Setting<std::string_view>, 3> txtT{txtT1, txtT2, txtT3};
// Per font row 0..3: name and size.
inline constexpr std::array<Setting<std::string_view>, 4> txtFN{txtFN0, txtFN1, txtFN2, txtFN3};
inline constexpr std::array<Setting<std::string_view>, 4> txtFS{txtFS0, txtFS1, txtFS2, txtFS3};
} // namespace printSet

// "PreviousFiles" and "EditorPreviousFiles": entry n (1..4) is key n, "1" the newest.
inline constexpr int PreviousFileCount = 4;
inline constexpr std::array<std::string_view, PreviousFileCount> PreviousFileKeys = {"1", "2", "3", "4"};

} // namespace keys
