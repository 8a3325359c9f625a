// Insert / Trim and Split Lines run from their toolbar buttons: the windows'
// controls as the author meets them, the text each run leaves, the messages
// that keep a window open, and Ctrl+Z taking a run back in one step.

#include "EditorFixture.h"

#include "skrib/EditorCommandLine.h"
#include "skrib/ScriptBox.h"
#include "skrib/frmInsert.h"
#include "skrib/frmSeparate.h"
#include "skrib/text/commands/LineTools.h"
#include "support/TestFiles.h"
#include "support/WindowHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Sends Ctrl+Z to the script box itself, so undo goes through the editor's own key handling. The
// tests follow a run with one call to check that it comes back as a single step.
void undo(Editor& e) { QTest::keyClick(e.window.txtT, Qt::Key_Z, Qt::ControlModifier); }

// Matches toolbar actions by tooltip and clicks the widget Qt made for the match, so the button's
// own click path runs. With no match it records a failure and returns, and the test goes on.
void pressButton(Editor& e, const QString& toolTip)
{
    for (QAction* button : e.window.Toolbar1->actions())
        if (button->toolTip() == toolTip) {
            QTest::mouseClick(e.window.Toolbar1->widgetForAction(button), Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no toolbar button " << toolTip.toStdString();
}

// Looks among the editor window's children for dialogs with the given object name. It returns the
// first one that is of the asked type and visible, or nullptr, which is how a test sees that no
// window opened.
template <typename Window>
Window* openWindow(Editor& e, const char* name)
{
    // A closed window lingers until its deletion comes round.
    for (QDialog* dialog : e.window.findChildren<QDialog*>(QString::fromLatin1(name)))
        if (auto* window = dynamic_cast<Window*>(dialog); window && window->isVisible())
            return window;
    return nullptr;
}

// A click on an option's round button, where a person aims.
void choose(QRadioButton* option)
{
    // Six pixels in from the left at half the height lands on the round marker. ASSERT_TRUE in a
    // void helper only leaves choose, so the calling test goes on after a failed check.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ASSERT_TRUE(option->isChecked()) << option->text().toStdString();
}

void retype(QLineEdit* box, const QString& text)
{
    // Clearing with Select All and Delete, then typing key by key, makes the box apply its limits
    // to typed input, as the two-character trim box does to "678".
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

TEST(LineToolWindows, InsertRunsOnEveryNthSelectedLineAndTellsWhatIsMissing)
{
    Editor e;
    const std::string script = "x\r\na\r\nb\r\nc\r\nd\r\ne";
    startWith(e, script);
    // Offset 3 skips "x\r\n", and 13 characters are the five letters plus four CRLF pairs, so the
    // selection ends on e and leaves x out.
    selectInScript(e, 3, 13); // lines a to e
    e.window.show();

    pressButton(e, QStringLiteral("Insert / Trim Lines"));
    frmInsert* w = openWindow<frmInsert>(e, "frmInsert");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Insert / Trim Characters"));
    EXPECT_TRUE(w->optInsert->isChecked());
    EXPECT_EQ(w->cmdInsert->text(), QStringLiteral("Insert"));
    EXPECT_EQ(w->fraPlace->title(), QStringLiteral("Insert to"));
    EXPECT_FALSE(w->txtTrim->isVisible());
    EXPECT_TRUE(w->optUnique->isVisible());
    EXPECT_TRUE(w->optEvery->isChecked());
    EXPECT_TRUE(w->optStart->isChecked());
    // Nine entries with "9" first. Each Down press lowers the count by one: three presses take 5
    // to 2 here, and four take 5 to 1 in the trim test.
    EXPECT_EQ(w->lstEvery->count(), 9);
    EXPECT_EQ(w->lstEvery->item(0)->text(), QStringLiteral("9"));
    EXPECT_EQ(w->everyLines(), 5);
    EXPECT_EQ(w->focusWidget(), w->txtInsert);
    EXPECT_GT(w->x(), e.window.x() + e.window.width() / 2) << "on the editor's right-hand side";
    saveScreenshot(w, "frmInsert_insert");

    // No text to insert: the window says so and stays for another try.
    e.tp.dialogs.expectMessage();
    QTest::mouseClick(w->cmdInsert, Qt::LeftButton);
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{std::string(skrib::kNothingToInsertMessage)});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->UnloadTimer->isActive()) << "auto-close goes on after the message";
    EXPECT_EQ(e.window.scriptText(), script);

    // Every 2nd line: three steps down the one-item list from "5".
    QTest::keyClicks(w->txtInsert, QStringLiteral("> "));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->lstEvery, Qt::Key_Down);
    EXPECT_EQ(w->everyLines(), 2);
    QTest::mouseClick(w->cmdInsert, Qt::LeftButton);
    // Counting starts at the first selected line, so a, c and e get the text while b and d are
    // skipped. x lies above the selection and is left alone.
    EXPECT_EQ(e.window.scriptText(), "x\r\n> a\r\nb\r\n> c\r\nd\r\n> e");
    EXPECT_FALSE(w->isVisible()) << "a run closes the window";
    EXPECT_TRUE(e.state.TextChanged);

    // The three insertions come back with one Ctrl+Z.
    undo(e);
    EXPECT_EQ(e.window.scriptText(), script);

    // A unique empty line before each line that precedes a blank line.
    startWith(e, "q1\r\n*a\r\n\r\nq2\r\n\r\n");
    // A cursor at offset 0 with nothing selected. The run still reaches the last lines of the
    // script.
    selectInScript(e, 0, 0);
    pressButton(e, QStringLiteral("Insert / Trim Lines"));
    w = openWindow<frmInsert>(e, "frmInsert");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->txtInsert->text().isEmpty()) << "each opening starts afresh";
    choose(w->optBeforeBlank);
    choose(w->optUnique);
    // No insert text is typed, yet the run goes ahead with Unique Line. Lines *a, q2 and the blank
    // after q2 each precede a blank line, so each gets an empty line above it, turning six lines
    // into nine.
    QTest::mouseClick(w->cmdInsert, Qt::LeftButton);
    EXPECT_EQ(e.window.scriptText(), "q1\r\n\r\n*a\r\n\r\n\r\nq2\r\n\r\n\r\n");
}

