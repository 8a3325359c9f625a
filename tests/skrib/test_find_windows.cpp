/*
 * Tests the find and replace tool windows against a real QPlainTextEdit in a shown window. Each
 * test builds an Editor, sets the caret with putCaret, and opens a window with open<>. It then
 * drives the window through type, click and real key presses, and checks the editor's selection,
 * text and undo history, and the messages captured by the test platform's dialogs. A message must
 * be announced with tp.dialogs.expectMessage() before the click that raises it. A window that
 * finishes its work closes itself, which the tests see through the optional closed flag and gone()
 * on the QPointer returned by open<>.
 */
#include "support/ToolWindowSupport.h"

#include "skrib/frmFind.h"
#include "skrib/frmReplace.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The editor: a window whose client area is the text box txtT.
struct Editor {
    // Members are built in declaration order, so tp exists before window and outlives it, and
    // window exists before txtT is created as its child.
    TestPlatform tp;
    QWidget window;
    // The window owns the text box as its parent, so the box is deleted with the window and needs
    // no delete of its own.
    QPlainTextEdit* txtT = new QPlainTextEdit(&window);

    explicit Editor(const QString& text)
    {
        // The layout makes the text box fill the window's client area, so it resizes with the
        // window.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(txtT);
        window.resize(800, 600);
        txtT->setPlainText(text);
        window.show();
        // Key and mouse events only reach a window once it is active; a failed wait is recorded
        // but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Sets the anchor at position and moves the cursor selected characters on, so the selection
    // runs forward from position. For example putCaret(0, 5) selects characters 0 to 5, and the
    // default of 0 leaves a plain caret. Positions count a line break as one character.
    void putCaret(int position, int selected = 0)
    {
        QTextCursor cursor = txtT->textCursor();
        cursor.setPosition(position);
        cursor.setPosition(position + selected, QTextCursor::KeepAnchor);
        txtT->setTextCursor(cursor);
    }

    // Qt's selectedText gives line breaks inside the selection as U+2029, not "\n".
    QString selected() const { return txtT->textCursor().selectedText(); }
    // The lower end of the selection whichever way it was made, or the caret position when nothing
    // is selected.
    int selectionStart() const { return txtT->textCursor().selectionStart(); }
};

// The window, opened as the editor opens it and ready for a person to type into.
template <class Window>
QPointer<Window> open(Editor& editor, bool* closed = nullptr)
{
    // The editor's text box and test platform are handed to the window, which is parented to the
    // editor window and so is deleted with the Editor. The QPointer turns null once the window is
    // deleted, so callers can still test it after the window has closed itself.
    QPointer<Window> window = new Window(*editor.txtT, editor.tp.platform, &editor.window);
    // The connection is made only when a flag is given; the lambda writes through the pointer, so
    // the flag must outlive the window.
    if (closed)
        QObject::connect(window, &SearchWindow::closed, [closed] { *closed = true; });
    window->show();
    // Waits until the window is active so that typed keys land in its boxes and not in the editor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

// A real mouse click goes through the button's press and release handling, as a person's click
// would.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The box is cleared first, so each call replaces its text instead of adding to it. Keys go in one
// at a time, so any per-keystroke handling runs, and an empty text leaves the box empty.
void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

// Checks the captions, default buttons and initial options of both windows, and that each opens
// centred over the editor.
TEST(FindWindow, LooksLikeAFindWindowOverTheEditor)
{
    Editor editor(QStringLiteral("text"));
    QPointer<frmFind> find = open<frmFind>(editor);
    EXPECT_EQ(find->windowTitle(), QStringLiteral(" Find"));
    EXPECT_EQ(find->parentWidget(), &editor.window);
    EXPECT_EQ(find->windowType(), Qt::Tool);
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->lblFind->text(), QStringLiteral("Find What:"));
    EXPECT_EQ(find->cmdFindNext->text(), QStringLiteral("Find Next"));
    EXPECT_TRUE(find->cmdFindNext->isDefault());
    EXPECT_EQ(find->cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(find->fraDirection->title(), QStringLiteral("Direction from Cursor"));
    EXPECT_TRUE(find->optDown->isChecked());
    EXPECT_FALSE(find->optUp->isChecked());
    EXPECT_EQ(find->chkCase->text(), QStringLiteral("case sensitive"));
    EXPECT_FALSE(find->chkCase->isChecked());
    // A Manhattan distance of at most 8 pixels between the two centres allows for the frame that
    // the window manager adds.
    EXPECT_LE((find->geometry().center() - editor.window.geometry().center()).manhattanLength(), 8) << "centred, give or take the window frame";
    expectTidy(*find);
    saveScreenshot(find, "frmFind");

    // The replace window opens over the same editor while the find window is still open.
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    EXPECT_EQ(replace->windowTitle(), QStringLiteral(" Replace"));
    EXPECT_EQ(replace->windowType(), Qt::Tool);
    EXPECT_EQ(replace->lblReplace->text(), QStringLiteral("Replace With:"));
    EXPECT_EQ(replace->cmdCR->text(), QStringLiteral("[CR]"));
    EXPECT_EQ(replace->cmdReplace->text(), QStringLiteral("Replace"));
    EXPECT_EQ(replace->cmdReplaceAll->text(), QStringLiteral("Replace All"));
    // In the replace window Return runs Replace All and not Find Next; TwoLineBreaksForEverySpace
    // relies on this.
    EXPECT_TRUE(replace->cmdReplaceAll->isDefault());
    EXPECT_FALSE(replace->cmdFindNext->isDefault());
    EXPECT_GT(replace->cmdCR->y(), replace->txtReplace->y()) << "[CR] sits below the replace text";
    EXPECT_LE((replace->geometry().center() - editor.window.geometry().center()).manhattanLength(), 8) << "centred, give or take the window frame";
    expectTidy(*replace);
    saveScreenshot(replace, "frmReplace");
}

// The search runs down from a caret at the start of a match, on text whose second line starts at
// position 4.
TEST(FindWindow, DownFindsTheMatchAtTheCaretThenTheNextThenStops)
{
    Editor editor(QStringLiteral("cat\ncat and cat"));
    editor.putCaret(4);
    bool closed = false;
    QPointer<frmFind> find = open<frmFind>(editor, &closed);
    type(find->txtFind, QStringLiteral("cat"));

    // A downward search counts a match that starts exactly at the caret, so the first click
    // selects the "cat" at 4 to 7.
    click(find->cmdFindNext);
    EXPECT_EQ(editor.selectionStart(), 4);
    EXPECT_EQ(editor.selected(), QStringLiteral("cat"));
    // Focus goes back to the text box so that the new selection is visible and ready for typing.
    EXPECT_TRUE(editor.txtT->hasFocus());
    EXPECT_TRUE(find->isVisible());

    // The search goes on after the selected match: "cat and " is 8 characters, so the next "cat"
    // starts at 4 + 8 = 12.
    click(find->cmdFindNext);
    EXPECT_EQ(editor.selectionStart(), 12);
    EXPECT_TRUE(find->isVisible());

    // With no match left, the message is shown and the window closes, but the last selection is
    // kept.
    editor.tp.dialogs.expectMessage();
    click(find->cmdFindNext);
    EXPECT_EQ(editor.tp.dialogs.messageTexts(), std::vector<std::string>{"No more matches below your cursor."});
    EXPECT_TRUE(closed);
    EXPECT_TRUE(gone(find));
    EXPECT_EQ(editor.selectionStart(), 12) << "the last match stays selected";
}

// An upward search finds "TWO" case-insensitively and skips a match that overlaps the caret.
TEST(FindWindow, UpFindsWhatLiesWhollyBeforeTheCaret)
{
    // Line breaks count twice in the script and once in the widget.
    Editor editor(QStringLiteral("one two\r\nthree two\ntwo"));
    // The widget's text is "one two\ntwo" with "three two" in between: 21 characters with the
    // matches at 4, 14 and 18. The caret goes to 19, inside the last "two", which ends at 21, past
    // the caret, so it is skipped.
    editor.putCaret(editor.txtT->toPlainText().size() - 2);
    QPointer<frmFind> find = open<frmFind>(editor);
    click(find->optUp);
    type(find->txtFind, QStringLiteral("TWO"));

    click(find->cmdFindNext);
    // The search is case-insensitive by default, so "TWO" finds the lowercase "two" at 14.
    EXPECT_EQ(editor.selectionStart(), 14);
    EXPECT_EQ(editor.selected(), QStringLiteral("two"));
    click(find->cmdFindNext);
    EXPECT_EQ(editor.selectionStart(), 4);

    editor.tp.dialogs.expectMessage();
    click(find->cmdFindNext);
    EXPECT_EQ(editor.tp.dialogs.messageTexts(), std::vector<std::string>{"No more matches above your cursor."});
    EXPECT_TRUE(gone(find));
}

// Every way a search can end at once: the caret at the edge of the text, no match in either
// direction, a case-sensitive miss and an empty search text.
TEST(FindWindow, EndsWithItsMessageAndCloses)
{
    // One scenario: the text, the caret position, the text to find, the direction and the case
    // option, followed by the single message expected.
    struct Case {
        QString text;
        int caret;
        QString what;
        bool up;
        bool caseSensitive;
        std::string message; // empty: closes without a word
    };
    const std::vector<Case> cases = {
        {QStringLiteral("cat"), 0, QStringLiteral("cat"), true, false, "There is nothing above your cursor!"},
        {QStringLiteral("cat"), 3, QStringLiteral("cat"), false, false, "There is nothing below your cursor!"},
        {QStringLiteral("dog\ndog"), 0, QStringLiteral("cat"), false, false, "Search string not found below your cursor."},
        {QStringLiteral("dog\ndog"), 7, QStringLiteral("cat"), true, false, "Search string not found above your cursor."},
        {QStringLiteral("a CAT"), 0, QStringLiteral("cat"), false, true, "Search string not found below your cursor."},
        {QStringLiteral("cat"), 0, QString(), false, false, ""},
    };
    // Each case gets a fresh Editor and window, so no caret, option or message carries over from
    // the case before.
    for (const Case& c : cases) {
        Editor editor(c.text);
        editor.putCaret(c.caret);
        bool closed = false;
        QPointer<frmFind> find = open<frmFind>(editor, &closed);
        if (c.up)
            click(find->optUp);
        if (c.caseSensitive)
            click(find->chkCase);
        type(find->txtFind, c.what);
        // A message is announced only for cases that have one; the empty search text closes the
        // window without showing a message.
        if (!c.message.empty())
            editor.tp.dialogs.expectMessage();
        QTest::keyClick(find->txtFind, Qt::Key_Return); // Find Next is the default button
        const std::vector<std::string> expected = c.message.empty() ? std::vector<std::string>{}
                                                                    : std::vector<std::string>{c.message};
        EXPECT_EQ(editor.tp.dialogs.messageTexts(), expected) << c.message;
        EXPECT_TRUE(closed) << c.message;
        EXPECT_TRUE(gone(find)) << c.message;
        // Nothing was found in any case, so the caret has to stay exactly where putCaret left it.
        EXPECT_EQ(editor.selectionStart(), c.caret) << "the caret stays: " << c.message;
    }
}

// Cancel closes the window, and a new window starts again from the selection that the old one
// left.
TEST(FindWindow, CancelClosesAndANewWindowStartsAfresh)
{
    Editor editor(QStringLiteral("cat cat"));
    bool closed = false;
    QPointer<frmFind> find = open<frmFind>(editor, &closed);
    type(find->txtFind, QStringLiteral("cat"));
    click(find->cmdFindNext);
    // Cancel closes the window while the match at 0 to 3 is still selected.
    click(find->cmdCancel);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(gone(find));

    // The caret is on the first match; a fresh window finds it again.
    find = open<frmFind>(editor);
    // The new window searches from the start of that selection, so it finds the "cat" at 0 again
    // and not the one at 4.
    type(find->txtFind, QStringLiteral("cat"));
    click(find->cmdFindNext);
    EXPECT_EQ(editor.selectionStart(), 0);
    // This window never closes by itself, so the test deletes it.
    delete find;
}

// Find Next ignores case, but Replace All only replaces text that matches exactly.
TEST(ReplaceWindow, CaseFreeFindButExactReplaceAll)
{
    Editor editor(QStringLiteral("The CAT saw\nthe cat."));
    bool closed = false;
    QPointer<frmReplace> replace = open<frmReplace>(editor, &closed);
    type(replace->txtFind, QStringLiteral("cat"));
    type(replace->txtReplace, QStringLiteral("dog"));
    click(replace->cmdFindNext);
    // Without the case option, "cat" first matches the uppercase "CAT" at 4.
    EXPECT_EQ(editor.selected(), QStringLiteral("CAT"));

    // Replace All only changes the lowercase "cat", then closes the window and marks the document
    // modified. A single undo takes the whole change back.
    click(replace->cmdReplaceAll);
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("The CAT saw\nthe dog."));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(gone(replace));
    EXPECT_TRUE(editor.txtT->document()->isModified());
    editor.txtT->undo();
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("The CAT saw\nthe cat."));
}

