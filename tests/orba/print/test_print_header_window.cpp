/*
 * Checks the print header and options window on its own. Each test builds a PrintWindow around a
 * prepared QuizState, drives the controls with clicks, key presses and direct setters, and reads
 * the result back through options(), the widgets and the settings store under keys::PrintSet. That
 * store is what connects saving (cmdSetting[1]), loading the user settings (cmdSetting[0]) and
 * loading the built-in defaults (cmdSetting[2]), which ignores it. Answers for message boxes and
 * the font dialog are queued on tp.dialogs before the click that opens them and are used up in
 * order.
 */
#include "support/ToolWindowSupport.h"
#include "orba/WindowTestSupport.h"

#include "orba/print/frmPrintHeader.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// Expected default texts of rows 2 and 3, built from counted underscores (39 for the name; 22 and
// 5 for date and period); the save test compares row 3 against the same text written out in full.
const QString kNameLine = QStringLiteral("Name: ") + QString(39, QLatin1Char('_'));
const QString kDateLine =
    QStringLiteral("Date: ") + QString(22, QLatin1Char('_')) + QStringLiteral("    Period: ") + QString(5, QLatin1Char('_'));

// A shown owner with fixed geometry gives the window a visible parent, so show() makes isVisible()
// meaningful for the visibility checks; state is filled before construction because load() reads
// it.
struct PrintWindow {
    TestPlatform tp;
    QuizState state;
    QWidget owner;
    // Declared after owner, so it is destroyed first; a Qt parent deletes any children still
    // attached to it when it is destroyed.
    std::unique_ptr<frmPrintHeader> w;

    explicit PrintWindow(modes::Print mode = modes::Print::Test, std::string title = "World Capitals")
    {
        state.QuizName = "capitals";
        state.QuizTitle = std::move(title);
        state.PrintMode = mode;
        owner.setGeometry(100, 80, 900, 700);
        owner.show();
        w = std::make_unique<frmPrintHeader>(state, tp.platform, &owner);
        w->load();
        w->show();
    }
    frmPrintHeader& operator*() { return *w; }
    frmPrintHeader* operator->() { return w.get(); }
    // Push buttons get a real mouse click; check and radio buttons take the QAbstractButton
    // overload, which passes them to clickMark, and the more derived QPushButton overload wins for
    // push buttons.
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void click(QAbstractButton* b) { clickMark(b); }
};

// "<missing>" lets a test tell a key that was never written from one stored empty.
std::string ini(const TestPlatform& tp, std::string_view key)
{
    return tp.settings.get(keys::PrintSet, key, "<missing>");
}

} // namespace

