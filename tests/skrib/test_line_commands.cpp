// The editor's line commands run from their menu entries, toolbar buttons
// and shortcuts: what the author is asked, what the text becomes, and that
// Ctrl+Z takes each command back in one step.

#include "EditorFixture.h"

#include "skrib/ScriptBox.h"
#include "skrib/frmPool.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Sends Ctrl plus the key to the text box, as a person's shortcut would, so any action bound to
// the shortcut receives it.
void pressCtrl(Editor& e, Qt::Key key) { QTest::keyClick(e.window.txtT, key, Qt::ControlModifier); }

// The entry of a menu of the menu bar, found by its caption as the author sees it.
QAction* menuEntry(Editor& e, const QString& menu, const QString& caption)
{
    // Captions are compared exactly, including their & mnemonics, so the menu has to be given as
    // "&Edit" and not "Edit". The first matching entry is returned.
    for (QAction* title : e.window.menuBar()->actions())
        if (title->text() == menu)
            for (QAction* entry : title->menu()->actions())
                if (entry->text() == caption)
                    return entry;
    // If nothing matches, a non-fatal failure is recorded and null is returned.
    ADD_FAILURE() << "no entry " << caption.toStdString() << " in " << menu.toStdString();
    return nullptr;
}

QAction* toolbarButton(Editor& e, const QString& toolTip)
{
    // Toolbar buttons are found by their tool tip; as with menu entries, a miss records a failure
    // and returns null.
    for (QAction* button : e.window.Toolbar1->actions())
        if (button->toolTip() == toolTip)
            return button;
    ADD_FAILURE() << "no toolbar button " << toolTip.toStdString();
    return nullptr;
}

} // namespace

TEST(LineCommands, MarkingAsksForTheTextAndIsOneUndoStep)
{
    Editor e;
    const std::string script = "Rome is far\r\nParis\r\nrome\r\n12. What\r\nI. Nile";
    startWith(e, script);

    // The input answer and the message are queued before the command, which uses them in that
    // order.
    e.tp.dialogs.expectInput("Rome");
    e.tp.dialogs.expectMessage();
    menuEntry(e, QStringLiteral("&Edit"), QStringLiteral("^ &Mark Lines with Specified Text"))->trigger();
    ASSERT_EQ(e.tp.dialogs.inputs().size(), 1u);
    EXPECT_EQ(e.tp.dialogs.inputs()[0].prompt, "Mark all lines with specified text:");
    // Only "Rome is far" gains a "^"; "rome" in lower case stays unmarked.
    EXPECT_EQ(e.window.scriptText(), "^Rome is far\r\nParis\r\nrome\r\n12. What\r\nI. Nile");
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"1 lines marked."});
    EXPECT_TRUE(e.state.TextChanged);
    // The busy cursor shown during the command must have been removed afterwards.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone";

    e.tp.dialogs.expectInput("Paris");
    e.tp.dialogs.expectMessage();
    toolbarButton(e, QStringLiteral("^^ Mark Lines with Specified Text"))->trigger();
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "1 lines double marked.");
    // This command asks nothing: "12. What" gains a "^", and "I. Nile" is left as it is.
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("^ Mark Numbered, Lettered and Help  (&1. A. ?)"))->trigger();
    EXPECT_EQ(e.window.scriptText(), "^Rome is far\r\n^^Paris\r\nrome\r\n^12. What\r\nI. Nile");

    // A cancelled input box changes nothing and says nothing.
    e.tp.dialogs.expectInput(std::nullopt);
    e.window.command("mark-text")->trigger();
    // The count stays at 2, so the cancelled input showed no message.
    EXPECT_EQ(e.tp.dialogs.messageTexts().size(), 2u);

    // The three Ctrl+Z presses undo the three commands in reverse order. Because the first press
    // already removes the "^" from "12. What", the cancelled command added no undo step.
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), "^Rome is far\r\n^^Paris\r\nrome\r\n12. What\r\nI. Nile");
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), "^Rome is far\r\nParis\r\nrome\r\n12. What\r\nI. Nile");
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), script);
}