// Replace needs a selection. It replaces whatever is selected, match or not, then selects the next
// match.
TEST(ReplaceWindow, ReplaceTakesWhateverIsSelectedThenFindsOn)
{
    Editor editor(QStringLiteral("alpha beta\ngamma beta"));
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    type(replace->txtFind, QStringLiteral("beta"));
    type(replace->txtReplace, QStringLiteral("X"));

    editor.tp.dialogs.expectMessage();
    // With no selection there is nothing to replace: the message is shown, the window stays open
    // and the text is unchanged.
    click(replace->cmdReplace);
    EXPECT_EQ(editor.tp.dialogs.messageTexts(), std::vector<std::string>{"There's nothing to replace!"});
    EXPECT_TRUE(replace->isVisible()) << "only the message";
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("alpha beta\ngamma beta"));

    // The selected "alpha" is no match, yet Replace still replaces it with "X" and then finds the
    // "beta" at 2.
    editor.putCaret(0, 5); // "alpha" holds no "beta"
    click(replace->cmdReplace);
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("X beta\ngamma beta"));
    EXPECT_EQ(editor.selectionStart(), 2);
    EXPECT_EQ(editor.selected(), QStringLiteral("beta"));

    // After "X X\n" (4 characters) and "gamma " (6 characters), the next "beta" starts at 10.
    click(replace->cmdReplace);
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("X X\ngamma beta"));
    EXPECT_EQ(editor.selectionStart(), 10);

    editor.tp.dialogs.expectMessage();
    // Replacing the last match finds nothing more, so the message is shown and the window closes;
    // back() is used because the captured messages pile up.
    click(replace->cmdReplace);
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("X X\ngamma X"));
    EXPECT_EQ(editor.tp.dialogs.messageTexts().back(), "No more matches below your cursor.");
    EXPECT_TRUE(gone(replace));
}