TEST(PrintHeaderWindow, OpensAtTheDefaultSettings)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Print Header & Print Options"));
    EXPECT_EQ(w.txtTitle[0]->text(), QStringLiteral("World Capitals"));
    EXPECT_EQ(w.txtTitle[2]->text(), kNameLine);
    EXPECT_EQ(w.txtTitle[3]->text(), kDateLine);
    // Ticked by default: the title and the name and date rows; rows 1 and 4 start off.
    const bool ticked[5] = {true, false, true, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.chkTitle[i]->isChecked(), ticked[i]) << "row " << i;
    const char* names[4] = {"Arial", "Arial", "Courier New", "Courier New"};
    const char* sizes[4] = {"20", "14", "9", "9"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.txtFontName[i]->text(), QLatin1String(names[i]));
        EXPECT_EQ(w.txtFontSize[i]->text(), QLatin1String(sizes[i]));
        // Font boxes are read-only, so a font only changes through the cmdChangeF picker.
        EXPECT_TRUE(w.txtFontName[i]->isReadOnly());
    }
    EXPECT_TRUE(w.optSBA[1]->isChecked());
    EXPECT_TRUE(w.optM[4]->isChecked());
    EXPECT_TRUE(w.optBLF[0]->isChecked());
    EXPECT_TRUE(w.optWI[0]->isChecked());
    EXPECT_TRUE(w.optAK[0]->isChecked());
    // Copies list rows 0..49 stand for 1..50 copies.
    EXPECT_EQ(w.lstC->count(), 50);
    EXPECT_EQ(w.lstC->itemText(49), QStringLiteral("50"));
    EXPECT_TRUE(w.cmdPrintItUp->isDefault());
    EXPECT_EQ(w.cmdPrintItUp->text(), QStringLiteral("Print It Up!!! "));
    EXPECT_EQ(w.UnloadTimer->interval(), 100);

    // What the page layout gets is exactly its own defaults, plus the title.
    print::PrintOptions expected;
    expected.lineText[0] = "World Capitals";
    const print::PrintOptions got = w.options();
    EXPECT_EQ(got.lineOn, expected.lineOn);
    EXPECT_EQ(got.lineText, expected.lineText);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got.fonts[i].name, expected.fonts[i].name);
        EXPECT_EQ(got.fonts[i].size, expected.fonts[i].size);
    }
    EXPECT_EQ(got.blanksAlign, expected.blanksAlign);
    // Margin option 4 gives 13 page units, the fifth two-digit entry of the table in
    // MarginOptions.
    EXPECT_EQ(got.marginIndex, 4);
    EXPECT_EQ(got.margin, 13);
    EXPECT_EQ(got.blankLines, expected.blankLines);
    EXPECT_TRUE(got.wrapIndent);
    EXPECT_EQ(got.fillInQuarters, 1);
    EXPECT_EQ(got.essayLines, 1);
    EXPECT_EQ(got.keyForm, expected.keyForm);
    EXPECT_EQ(got.copies, 1);
    EXPECT_TRUE(got.onlyOneAnswerKey);
    EXPECT_EQ(p.tp.settings.get(keys::PrintSet, "chkT0", "<missing>"), "<missing>") << "opening stores nothing";

    expectTidy(w);
    saveScreenshot(&w, "frmPrintHeader");
}

TEST(PrintHeaderWindow, ATitlelessQuizPrintsItsFileName)
{
    PrintWindow p(modes::Print::Test, "");
    // An empty quiz title falls back to QuizName, both on screen and in options().
    EXPECT_EQ(p->txtTitle[0]->text(), QStringLiteral("capitals"));
    EXPECT_EQ(p->options().lineText[0], "capitals");
}

TEST(PrintHeaderWindow, EachPrintModeShowsItsRows)
{
    struct Case {
        modes::Print mode;
        bool studentBlanks;
        bool answerKey;
        bool oneKey;
    };
    // Student blank rows show only when a test page is printed, the answer key frame only when a
    // key is, and the one-key box only in Both, where both are printed.
    const Case cases[] = {
        {modes::Print::Test, true, false, false},
        {modes::Print::AnswerKey, false, true, false},
        {modes::Print::Both, true, true, true},
    };
    for (const Case& c : cases) {
        PrintWindow p(c.mode);
        frmPrintHeader& w = *p;
        const int mode = static_cast<int>(c.mode);
        for (int i = 2; i < 5; ++i) {
            EXPECT_EQ(w.chkTitle[i]->isVisible(), c.studentBlanks) << "mode " << mode << " row " << i;
            EXPECT_EQ(w.txtTitle[i]->isVisible(), c.studentBlanks) << "mode " << mode << " row " << i;
        }
        EXPECT_EQ(w.lblStudentBlanks->isVisible(), c.studentBlanks) << mode;
        EXPECT_EQ(w.lblFont[2]->isVisible(), c.studentBlanks) << mode;
        EXPECT_EQ(w.txtFontName[2]->isVisible(), c.studentBlanks) << mode;
        EXPECT_EQ(w.txtFontSize[2]->isVisible(), c.studentBlanks) << mode;
        EXPECT_EQ(w.cmdChangeF[2]->isVisible(), c.studentBlanks) << mode;
        EXPECT_EQ(w.fraSBA->isVisible(), c.studentBlanks) << mode;
        EXPECT_TRUE(w.txtFontName[3]->isVisible()) << "the body font is always there";
        EXPECT_EQ(w.fraAK->isVisible(), c.answerKey) << mode;
        EXPECT_EQ(w.chkCAK->isVisible(), c.oneKey) << mode;
        // The one-key box is checked in every mode, even where it is hidden.
        EXPECT_TRUE(w.chkCAK->isChecked()) << mode;
        expectTidy(w);
        if (c.mode == modes::Print::Both)
            saveScreenshot(&w, "frmPrintHeader_both");
    }
}

