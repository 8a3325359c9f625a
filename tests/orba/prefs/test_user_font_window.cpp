// The fonts dialog, and the quiz window that applies what it stores.

#include "orba/runner/QuizTestPeer.h"
#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/frmUserFont.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace userfonts;

namespace {

// Answers the loader's timer question with no value and shows no file information, so
// loadScriptFile in the fixture runs without any dialog.
struct NoPrompts final : LoaderPrompts {
    std::optional<std::string> askTimer() override { return std::nullopt; }
    void showFileInfo(QuizState&) override {}
};

// A quiz window on one question with a help comment.
struct QuizWindow {
    // Supplies the temporary directory, the random generator, the settings store and the platform
    // the window is built on.
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    // Optional because the peer is made from the window and can only be built once the window
    // exists and has started.
    std::optional<frmQuizTestPeer> peer;

    // The order matters: the state is reset, the script written and loaded, the answer arrays
    // sized from BankCount, and the quiz assembled, all before frmQuiz is constructed on that
    // state.
    QuizWindow()
    {
        state.resetForNewScript();
        // One question, "Pick one", with a starred right choice "yes", a choice "no" and a "?"
        // help comment line.
        state.QuizPath = writeFile(tp.dir(), "quiz.txt", "Pick one\r\n*yes\r\nno\r\n?Because it is.\r\n\r\n");
        NoPrompts prompts;
        EXPECT_EQ(loadScriptFile(state, tp.rng, prompts).outcome, LoadOutcome::Loaded);
        state.createAnswerArrays(state.BankCount);
        assembleQuiz(state, allChaptersTicked(), 1, tp.rng);
        // Both settings are written before the window is built and started, so it opens with them
        // already off.
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        window->start();
        peer.emplace(*window);
    }

    // Opens the fonts dialog as the menu will, and presses one of its buttons.
    void setFonts(QPushButton* frmUserFont::*button)
    {
        // whenModalShown must be registered before showFontsDialog, because the dialog runs
        // modally and the call does not return until a button closes it. The flag shows the dialog
        // really appeared; if it never did, the expectation fails instead of the test passing
        // silently.
        bool pressed = false;
        whenModalShown<frmUserFont>([&](frmUserFont* d) {
            pressed = true;
            QTest::mouseClick(d->*button, Qt::LeftButton);
        });
        window->showFontsDialog();
        EXPECT_TRUE(pressed);
    }

    Qt::Alignment questionAlignment() const
    {
        // Masks off the vertical bits so the result compares directly with AlignLeft, AlignRight
        // or AlignHCenter.
        return peer->txtQuestion->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    }
    // The help comment as a person opens it: a wrong answer, then Help.
    Qt::Alignment helpAlignment()
    {
        // Marks the second choice, submits, then presses Help. The help box must be visible before
        // its first block's alignment is read.
        clickMark(peer->chk[1]);
        QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton);
        QTest::mouseClick(peer->cmdHelp, Qt::LeftButton);
        EXPECT_TRUE(peer->txtHelpComment->isVisible());
        return peer->txtHelpComment->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    }
};

// The "(missing)" default separates a key that was never written from one stored empty.
std::string stored(TestPlatform& tp, std::string_view key) { return tp.settings.get(keys::FontSet, key, "(missing)"); }

// Converts the int row index for the array that rows() returns.
FontRow row(const frmUserFont& d, int i) { return d.rows()[static_cast<std::size_t>(i)]; }

} // namespace