// After Replace, a match right next to the replaced text is still found, and the search never
// finds a match inside the text it has just put in.
TEST(ReplaceWindow, ReplaceNeitherSkipsAnAdjacentMatchNorFindsItsOwnText)
{
    {
        Editor editor(QStringLiteral("foofoo"));
        QPointer<frmReplace> replace = open<frmReplace>(editor);
        type(replace->txtFind, QStringLiteral("foo"));
        type(replace->txtReplace, QStringLiteral("bar"));
        click(replace->cmdFindNext);
        click(replace->cmdReplace);
        // "foofoo" becomes "barfoo", and the adjacent "foo" at 3 is the next match.
        EXPECT_EQ(editor.selectionStart(), 3);
        EXPECT_EQ(editor.selected(), QStringLiteral("foo"));
        delete replace;
    }
    {
        Editor editor(QStringLiteral("cat cat"));
        // Searching up from the end of "cat cat" selects the "cat" at 4.
        editor.putCaret(7);
        QPointer<frmReplace> replace = open<frmReplace>(editor);
        click(replace->optUp);
        type(replace->txtFind, QStringLiteral("cat"));
        type(replace->txtReplace, QStringLiteral("cats"));
        click(replace->cmdFindNext);
        click(replace->cmdReplace);
        // The search goes on from before the new "cats", so it skips the "cat" inside it and
        // selects the one at 0.
        EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("cat cats"));
        EXPECT_EQ(editor.selectionStart(), 0);
        delete replace;
    }
}