TEST(PrintHeaderWindow, ChangingALineTicksIt)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    ASSERT_FALSE(w.chkTitle[1]->isChecked());
    // Typing into a line's text ticks that row's box without a separate click.
    QTest::keyClicks(w.txtTitle[1], QStringLiteral("Unit 3"));
    EXPECT_TRUE(w.chkTitle[1]->isChecked());
    EXPECT_TRUE(w.options().lineOn[1]);
    EXPECT_EQ(w.options().lineText[1], "Unit 3");

    // Loading the defaults unticks it, then clears its text, which ticks it again.
    p.click(w.cmdSetting[2]);
    EXPECT_EQ(w.txtTitle[1]->text(), QString());
    EXPECT_TRUE(w.chkTitle[1]->isChecked());

    // Without a text to clear it stays as the defaults say.
    p.click(w.chkTitle[1]);
    // setChecked goes around the click helper; the defaults still untick row 4, since it starts
    // unticked.
    w.chkTitle[4]->setChecked(true);
    p.click(w.cmdSetting[2]);
    EXPECT_FALSE(w.chkTitle[1]->isChecked());
    EXPECT_FALSE(w.chkTitle[4]->isChecked());
}

TEST(PrintHeaderWindow, SavingAsksFirstAndWritesEveryKeyInItsForm)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    QTest::keyClicks(w.txtTitle[1], QStringLiteral("Unit 3"));
    w.txtTitle[2]->setText(QStringLiteral("Student:"));
    p.click(w.chkTitle[3]);
    p.click(w.optSBA[0]);
    p.click(w.optM[9]);
    p.click(w.optBLF[1]);
    p.click(w.optWI[1]);
    p.click(w.optAK[1]);
    w.txtFontName[3]->setText(QStringLiteral("Times"));
    w.txtFontSize[3]->setText(QStringLiteral("10.5"));

    // Cancel is queued first, then Ok, so the same save button is tried both ways against one
    // store.
    p.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    p.click(w.cmdSetting[1]);
    ASSERT_EQ(p.tp.dialogs.messages().size(), 1u);
    EXPECT_EQ(p.tp.dialogs.messages()[0].text, "Overwrite User Print Settings?");
    EXPECT_EQ(p.tp.dialogs.messages()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ini(p.tp, "chkT1"), "<missing>") << "Cancel writes nothing";
    EXPECT_TRUE(w.isVisible()) << "its own question does not close it";

    p.tp.dialogs.expectMessage(MsgAnswer::Ok);
    p.click(w.cmdSetting[1]);
    // Values compare as exact strings: check boxes as "1" or "0", optSBA1 as "False" after Left
    // was picked, optM as the chosen index, and row 3 with its full default text.
    const std::pair<const char*, const char*> stored[] = {
        {"chkT0", "1"},       {"txtFN0", "Arial"},   {"txtFS0", "20"},           {"chkT1", "1"},
        {"txtT1", "Unit 3"},  {"txtFN1", "Arial"},   {"txtFS1", "14"},           {"optSBA1", "False"},
        {"chkT2", "1"},       {"txtT2", "Student:"}, {"txtFN2", "Courier New"}, {"txtFS2", "9"},
        {"chkT3", "0"},       {"txtT3", "Date: ______________________    Period: _____"},
        {"txtFN3", "Times"},  {"txtFS3", "10.5"},    {"chkT4", "0"},             {"optM", "9"},
        {"optBLF0", "1"},     {"optAK0", "1"},       {"optWI0", "1"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(ini(p.tp, key), value) << key;
    EXPECT_EQ(ini(p.tp, "txtT0"), "<missing>") << "the title comes from the quiz";
    EXPECT_EQ(ini(p.tp, "txtT4"), "<missing>");

    // The defaults do not read the store; the user settings bring it all back.
    p.click(w.cmdSetting[2]);
    EXPECT_TRUE(w.optM[4]->isChecked());
    EXPECT_EQ(w.options().margin, 13);
    p.click(w.cmdSetting[0]);
    const print::PrintOptions o = w.options();
    EXPECT_EQ(o.lineText[1], "Unit 3");
    EXPECT_EQ(o.lineText[2], "Student:");
    EXPECT_FALSE(o.lineOn[3]);
    EXPECT_EQ(o.blanksAlign, print::StudentBlanksAlign::Left);
    EXPECT_EQ(o.marginIndex, 9);
    // Option 9 maps to 38, the last two digits of the margin table.
    EXPECT_EQ(o.margin, 38);
    EXPECT_EQ(o.blankLines, print::BlankLineForm::BetweenAndTwo);
    EXPECT_FALSE(o.wrapIndent);
    EXPECT_TRUE(w.WIPic[1]->isVisible());
    EXPECT_EQ(o.keyForm, print::AnswerKeyForm::QuestionsAndAnswers);
    EXPECT_EQ(o.fonts[3].name, "Times");
    EXPECT_EQ(o.fonts[3].size, 10.5);
}

TEST(PrintHeaderWindow, UserSettingsWrittenElsewhereAreReadSafely)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    SettingsStore& s = p.tp.settings;
    // Written by hand: booleans either way, indices no option has.
    s.save(keys::PrintSet, "optSBA1", "0");
    s.save(keys::PrintSet, "optM", "12");
    s.save(keys::PrintSet, "optBLF0", "-1");
    s.save(keys::PrintSet, "optWI0", "1");
    s.save(keys::PrintSet, "chkT0", "0");
    p.click(w.optM[2]);
    p.click(w.cmdSetting[0]);
    EXPECT_TRUE(w.optSBA[0]->isChecked());
    EXPECT_TRUE(w.optM[2]->isChecked()) << "an index no option has leaves the choice alone";
    // Option 2, picked just before loading, reads digits 4 and 5 of the margin table: 8.
    EXPECT_EQ(w.options().margin, 8);
    EXPECT_TRUE(w.optBLF[0]->isChecked());
    EXPECT_TRUE(w.optWI[1]->isChecked());
    EXPECT_FALSE(w.chkTitle[0]->isChecked()) << "a stored unticked title stays unticked";
    // Keys not in the store read as their defaults.
    EXPECT_EQ(w.txtTitle[2]->text(), kNameLine);
    EXPECT_EQ(w.txtFontSize[0]->text(), QStringLiteral("20"));
}