TEST(LineToolWindows, TrimTakesItsCountFromTheNumberBox)
{
    Editor e;
    const std::string script = "TITL: x\r\nab";
    startWith(e, script);
    selectInScript(e, 0, 0);
    e.window.show();

    pressButton(e, QStringLiteral("Insert / Trim Lines"));
    frmInsert* w = openWindow<frmInsert>(e, "frmInsert");
    ASSERT_NE(w, nullptr);
    // Unique Line is checked before switching to Trim, so the test sees where a checked option
    // goes when Trim hides it.
    choose(w->optUnique);
    choose(w->optTrim);
    EXPECT_EQ(w->cmdInsert->text(), QStringLiteral("Trim"));
    EXPECT_EQ(w->fraPlace->title(), QStringLiteral("Trim from"));
    EXPECT_TRUE(w->txtTrim->isVisible());
    // At most two digits, so a third typed key is dropped.
    EXPECT_EQ(w->txtTrim->maxLength(), 2);
    EXPECT_FALSE(w->optUnique->isVisible());
    EXPECT_TRUE(w->optEnd->isChecked()) << "the hidden Unique Line gives way to End of Line";
    saveScreenshot(w, "frmInsert_trim");

    // Missing and negative counts keep the window open.
    struct {
        const char* typed;
        std::string_view message;
    } refused[] = {{"", skrib::kTrimCountMessage}, {"x", skrib::kTrimCountMessage}, {"-3", skrib::kNegativeTrimMessage}};
    for (const auto& r : refused) {
        retype(w->txtTrim, QString::fromLatin1(r.typed));
        e.tp.dialogs.expectMessage();
        QTest::mouseClick(w->cmdInsert, Qt::LeftButton);
        // Messages pile up across the loop, so only the newest one is compared.
        EXPECT_EQ(e.tp.dialogs.messageTexts().back(), r.message) << r.typed;
        EXPECT_TRUE(w->isVisible()) << r.typed;
    }
    EXPECT_EQ(e.window.scriptText(), script);

    // 6 from the start of every line; the two-character line empties.
    retype(w->txtTrim, QStringLiteral("678"));
    EXPECT_EQ(w->txtTrim->text(), QStringLiteral("67"));
    retype(w->txtTrim, QStringLiteral("6"));
    choose(w->optStart);
    // Four Down presses from 5 reach 1, so every line of the script is trimmed.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w->lstEvery, Qt::Key_Down);
    EXPECT_EQ(w->everyLines(), 1);
    QTest::mouseClick(w->cmdInsert, Qt::LeftButton);
    // "TITL: " is six characters, leaving x. "ab" has fewer than six characters, so it empties and
    // only the line break stays.
    EXPECT_EQ(e.window.scriptText(), "x\r\n");
    EXPECT_FALSE(w->isVisible());

    undo(e);
    EXPECT_EQ(e.window.scriptText(), script);

    // Back to INSERT: its own text box and Unique Line return.
    pressButton(e, QStringLiteral("Insert / Trim Lines"));
    w = openWindow<frmInsert>(e, "frmInsert");
    ASSERT_NE(w, nullptr);
    choose(w->optTrim);
    // Going to Trim and back checks that the Insert controls are restored, and not only their
    // first state.
    choose(w->optInsert);
    EXPECT_TRUE(w->optUnique->isVisible());
    EXPECT_FALSE(w->txtTrim->isVisible());
    EXPECT_TRUE(w->txtInsert->isEnabled());
}