// Each [CR] click adds "\r\n" to the replace text, and Replace All with it turns every space into
// two line breaks.
TEST(ReplaceWindow, TwoLineBreaksForEverySpace)
{
    Editor editor(QStringLiteral("a b\nc d"));
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    type(replace->txtFind, QStringLiteral(" "));
    click(replace->cmdCR);
    click(replace->cmdCR);
    // Two clicks give two "\r\n" pairs, and the label counts them as 2 line breaks.
    EXPECT_EQ(replace->txtReplace->text(), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(replace->lblBreaks->text(), QStringLiteral("holds 2 line breaks"));
    saveScreenshot(replace, "frmReplace-cr");
    QTest::keyClick(replace->txtFind, Qt::Key_Return); // Replace All is the default button
    // Both spaces become two breaks, so "a b\nc d" becomes six lines: a, blank, b, c, blank, d.
    // Each "\r\n" becomes a single break in the widget.
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("a\n\nb\nc\n\nd"));
    EXPECT_EQ(editor.txtT->document()->blockCount(), 6);
    EXPECT_TRUE(gone(replace));
}

// A Replace All that finds nothing changes nothing: the text is not marked modified and no undo
// step is added.
TEST(ReplaceWindow, ReplaceAllWithNothingToReplaceLeavesTheTextUntouched)
{
    Editor editor(QStringLiteral("plain text"));
    // Clearing the modified flag first means the check at the end only reflects the two Replace
    // All runs.
    editor.txtT->document()->setModified(false);
    // Two cases: a search text that is absent and an empty one; each has to close its window.
    for (const QString& what : {QStringLiteral("absent"), QString()}) {
        QPointer<frmReplace> replace = open<frmReplace>(editor);
        type(replace->txtFind, what);
        type(replace->txtReplace, QStringLiteral("x"));
        click(replace->cmdReplaceAll);
        EXPECT_TRUE(gone(replace));
    }
    EXPECT_EQ(editor.txtT->toPlainText(), QStringLiteral("plain text"));
    EXPECT_FALSE(editor.txtT->document()->isModified());
    EXPECT_FALSE(editor.txtT->document()->isUndoAvailable());
}