TEST(PrintHeaderWindow, MarginOptions)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    // Two digits per option, in page units.
    const std::string table = "00060810131620253238";
    for (int i = 9; i >= 0; --i) {
        p.click(w.optM[i]);
        EXPECT_EQ(w.options().margin, std::stoi(table.substr(2 * i, 2))) << "option " << i;
        EXPECT_EQ(w.options().marginIndex, i);
    }
    EXPECT_EQ(w.optM[0]->text(), QStringLiteral("Printer Default"));
    EXPECT_EQ(w.optM[4]->text(), QStringLiteral("1/2\" (1.3 cm)"));
    EXPECT_EQ(w.optM[9]->text(), QStringLiteral("1.5\" (3.8 cm)"));
}

TEST(PrintHeaderWindow, ListsGiveCopiesAndLengths)
{
    PrintWindow p(modes::Print::Both);
    frmPrintHeader& w = *p;
    struct Case {
        int copiesRow, fillRow, essayRow;
        int copies, quarters, lines;
    };
    // Each list row stands for row + 1: copies row 49 gives 50, fill-in row 3 gives 4 quarters
    // (the "full line" entry), essay row 7 gives 8 lines.
    for (const Case& c : {Case{0, 0, 0, 1, 1, 1}, Case{2, 2, 4, 3, 3, 5}, Case{49, 3, 7, 50, 4, 8}}) {
        w.lstC->setCurrentIndex(c.copiesRow);
        w.lstABL[0]->setCurrentIndex(c.fillRow);
        w.lstABL[1]->setCurrentIndex(c.essayRow);
        const print::PrintOptions o = w.options();
        EXPECT_EQ(o.copies, c.copies);
        EXPECT_EQ(o.fillInQuarters, c.quarters);
        EXPECT_EQ(o.essayLines, c.lines);
    }
    EXPECT_EQ(w.lstABL[0]->itemText(3), QStringLiteral("full line"));
    EXPECT_EQ(w.lstABL[1]->itemText(0), QStringLiteral("1 line"));
    EXPECT_EQ(w.lstABL[1]->itemText(7), QStringLiteral("8 lines"));
    p.click(w.chkCAK);
    EXPECT_FALSE(w.options().onlyOneAnswerKey);
    // Not settings: the defaults leave them be.
    p.click(w.cmdSetting[2]);
    // 50 is the copies left by the last case, still there after the defaults.
    EXPECT_EQ(w.options().copies, 50);
    EXPECT_FALSE(w.chkCAK->isChecked());
}