TEST(LineCommands, DeletingKeepsTheViewWhereItWas)
{
    Editor e;
    std::string script;
    // There are 2000 lines, and only the last ten, 1990 to 1999, begin with "^".
    for (int i = 0; i < 2000; ++i)
        script += (i >= 1990 ? "^line " : "line ") + std::to_string(i) + "\r\n";
    startWith(e, script);
    e.window.resize(900, 600);
    e.window.show();
    QScrollBar* down = e.window.txtT->verticalScrollBar();
    down->setValue(1000);
    const std::size_t caretAt = script.find("line 1010");
    selectInScript(e, caretAt, 0);
    // The scroll position is set again after the caret has been placed, because placing the caret
    // may scroll the view.
    down->setValue(1000);

    e.tp.dialogs.expectMessage();
    toolbarButton(e, QStringLiteral("Delete ^ Marked Lines"))->trigger();
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"10 lines deleted."});
    EXPECT_EQ(e.window.scriptText(), script.substr(0, script.find("^line 1990")));
    EXPECT_EQ(down->value(), 1000) << "the view stays on the lines the author was reading";
    // Every deleted line comes after the caret, so its offset in the script does not change.
    EXPECT_EQ(e.window.caretOffset(), caretAt) << "the caret stays on its line";

    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), script);

    // The blank-line commands come from the same menu.
    startWith(e, "a\r\n  \r\n\r\nb\r\n");
    menuEntry(e, QStringLiteral("&Edit"), QStringLiteral("Delete &All Blank Lines"))->trigger();
    EXPECT_EQ(e.window.scriptText(), "a\r\nb\r\n");
}

TEST(LineCommands, AnswerLinesBecomeMarkedChoicesStepByStep)
{
    Editor e;
    const std::string pasted = "1. Which city is the capital of France? 2. Which river flows through Rome?";
    startWith(e, pasted);

    // The answer "2" is what the command's input box asks for; the text is split before "2. " into
    // two lines.
    e.tp.dialogs.expectInput("2");
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("Search for Numbered within Lines (1. )"))->trigger();
    EXPECT_EQ(e.tp.dialogs.inputs().at(0).prompt, "High end of search?");
    EXPECT_EQ(e.window.scriptText(),
              "1. Which city is the capital of France?\r\n2. Which river flows through Rome?");

    const std::string block = "1. Capital of France?\r\nA. Rome\r\nB. Paris\r\nC. Nice\r\nAnswer: B";
    startWith(e, block);
    toolbarButton(e, QStringLiteral("Convert \"Answer:\" Style to *Answer"))->trigger();
    // The choice that the "Answer:" line names gains a "*", and that line becomes "^B".
    EXPECT_EQ(e.window.scriptText(), "1. Capital of France?\r\nA. Rome\r\n*B. Paris\r\nC. Nice\r\n^B");
    // Deleting the marked lines reports with a message, which removes the "^B" line.
    e.tp.dialogs.expectMessage();
    e.window.command("delete-marked")->trigger();
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("Remove &Numbers from Questions - 1. Style"))->trigger();
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("Remove L&etters from Answers - A. Style"))->trigger();
    // Numbers and letters are removed from the starts of lines; the line break left by the deleted
    // last line stays.
    EXPECT_EQ(e.window.scriptText(), "Capital of France?\r\nRome\r\n*Paris\r\nNice\r\n");

    for (int step = 0; step < 4; ++step)
        pressCtrl(e, Qt::Key_Z);
    // Convert, delete, remove numbers and remove letters are each taken back by a single Ctrl+Z.
    EXPECT_EQ(e.window.scriptText(), block) << "four commands, four undo steps";
}

TEST(LineCommands, CheckerAsksFirstAndDuplicatesOpenTheResultWindow)
{
    Editor e;
    e.window.show();
    // The script has leading blank lines, padding spaces, a run of three blank lines and a
    // repeated question.
    startWith(e, "\r\n\r\n  Capital?  \r\n*Paris\r\n\r\n\r\n\r\nCapital?\r\n*Paris");

    // Cancel leaves the script alone.
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    toolbarButton(e, QStringLiteral("Quiz Script Checker"))->trigger();
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    EXPECT_EQ(e.tp.dialogs.messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(e.tp.dialogs.messages()[0].buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(e.state.TextChanged);

    e.tp.dialogs.expectMessage(MsgAnswer::Ok);
    e.tp.dialogs.expectMessage();
    toolbarButton(e, QStringLiteral("Quiz Script Checker"))->trigger();
    // OK removes the leading blank lines, trims the spaces and cuts the run of blank lines down to
    // one, which leaves 5 lines.
    EXPECT_EQ(e.window.scriptText(), "Capital?\r\n*Paris\r\n\r\nCapital?\r\n*Paris");
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "Extraneous lines removed.\r\n\r\nThere are 5 lines of text.");

    e.tp.dialogs.expectMessage();
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("&Line Count"))->trigger();
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "There are 5 lines of text.");

    // The duplicate list goes to a separate pool window rather than into the script.
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("List &Duplicate Questions"))->trigger();
    frmPool* pool = e.window.poolWindow();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->isVisible());
    EXPECT_EQ(pool->windowTitle(), QStringLiteral("List Duplicate Questions."));
    EXPECT_EQ(pool->txtFill->toPlainText(), QStringLiteral("Capital?\n"));
    EXPECT_EQ(pool->txtFill->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(pool->txtFill->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(pool->txtFill->palette().color(QPalette::Text), QColor(Qt::white));
    saveScreenshot(pool, "frmPool-duplicates");

    // One Ctrl+Z restores the original script, so the line count and duplicate list added no undo
    // steps after the checker's.
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), "\r\n\r\n  Capital?  \r\n*Paris\r\n\r\n\r\n\r\nCapital?\r\n*Paris");
}