// Replace All on a 10,000-question script replaces every match, including those above the caret,
// as one undo step.
TEST(ReplaceWindow, ReplaceAllOnALargeScriptIsOneUndoStep)
{
    QString script;
    for (int i = 0; i < 10'000; ++i)
        script += QStringLiteral("Which planet is red?\n*Mars\nVenus\n?The iron in its soil.\n\n");
    Editor editor(script);
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    type(replace->txtFind, QStringLiteral("planet"));
    type(replace->txtReplace, QStringLiteral("world"));

    click(replace->cmdFindNext);
    click(replace->cmdFindNext);
    // The first "planet" is at 6, after "Which ", so searching from 7 finds where the second Find
    // Next should land.
    EXPECT_EQ(editor.selectionStart(), script.indexOf(QStringLiteral("planet"), 7)) << "the second one";
    click(replace->cmdReplaceAll);
    EXPECT_FALSE(editor.txtT->toPlainText().contains(QStringLiteral("planet")));
    // Every block holds exactly one "planet", so there must be exactly 10,000 "world"s, none
    // skipped above the caret.
    EXPECT_EQ(editor.txtT->toPlainText().count(QStringLiteral("world")), 10'000);
    editor.txtT->undo();
    EXPECT_EQ(editor.txtT->toPlainText(), script);
}

// A no-break space and a character that takes two UTF-16 units come before the match. Both have to
// survive Replace All, and the match has to be found in the right place.
TEST(ReplaceWindow, KeepsCharactersTheWidgetCountsDifferently)
{
    // A no-break space and a character outside the BMP before the match.
    const QString text = QStringLiteral("a\u00A0b \U0001F600\nfind me");
    Editor editor(text);
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    type(replace->txtFind, QStringLiteral("find"));
    click(replace->cmdFindNext);
    EXPECT_EQ(editor.selected(), QStringLiteral("find"));
    type(replace->txtReplace, QStringLiteral("found"));
    click(replace->cmdReplaceAll);
    // toRawText is used because toPlainText turns a no-break space into an ordinary space.
    EXPECT_EQ(editor.txtT->document()->toRawText().left(3), QStringLiteral("a\u00A0b"));
    EXPECT_TRUE(editor.txtT->toPlainText().endsWith(QStringLiteral("\nfound me")));
}

// Tab goes through the controls row by row, from the find text round to Cancel.
TEST(FindWindow, TabFollowsTheLayoutRowByRow)
{
    Editor editor(QStringLiteral("text"));
    // The controls Tab reaches, from the find text once round the window.
    auto tabOrder = [](QWidget* first) {
        std::vector<std::string> names;
        QWidget* w = first;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
                names.push_back(w->objectName().toStdString());
            w = w->nextInFocusChain();
        } while (w != first);
        return names;
    };
    QPointer<frmFind> find = open<frmFind>(editor);
    EXPECT_EQ(tabOrder(find->txtFind),
              (std::vector<std::string>{"txtFind", "cmdFindNext", "chkCase", "optUp", "optDown", "cmdCancel"}));
    // The replace window fits its own row of controls in between, after Find Next and before the
    // case option.
    QPointer<frmReplace> replace = open<frmReplace>(editor);
    EXPECT_EQ(tabOrder(replace->txtFind),
              (std::vector<std::string>{"txtFind", "cmdFindNext", "txtReplace", "cmdReplace", "cmdCR", "cmdReplaceAll",
                                        "chkCase", "optUp", "optDown", "cmdCancel"}));
}