TEST(LineToolWindows, SplitLinesInBothOrders)
{
    Editor e;
    const std::string script = "Paris | France\r\nRome | Italy";
    startWith(e, script);
    e.window.show();

    pressButton(e, QStringLiteral("Split Lines"));
    frmSeparate* w = openWindow<frmSeparate>(e, "frmSeparate");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Split Lines"));
    EXPECT_EQ(w->lblSplit->text(), QStringLiteral("Split Lines Using:"));
    EXPECT_TRUE(w->optLeftRight->isChecked());
    EXPECT_TRUE(w->optEliminate->isChecked());
    EXPECT_FALSE(w->optIncludeLeft->isEnabled());
    EXPECT_FALSE(w->optIncludeRight->isEnabled());
    // Being the default button lets Return in the separator box run the split, which the first run
    // below relies on.
    EXPECT_TRUE(w->cmdSplit->isDefault());
    EXPECT_EQ(w->focusWidget(), w->txtSplit);
    saveScreenshot(w, "frmSeparate");

    e.tp.dialogs.expectMessage();
    QTest::mouseClick(w->cmdSplit, Qt::LeftButton);
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{std::string(skrib::kEmptySeparatorMessage)});
    EXPECT_TRUE(w->isVisible());

    // The spaces round the bar are part of the separator, so the pieces come out without them.
    QTest::keyClicks(w->txtSplit, QStringLiteral(" | "));
    QTest::keyClick(w->txtSplit, Qt::Key_Return);
    EXPECT_EQ(e.window.scriptText(), "Paris\r\nFrance\r\nRome\r\nItaly");
    EXPECT_FALSE(w->isVisible());
    undo(e);
    EXPECT_EQ(e.window.scriptText(), script);

    pressButton(e, QStringLiteral("Split Lines"));
    w = openWindow<frmSeparate>(e, "frmSeparate");
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->txtSplit, QStringLiteral(" | "));
    choose(w->optRightLeft);
    QTest::mouseClick(w->cmdSplit, Qt::LeftButton);
    EXPECT_EQ(e.window.scriptText(), "France\r\nParis\r\nItaly\r\nRome");
    undo(e);
    EXPECT_EQ(e.window.scriptText(), script);
}

TEST(LineToolWindows, AnEmptyTextOpensNoWindow)
{
    Editor e;
    startWith(e, "");
    e.window.show();
    // One expected message per press, in the order the buttons are pressed. Neither window opens
    // on an empty script.
    e.tp.dialogs.expectMessage();
    e.tp.dialogs.expectMessage();
    pressButton(e, QStringLiteral("Insert / Trim Lines"));
    pressButton(e, QStringLiteral("Split Lines"));
    EXPECT_EQ(e.tp.dialogs.messageTexts(),
              (std::vector<std::string>{"There's nothing to insert to.", "There's nothing to separate."}));
    EXPECT_EQ(openWindow<frmInsert>(e, "frmInsert"), nullptr);
    EXPECT_EQ(openWindow<frmSeparate>(e, "frmSeparate"), nullptr);
}

TEST(LineToolWindows, CommandLineRunsInsertTrimAndSplit)
{
    TestPlatform tp;
    const std::string in = tp.dir() + "/in.txt";
    // Each case runs one tool on a script written to in.txt and compares what it prints. Insert
    // every 2 marks lines a and c. Trim 2 at the end with range 0-0 cuts only the first line, so
    // abc becomes a. Split right-left turns x|y into y, then x.
    struct {
        std::vector<std::string> args;
        std::string script;
        std::string out;
    } cases[] = {
        {{"--apply", "insert", "--text", "* ", "--pattern", "every", "--every", "2", in}, "a\r\nb\r\nc",
         "* a\r\nb\r\n* c"},
        {{"--apply", "trim", "--text", "2", "--at", "end", "--range", "0-0", in}, "abc\r\nd", "a\r\nd"},
        {{"--apply", "split-lines", "--text", "|", "--at", "right-left", in}, "x|y", "y\r\nx"},
    };
    // Each case rewrites the same file before running, and the trace names the tool in any
    // failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        writeAll(in, c.script);
        std::istringstream noInput;
        std::string out, err;
        // Exit code 0 means success; on failure the error text is shown.
        EXPECT_EQ(runEditorCommand(parseEditorCommand(c.args), out, err, noInput), 0) << err;
        EXPECT_EQ(out, c.out);
    }
}
