// Answer pools in the editor: the choice window, the pool in the result
// window, Ctrl+I putting it into the script as one undo step; and the
// command line's "pool".

#include "EditorFixture.h"

#include "skrib/EditorCommandLine.h"
#include "skrib/ScriptBox.h"
#include "skrib/frmPool.h"
#include "skrib/frmPoolSel.h"
#include "skrib/text/ScriptText.h"
#include "support/TestFiles.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Two questions: the first opens with the chapter line 'Inner, and the second carries [PB]. As the
// expected pools show, starred answers appear without the star and the ? line is left out. TITL
// and AUTH form the header that a pool goes after.
const std::string kScript = "TITL: Planets\r\nAUTH: Science\r\n"
                            "'Inner\r\nWhich is red?\r\n*Mars\r\nVenus\r\n?The rusty one.\r\n\r\n"
                            "Which is hot?\r\n[PB]\r\n*Venus\r\nmercury\r\n\r\n";

// Returns the pool action found by tooltip, or records a failure and returns nullptr.
QAction* poolButton(Editor& e)
{
    for (QAction* button : e.window.Toolbar1->actions())
        if (button->toolTip() == QStringLiteral("Pool Answers from Selected Text"))
            return button;
    ADD_FAILURE() << "no pool button";
    return nullptr;
}

// findChild returns a choice window whether or not it is shown, so the tests check isVisible
// themselves.
frmPoolSel* choiceWindow(Editor& e) { return e.window.findChild<frmPoolSel*>(); }

} // namespace