TEST(LineCommands, SelectedTextBecomesABlankOrOneLine)
{
    Editor e;
    e.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.window));
    const std::string sentence = "The capital of France is Paris.";
    startWith(e, sentence);
    selectInScript(e, sentence.find("Paris"), 5);
    // Ctrl+B puts a blank of underscores in place of the selected "Paris" and adds the word on a
    // new line. The caret is left where the word began, with nothing selected.
    pressCtrl(e, Qt::Key_B);
    EXPECT_EQ(e.window.scriptText(), "The capital of France is _______.\r\nParis");
    EXPECT_EQ(e.window.caretOffset(), sentence.find("Paris"));
    EXPECT_FALSE(e.window.txtT->textCursor().hasSelection());
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), sentence);

    const std::string broken = "What is the \r\ncapital\r\n\r\nof France?\r\nParis";
    startWith(e, broken);
    // The selection runs from the start up to, but not including, the "\r\n" before "Paris".
    selectInScript(e, 0, broken.find("\r\nParis"));
    pressCtrl(e, Qt::Key_U);
    // Ctrl+U joins the selected lines into one: the single break after "the " disappears, the
    // double break becomes "[CR][CR]", and a blank line now stands before "Paris".
    EXPECT_EQ(e.window.scriptText(), "What is the capital[CR][CR]of France?\r\n\r\nParis");
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(e.window.scriptText(), broken);

    // Flip-flop shows its result and leaves the script alone.
    const std::string pairs = "Q1\r\nA1\r\n\r\nQ2\r\nA2\r\n\r\n";
    startWith(e, pairs);
    selectInScript(e, 0, pairs.size());
    menuEntry(e, QStringLiteral("&Misc"), QStringLiteral("&Flip Flop Selected Questions and Answers"))->trigger();
    ASSERT_NE(e.window.poolWindow(), nullptr);
    EXPECT_EQ(e.window.poolWindow()->windowTitle(), QStringLiteral("Flip Flop Selected Questions and Answers."));
    // Each question and answer pair is shown swapped, with "\n" line breaks, in the pool window.
    EXPECT_EQ(e.window.poolWindow()->txtFill->toPlainText(), QStringLiteral("A1\nQ1\n\nA2\nQ2\n\n"));
    EXPECT_EQ(e.window.scriptText(), pairs);
    saveScreenshot(e.window.poolWindow(), "frmPool-flip-flop");
}

TEST(LineCommands, CharactersAQuizFileCannotHoldAreNotLostUnasked)
{
    Editor e;
    e.window.txtT->setPlainText(QStringLiteral(u"\u03a9 ohm\n\nvolt"));
    // The flag is cleared after the text is set directly, so the check below only reflects the
    // cancelled command.
    e.state.TextChanged = false;

    // The command warns before it changes the text; Cancel leaves both the Ω and the blank line.
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    e.window.command("delete-blank-lines")->trigger();
    EXPECT_EQ(skrib::shownText(*e.window.txtT), QStringLiteral(u"\u03a9 ohm\n\nvolt"));
    EXPECT_FALSE(e.state.TextChanged);

    e.tp.dialogs.expectMessage(MsgAnswer::Ok);
    e.window.command("delete-blank-lines")->trigger();
    // With OK, the Ω becomes "?" and the blank line goes, and a single Ctrl+Z brings both back.
    EXPECT_EQ(skrib::shownText(*e.window.txtT), QStringLiteral(u"? ohm\nvolt"));
    pressCtrl(e, Qt::Key_Z);
    EXPECT_EQ(skrib::shownText(*e.window.txtT), QStringLiteral(u"\u03a9 ohm\n\nvolt"));
}