TEST(PrintHeaderWindow, FontPicker)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    // Three answers for three clicks: cancelled, a name the window refuses, then a real font
    // accepted with a fractional size.
    p.tp.dialogs.expectFont(std::nullopt);
    p.tp.dialogs.expectFont(FontChoice{"X", 30});
    p.tp.dialogs.expectFont(FontChoice{"DejaVu Serif", 11.5});
    p.click(w.cmdChangeF[1]);
    p.click(w.cmdChangeF[1]);
    EXPECT_EQ(w.txtFontName[1]->text(), QStringLiteral("Arial")) << "cancelled, or no real name: unchanged";
    EXPECT_EQ(w.txtFontSize[1]->text(), QStringLiteral("14"));
    p.click(w.cmdChangeF[1]);
    ASSERT_EQ(p.tp.dialogs.fontsOffered().size(), 3u);
    // The dialog is opened with the row's current font, here the Arial 14 default of row 1.
    EXPECT_EQ(p.tp.dialogs.fontsOffered()[0], (FontChoice{"Arial", 14}));
    EXPECT_EQ(w.txtFontName[1]->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(w.txtFontSize[1]->text(), QStringLiteral("11.5"));
    EXPECT_EQ(w.options().fonts[1].size, 11.5);
    EXPECT_EQ(w.options().fonts[0].name, "Arial") << "only its own row";
    EXPECT_TRUE(w.isVisible());
}

TEST(PrintHeaderWindow, WrapIndentShowsItsPicture)
{
    PrintWindow p;
    frmPrintHeader& w = *p;
    EXPECT_TRUE(w.WIPic[0]->isVisible());
    EXPECT_FALSE(w.WIPic[1]->isVisible());
    p.click(w.optWI[1]);
    EXPECT_FALSE(w.WIPic[0]->isVisible());
    EXPECT_TRUE(w.WIPic[1]->isVisible());
    EXPECT_FALSE(w.options().wrapIndent);
}

TEST(PrintHeaderWindow, PrintItUpHandsOverOnceAndCloses)
{
    // Both mode, with list row 2 (3 copies) and the second key form, so the handed-over options
    // can be told apart from the defaults.
    PrintWindow p(modes::Print::Both);
    frmPrintHeader& w = *p;
    w.lstC->setCurrentIndex(2);
    p.click(w.optAK[1]);
    int printed = 0;
    print::PrintOptions got;
    bool visibleMeanwhile = false;
    // The slot records how often and with what the window asks to print, and whether it is still
    // shown while the request is handled.
    QObject::connect(&w, &frmPrintHeader::printRequested, [&](const print::PrintOptions& o) {
        ++printed;
        got = o;
        visibleMeanwhile = w.isVisible();
        // A printer dialog over it must not let it close under the dialog.
        EXPECT_FALSE(w.UnloadTimer->isActive());
    });
    QSignalSpy finished(&w, &QDialog::finished);
    p.click(w.cmdPrintItUp);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(visibleMeanwhile);
    EXPECT_EQ(got.copies, 3);
    EXPECT_EQ(got.keyForm, print::AnswerKeyForm::QuestionsAndAnswers);
    EXPECT_EQ(got.lineText[0], "World Capitals");
    EXPECT_FALSE(w.isVisible());
    // finished fires exactly once, after the request, and the window is hidden by then.
    EXPECT_EQ(finished.count(), 1);
}