TEST(PoolWindows, APoolIsChosenShownEditedAndInsertedAsOneUndoStep)
{
    Editor e;
    e.window.resize(1000, 700);
    e.window.show();
    startWith(e, kScript);
    // The first question's block, from its chapter line to its blank line.
    const std::size_t from = kScript.find("'Inner");
    // find("\r\n\r\n") lands on the line break ending "?The rusty one.". Adding 2 takes in that
    // break, so the selection runs from 'Inner to the start of the blank line.
    selectInScript(e, from, kScript.find("\r\n\r\n") + 2 - from);

    poolButton(e)->trigger();
    frmPoolSel* sel = choiceWindow(e);
    ASSERT_NE(sel, nullptr);
    ASSERT_TRUE(sel->isVisible());
    EXPECT_EQ(sel->windowTitle(), QStringLiteral(" Pool Answers from Selected Text"));
    EXPECT_EQ(sel->fraPool->title(), QStringLiteral("Pool Answers from"));
    EXPECT_TRUE(sel->optAll->isChecked());
    EXPECT_EQ(sel->optTagged->text(), QStringLiteral("questions tagged"));
    EXPECT_EQ(sel->lstTag->text(), QStringLiteral("[PA]"));
    EXPECT_TRUE(sel->cmdPool->isDefault());
    EXPECT_EQ(sel->cmdPool->text(), QStringLiteral("Pool Selected"));
    EXPECT_EQ(sel->lblInfo->text(),
              QStringLiteral("Answers will be pooled either from the cursor down to the end of the quiz or from any "
                             "area of the script which you select (highlight).  Make sure that the cursor or the "
                             "selection area begins on the line with the QUESTION PRECEEDING the answers you want "
                             "pooled."));
    EXPECT_GT(sel->x(), e.window.x() + e.window.width() / 2) << "on the editor's right-hand side";
    EXPECT_TRUE(clippedCaptions(sel).empty());
    saveScreenshot(sel, "frmPoolSel");

    QTest::mouseClick(sel->cmdPool, Qt::LeftButton);
    EXPECT_FALSE(sel->isVisible());
    frmPool* pool = e.window.poolWindow();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(pool->isVisible());
    EXPECT_EQ(pool->windowTitle(), QStringLiteral("Answer Pool - Press Ctrl + I to Insert Pool."));
    // The pool window shows plain \n line breaks while the script uses \r\n. Mars and Venus come
    // without the star, and the ? line is left out.
    EXPECT_EQ(pool->txtFill->toPlainText(), QStringLiteral("[POOLA]\nMars\nVenus\n[/POOLA]"));
    EXPECT_EQ(e.window.scriptText(), kScript) << "nothing goes in before Ctrl+I";
    saveScreenshot(pool, "frmPool-answer-pool");

    // The author adds an answer; Tab types a tab and inserts nothing.
    QTextCursor cursor = pool->txtFill->textCursor();
    // The position is the length of the text up to the end of Venus, which puts the cursor at the
    // end of that line.
    cursor.setPosition(static_cast<int>(QStringLiteral("[POOLA]\nMars\nVenus").size()));
    pool->txtFill->setTextCursor(cursor);
    QTest::keyClick(pool->txtFill, Qt::Key_Tab);
    EXPECT_TRUE(pool->isVisible());
    EXPECT_EQ(e.window.scriptText(), kScript);
    // Backspace removes the tab; Return and the typed name then add Jupiter on its own line.
    QTest::keyClick(pool->txtFill, Qt::Key_Backspace);
    QTest::keyClick(pool->txtFill, Qt::Key_Return);
    QTest::keyClicks(pool->txtFill, QStringLiteral("Jupiter"));

    QTest::keyClick(pool->txtFill, Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(pool->isVisible());
    EXPECT_EQ(e.window.scriptText(), "TITL: Planets\r\nAUTH: Science\r\n[POOLA]\r\nMars\r\nVenus\r\nJupiter\r\n"
                                     "[/POOLA]\r\n" +
                                         kScript.substr(kScript.find("'Inner")));
    EXPECT_TRUE(e.state.TextChanged);
    EXPECT_TRUE(e.tp.dialogs.messageTexts().empty());

    QTest::keyClick(e.window.txtT, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.window.scriptText(), kScript) << "one undo step takes the pool out";
}

TEST(PoolWindows, TaggedQuestionsMakeTheNextPoolAfterTheOthers)
{
    Editor e;
    // An earlier block already holds [POOLA], so the next pool takes the letter B. AUTH is left
    // out of this script.
    const std::string script = "TITL: Planets\r\n[POOLA]\r\nMars\r\n[/POOLA]\r\n" + kScript.substr(kScript.find("'"));
    startWith(e, script);
    // Only a cursor on 'Inner, with no selection: the pool runs from there to the end, as the
    // choice window's text says.
    selectInScript(e, script.find("'Inner"), 0);

    e.window.command("pool-answers")->trigger();
    frmPoolSel* sel = choiceWindow(e);
    ASSERT_NE(sel, nullptr);
    sel->optTagged->click();
    // Up steps from the default [PA] to [PB].
    QTest::keyClick(sel->lstTag, Qt::Key_Up);
    EXPECT_EQ(sel->lstTag->text(), QStringLiteral("[PB]"));
    QTest::keyClicks(sel->lstTag, QStringLiteral("x")); // nothing can be typed over a tag
    EXPECT_EQ(sel->chosenTag(), "[PB]");
    QTest::mouseClick(sel->cmdPool, Qt::LeftButton);

    frmPool* pool = e.window.poolWindow();
    ASSERT_NE(pool, nullptr);
    // Only the [PB] question is pooled, and its answers come out with mercury before Venus, not in
    // script order.
    EXPECT_EQ(pool->txtFill->toPlainText(), QStringLiteral("[POOLB]\nmercury\nVenus\n[/POOLB]"));
    QTest::keyClick(pool->txtFill, Qt::Key_I, Qt::ControlModifier);
    // The new block goes straight after the last existing [/POOLA].
    EXPECT_EQ(e.window.scriptText(), "TITL: Planets\r\n[POOLA]\r\nMars\r\n[/POOLA]\r\n[POOLB]\r\nmercury\r\nVenus"
                                     "\r\n[/POOLB]\r\n" +
                                         script.substr(script.find("'Inner")));
}

TEST(PoolWindows, WhatStopsAPoolIsSaidAndNothingIsShown)
{
    Editor e;
    // One line: the choice window does not open.
    startWith(e, "Which is red?");
    e.tp.dialogs.expectMessage();
    // With a one-line script the choice window never opens, and the message comes straight from
    // the button.
    poolButton(e)->trigger();
    EXPECT_EQ(choiceWindow(e), nullptr);
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"No answers were found to pool!"});

    std::string tenPools;
    for (char letter = 'A'; letter <= 'J'; ++letter)
        tenPools += std::string("[POOL") + letter + "]\r\nx\r\n[/POOL" + letter + "]\r\n";
    // Each case reaches the choice window and is refused only at Pool Selected. The cases are
    // every letter from A to J used, a pool with no closing tag, and questions with no answers.
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {tenPools + "Q\r\n*a\r\n", "Your Pools are all filled!"},
        {"[POOLA]\r\nx\r\nQ\r\n*a\r\n", std::string(skrib::kUnclosedPoolMessage)},
        {"Q1\r\n\r\nQ2\r\n", "No answers were found to pool!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        startWith(e, c.script);
        selectInScript(e, 0, 0);
        poolButton(e)->trigger();
        frmPoolSel* sel = choiceWindow(e);
        ASSERT_NE(sel, nullptr);
        e.tp.dialogs.expectMessage();
        QTest::mouseClick(sel->cmdPool, Qt::LeftButton);
        // messageTexts keeps the messages of earlier cases, so only the last one is compared.
        EXPECT_EQ(e.tp.dialogs.messageTexts().back(), c.message);
        EXPECT_FALSE(sel->isVisible());
        // A pool window left from an earlier case may exist, so it only has to be hidden.
        EXPECT_TRUE(e.window.poolWindow() == nullptr || !e.window.poolWindow()->isVisible());
        EXPECT_EQ(e.window.scriptText(), c.script);
    }
}