// On a fresh store the window starts with its own question font, Arial 12 bold. Pressing Save
// writes the dialog's defaults, such as Tahoma 14 regular, and the window then shows them.
TEST(FontsDialog, FreshStoreSaveStoresTheDialogDefaultsAndTheQuizWindowTakesThem)
{
    QuizWindow w;
    QTextEdit* question = w.peer->txtQuestion;
    EXPECT_EQ(question->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(question->font().pointSizeF(), 12);
    EXPECT_TRUE(question->font().bold());

    w.setFonts(&frmUserFont::cmdSaveFontChange);

    // Only a sample of the saved keys is checked. HelpAlign "2" later shows as centred help text.
    const std::pair<const char*, const char*> expected[] = {
        {"QuestionAlign", "0"},  {"QuestionFontName", "Tahoma"}, {"QuestionFontSize", "14"},
        {"QuestionFontBold", "0"}, {"QuestionFontItalic", "0"}, {"HelpAlign", "2"},
        {"HelpCommentFontName", "Courier New"}, {"HelpCommentFontBold", "-1"}, {"EssayAlign", "0"},
        {"chkFontName", "Tahoma"}, {"chkFontSize", "8"},        {"chkFontBold", "-1"}, {"chkFontItalic", "0"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored(w.tp, key), value) << key;

    EXPECT_EQ(question->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(question->font().pointSizeF(), 14);
    EXPECT_FALSE(question->font().bold());
    EXPECT_EQ(w.helpAlignment(), Qt::AlignHCenter);
}

// Each case builds a new window, so one case's stored values cannot reach the next.
TEST(FontsDialog, CancelReappliesWhatIsStoredWithEachBoxsAlignmentReading)
{
    // The question and essay boxes read an unknown alignment as left, the
    // help box as centred; a missing one is left for all.
    const struct {
        const char* question;
        const char* help;
        Qt::Alignment questionShown;
        Qt::Alignment helpShown;
    } cases[] = {{nullptr, nullptr, Qt::AlignLeft, Qt::AlignLeft},
                 {"7", "7", Qt::AlignLeft, Qt::AlignHCenter},
                 {"-3", "3", Qt::AlignLeft, Qt::AlignHCenter},
                 {"1", "1", Qt::AlignRight, Qt::AlignRight},
                 {"2", "0", Qt::AlignHCenter, Qt::AlignLeft}};
    for (const auto& c : cases) {
        // The question value names the case in failure output, or "missing" when nothing is
        // stored.
        SCOPED_TRACE(c.question ? c.question : "missing");
        QuizWindow w;
        // Stored after the window loaded: only the re-application shows them.
        if (c.question)
            w.tp.settings.setText(keys::QuestionAlign, c.question);
        if (c.help)
            w.tp.settings.setText(keys::HelpAlign, c.help);
        w.tp.settings.setText(keys::quizWindow::Question.name, "Courier New");
        // A stored essay size of 500 is shown at keys::MaxFontSize, so sizes read back are capped.
        w.tp.settings.setText(keys::quizWindow::Essay.size, "500");

        w.setFonts(&frmUserFont::cmdCancelFontChange);

        // Cancel writes nothing: the question name is still the one the test stored, and the chk
        // keys are still absent.
        EXPECT_EQ(stored(w.tp, "QuestionFontName"), "Courier New"); // nothing saved
        EXPECT_EQ(stored(w.tp, "chkFontName"), "(missing)");
        EXPECT_EQ(w.peer->txtQuestion->font().family(), QStringLiteral("Courier New"));
        EXPECT_EQ(w.peer->txtEssay[0]->font().pointSizeF(), keys::MaxFontSize);
        EXPECT_EQ(w.questionAlignment(), c.questionShown);
        EXPECT_EQ(w.helpAlignment(), c.helpShown);
    }
}

TEST(FontsDialog, EssayBoxesTakeTheirStoredAlignment)
{
    // Essay boxes are plain text edits, so their alignment is read from the document's default
    // text option rather than from a block format. Every essay box is checked, and "7" falls back
    // to left as it does for the question box.
    const struct {
        const char* stored;
        Qt::Alignment shown;
    } cases[] = {{"1", Qt::AlignRight}, {"2", Qt::AlignHCenter}, {"7", Qt::AlignLeft}};
    for (const auto& c : cases) {
        QuizWindow w;
        w.tp.settings.setText(keys::EssayAlign, c.stored);
        w.setFonts(&frmUserFont::cmdCancelFontChange);
        for (QPlainTextEdit* essay : w.peer->txtEssay)
            EXPECT_EQ(essay->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, c.shown)
                << c.stored;
    }
}

TEST(FontsDialog, ReadsTheStoreIntoItsRows)
{
    // The first dialog lives in its own scope and reads an empty store. The second is built after
    // the store is filled.
    TestPlatform tp;
    {
        frmUserFont d(tp.platform);
        for (int i = 0; i < RowCount; ++i)
            EXPECT_EQ(row(d, i), defaultRow(i)) << i;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose Your Own Fonts!"));
        EXPECT_EQ(d.txtSample[EssayRow]->text(), QStringLiteral("Sample essay question text"));
        EXPECT_EQ(d.chkSample->text(), QStringLiteral("A) Sample multiple choice text"));
        // The help sample opens centred, and the choices sample at 8 points bold, matching the
        // defaults saved elsewhere.
        EXPECT_EQ(d.txtSample[HelpCommentRow]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(d.chkSample->font().pointSizeF(), 8);
        EXPECT_TRUE(d.chkSample->font().bold());
    }

    tp.settings.setText(keys::QuestionAlign, "1");
    tp.settings.setText(keys::HelpAlign, "7"); // the dialog reads anything but "1" and "2" as left
    tp.settings.setText(keys::EssayAlign, "2.0");
    // "1e308" is read back as "72", so a huge stored size is clamped rather than rejected.
    tp.settings.setText(keys::quizWindow::Question.size, "1e308");
    tp.settings.setText(keys::quizWindow::chk.bold, "0");
    // chk bold "0" and italic "True" give the style "Italic", so the word "True" is read as set.
    tp.settings.setText(keys::quizWindow::chk.italic, "True");
    tp.settings.setText(keys::quizWindow::Essay.name, "DejaVu Serif");
    frmUserFont d(tp.platform);
    // Keys left unwritten keep their defaultRow values: the question keeps Tahoma and Regular, and
    // the essay keeps Bold and 12 with only its name replaced.
    EXPECT_EQ(row(d, QuestionRow), (FontRow{"Tahoma", "Regular", "72", AlignRight}));
    EXPECT_EQ(row(d, HelpCommentRow).alignment, AlignLeft);
    // Option index 0 is left, 1 is right and 2 is centre, as the default-button test shows.
    EXPECT_TRUE(d.optAlign[HelpCommentRow][0]->isChecked());
    EXPECT_EQ(row(d, EssayRow), (FontRow{"DejaVu Serif", "Bold", "12", AlignLeft}));
    EXPECT_EQ(row(d, ChoicesRow).style, "Italic");
    EXPECT_TRUE(d.chkSample->font().italic());
    EXPECT_FALSE(d.chkSample->font().bold());
    EXPECT_EQ(d.txtSample[QuestionRow]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(FontsDialog, ChangeTakesThePickedFontAndCancelledPickersLeaveTheRow)
{
    // tp.dialogs answers the font picker from a queue filled by expectFont, one answer per click,
    // in order.
    TestPlatform tp;
    frmUserFont d(tp.platform);
    // Cancelled, and a name too short to be one: nothing changes.
    tp.dialogs.expectFont(std::nullopt);
    tp.dialogs.expectFont(FontChoice{"X", 30, true, true});
    QTest::mouseClick(d.cmdChangeF[QuestionRow], Qt::LeftButton);
    QTest::mouseClick(d.cmdChangeF[QuestionRow], Qt::LeftButton);
    EXPECT_EQ(row(d, QuestionRow), defaultRow(QuestionRow));
    ASSERT_EQ(tp.dialogs.fontsOffered().size(), 2u);
    // The picker is opened with the row's current font, here the question default of Tahoma 14
    // with neither flag set.
    EXPECT_EQ(tp.dialogs.fontsOffered()[0], (FontChoice{"Tahoma", 14, false, false}));

    tp.dialogs.expectFont(FontChoice{"DejaVu Serif", 10.5, true, true});
    QTest::mouseClick(d.cmdChangeF[QuestionRow], Qt::LeftButton);
    // An accepted pick replaces the name, turns the two flags into "Bold Italic", keeps the
    // fractional size as "10.5" and leaves the alignment alone.
    EXPECT_EQ(row(d, QuestionRow), (FontRow{"DejaVu Serif", "Bold Italic", "10.5", AlignLeft}));
    const QFont sample = d.txtSample[QuestionRow]->font();
    EXPECT_EQ(sample.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(sample.pointSizeF(), 10.5);
    EXPECT_TRUE(sample.bold() && sample.italic());

    // Save both accepts the dialog and writes the picked flags as "-1".
    QTest::mouseClick(d.cmdSaveFontChange, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stored(tp, "QuestionFontName"), "DejaVu Serif");
    EXPECT_EQ(stored(tp, "QuestionFontSize"), "10.5");
    EXPECT_EQ(stored(tp, "QuestionFontBold"), "-1");
    EXPECT_EQ(stored(tp, "QuestionFontItalic"), "-1");
}

TEST(FontsDialog, DefaultRestoresTheRowAndItsAlignment)
{
    TestPlatform tp;
    frmUserFont d(tp.platform);
    tp.dialogs.expectFont(FontChoice{"DejaVu Sans", 20, false, true});
    QTest::mouseClick(d.cmdChangeF[HelpCommentRow], Qt::LeftButton);
    clickMark(d.optAlign[HelpCommentRow][1]);
    EXPECT_EQ(row(d, HelpCommentRow), (FontRow{"DejaVu Sans", "Italic", "20", AlignRight}));
    EXPECT_EQ(d.txtSample[HelpCommentRow]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Default resets the font fields and also the alignment option and the sample's alignment and
    // font, back to centred, bold and not italic.
    QTest::mouseClick(d.cmdDefaultF[HelpCommentRow], Qt::LeftButton);
    EXPECT_EQ(row(d, HelpCommentRow), defaultRow(HelpCommentRow));
    EXPECT_TRUE(d.optAlign[HelpCommentRow][2]->isChecked());
    EXPECT_EQ(d.txtSample[HelpCommentRow]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(d.txtSample[HelpCommentRow]->font().bold());
    EXPECT_FALSE(d.txtSample[HelpCommentRow]->font().italic());
}

TEST(FontsDialog, EnterCancelsAndSavesNothing)
{
    TestPlatform tp;
    frmUserFont d(tp.platform);
    d.show();
    // Changes an alignment first, so the check at the end can show that Return did not save it.
    clickMark(d.optAlign[QuestionRow][2]);
    d.txtFontName[QuestionRow]->setFocus();
    // Return in the name box closes the dialog as rejected and hides it, instead of pressing Save.
    QTest::keyClick(d.txtFontName[QuestionRow], Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(stored(tp, "QuestionAlign"), "(missing)");
}

TEST(FontsDialog, OpensCentredAcrossTheQuizWindowJustBelowItsTop)
{
    TestPlatform tp;
    QWidget quiz;
    quiz.setGeometry(100, 80, 900, 700);
    quiz.show();
    frmUserFont d(tp.platform, &quiz);
    d.show();
    const QRect q = quiz.frameGeometry();
    EXPECT_NEAR(d.frameGeometry().center().x(), q.center().x(), 1);
    // 4 pixels is 60 twips at the usual 15 twips per pixel. The horizontal centre may differ by
    // one pixel because of rounding.
    EXPECT_EQ(d.frameGeometry().top(), q.top() + 4); // 60 twips
    saveScreenshot(&d, "frmUserFont");
}