TEST(PoolWindows, OnlyAnAnswerPoolIsInsertedByCtrlI)
{
    Editor e;
    startWith(e, kScript);
    skrib::CommandResult result;
    result.resultCaption = "Duplicate Questions";
    result.resultText = "[POOLA]\r\nx\r\n[/POOLA]";
    const auto text = e.window.commandText();
    ASSERT_TRUE(text);
    e.window.applyCommandResult(*text, result);
    frmPool* pool = e.window.poolWindow();
    ASSERT_NE(pool, nullptr);
    QTest::keyClick(pool->txtFill, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(pool->isVisible());
    EXPECT_EQ(e.window.scriptText(), kScript);

    // The script changed while the pool was shown: it still goes after the header.
    result.resultCaption = "Answer Pool - Press Ctrl + I to Insert Pool.";
    e.window.applyCommandResult(*text, result);
    e.window.setScriptText("NOTE: new\r\n" + kScript);
    QTest::keyClick(pool->txtFill, Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(pool->isVisible());
    EXPECT_EQ(e.window.scriptText(), "NOTE: new\r\nTITL: Planets\r\nAUTH: Science\r\n[POOLA]\r\nx\r\n[/POOLA]\r\n" +
                                         kScript.substr(kScript.find("'Inner")));
}

TEST(PoolWindows, TheCommandLinePrintsThePoolBlock)
{
    TestPlatform tp;
    const std::string in = tp.dir() + "/planets.txt";
    writeAll(in, kScript);
    std::istringstream noInput;
    std::string out, err;
    // --tag PB pools only the [PB] question. With no pools in the file, the block is lettered A.
    ASSERT_EQ(runEditorCommand(parseEditorCommand({"--apply", "pool", "--tag", "PB", in}), out, err, noInput), 0)
        << err;
    EXPECT_EQ(out, "[POOLA]\r\nmercury\r\nVenus\r\n[/POOLA]");
    out.clear();
    // --range 2-7 counts lines from 0, covering 'Inner through the first blank line, so the first
    // question's answers are pooled.
    ASSERT_EQ(runEditorCommand(parseEditorCommand({"--apply", "pool", "--range", "2-7", in}), out, err, noInput), 0)
        << err;
    EXPECT_EQ(out, "[POOLA]\r\nMars\r\nVenus\r\n[/POOLA]");
}
