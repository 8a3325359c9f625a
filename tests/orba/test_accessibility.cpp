// What a screen reader and a keyboard user meet in orba's windows.

#include "orba/WindowTestSupport.h"
#include "runner/QuizTestPeer.h"

#include "orba/loader/frmFileInfo.h"
#include "orba/loader/frmGetTime.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/frmTip.h"
#include "orba/prefs/frmUserFont.h"
#include "orba/print/frmPrintHeader.h"
#include "orba/results/frmSummary.h"
#include "orba/runner/PictureForm.h"
#include "orba/runner/frmQuiz.h"
#include "orba/runner/frmSplazsh.h"
#include "orba/runner/frmUpdate.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "shared_ui/frmAbout.h"
#include "support/AccessibilityCheck.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One short script for each question kind the quiz window draws: starred choices, [BL] blank, [ES]
// essay, [DD] ordering and [FC] flash card.
const std::string kPick = "Pick one\r\n*right\r\nwrong\r\nother\r\n\r\n";
const std::string kBlank = "Capital?\r\n[BL]\r\nParis\r\n\r\n";
const std::string kEssay = "Say hello\r\n[ES]\r\nhello\r\n\r\n";
const std::string kOrder = "Order them\r\n[DD]\r\nfirst\r\nsecond\r\nthird\r\n\r\n";
const std::string kCard = "Card\r\n[FC]\r\nThe back\r\n\r\n";

// A quiz window opened on the first question of a script drawn in order. The test peer reaches its
// controls.
struct Quiz {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    std::optional<frmQuizTestPeer> peer;

    explicit Quiz(const std::string& script)
    {
        drawQuizInOrder(state, tp, "quiz.txt", script);
        // Automatic help and pictures are turned off before the window is built, so the first
        // question opens with neither shown.
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        window->start();
        // The peer is made only once start() has run, so it wraps the finished window.
        peer.emplace(*window);
    }
};

// One window as the program shows it, and the control Tab starts from.
struct Shown {
    // Owns whatever the widgets belong to, so the window outlives the function that built it and
    // is destroyed with the Shown.
    std::shared_ptr<void> keep; // what the window lives on
    QWidget* window = nullptr;
    // Left null when the test should find the first Tab stop itself by walking the focus chain.
    QWidget* first = nullptr;
};

Shown quizWindow(const std::string& script)
{
    auto q = std::make_shared<Quiz>(script);
    return {q, q->window.get(), nullptr};
}

template <typename W, typename... Args> Shown standalone(Args&&... args)
{
    struct Holder {
        TestPlatform tp;
        QuizState state;
        LanguageTable lang;
        // Declared before w, so w is destroyed first and leaves owner's children before owner
        // itself goes; the reverse order would delete that widget twice.
        QWidget owner;
        std::unique_ptr<W> w;
    };
    auto h = std::make_shared<Holder>();
    h->state.QuizTitle = "A quiz";
    // The first constructor form W offers is chosen at compile time. Windows that take a
    // LanguageTable or the full state get no parent, and the last branch is used for all others.
    h->w = [&] {
        if constexpr (std::is_constructible_v<W, Platform&, QWidget*>)
            return std::make_unique<W>(h->tp.platform, &h->owner);
        else if constexpr (std::is_constructible_v<W, const LanguageTable&, QWidget*>)
            return std::make_unique<W>(h->lang, nullptr);
        else if constexpr (std::is_constructible_v<W, QuizState&, Platform&, const LanguageTable&, QWidget*>)
            return std::make_unique<W>(h->state, h->tp.platform, h->lang, nullptr);
        else
            return std::make_unique<W>(h->state, h->tp.platform, &h->owner);
    }();
    h->w->show();
    QWidget* w = h->w.get();
    return {h, w, nullptr};
}

// A question with a picture, answered wrongly, its help comment opened.
Shown gradedWithHelp()
{
    // A flash card follows the question with a picture and a help comment.
    auto q = std::make_shared<Quiz>("Which bone?<femur.png>\r\n*Femur<?The thigh bone.?>\r\nTibia\r\n"
                                    "?Long bones.\r\n\r\n" + kCard);
    // The second choice, Tibia, is checked, so the submitted answer is graded wrong.
    q->peer->chk[1]->setChecked(true);
    QTest::mouseClick(q->peer->cmdSubmit, Qt::LeftButton);
    // The help button is clicked only when it shows. The checks that follow require help, picture
    // and comment all to be visible afterwards.
    if (q->peer->cmdHelp->isVisible())
        QTest::mouseClick(q->peer->cmdHelp, Qt::LeftButton);
    EXPECT_TRUE(q->peer->cmdHelp->isVisible());
    EXPECT_TRUE(q->peer->cmdPic->isVisible());
    EXPECT_TRUE(q->peer->txtHelpComment->isVisible());
    return {q, q->window.get(), nullptr};
}

Shown chapterWindow()
{
    struct Holder {
        TestPlatform tp;
        QuizState state;
        LanguageTable lang;
        std::unique_ptr<frmChapters> w;
    };
    auto h = std::make_shared<Holder>();
    std::string script;
    for (int c = 1; c <= 3; ++c)
        script += "'Chapter " + std::to_string(c) + "\r\nQ" + std::to_string(c) + "\r\n*yes\r\nno\r\n\r\n";
    h->state.PendingPath = writeFile(h->tp.dir(), "three.txt", script);
    h->w = std::make_unique<frmChapters>(h->state, h->tp.platform, h->lang);
    h->w->start();
    return {h, h->w.get(), h->w->txtInput};
}

struct WindowCase {
    const char* name;
    std::function<Shown()> build;
};

const std::vector<WindowCase>& windows()
{
    static const std::vector<WindowCase> all = {
        {"chapters", chapterWindow},
        {"quiz, choices", [] { return quizWindow(kPick); }},
        {"quiz, blank", [] { return quizWindow(kBlank); }},
        {"quiz, essay", [] { return quizWindow(kEssay); }},
        {"quiz, drag and drop", [] { return quizWindow(kOrder); }},
        {"quiz, flash card", [] { return quizWindow(kCard); }},
        {"quiz, graded, with help and a picture", gradedWithHelp},
        {"file information", [] { return standalone<frmFileInfo>(); }},
        {"timer", [] { return standalone<frmGetTime>(); }},
        {"tip", [] { return standalone<frmTip>(); }},
        {"fonts", [] { return standalone<frmUserFont>(); }},
        {"print header", [] { return standalone<frmPrintHeader>(); }},
        {"summary", [] { return standalone<frmSummary>(); }},
        {"splash", [] { return standalone<frmSplazsh>(); }},
        {"update", [] { return standalone<frmUpdate>(); }},
        {"about", [] { return standalone<frmAbout>(); }},
        {"picture", [] { return standalone<frmPicForm>(); }},
        {"help picture", [] { return standalone<frmHelpPicForm>(); }},
    };
    return all;
}

} // namespace

TEST(Accessibility, EveryShownControlHasANameAndIsReachedByTab)
{
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        Shown s = c.build();
        ASSERT_NE(s.window, nullptr);
        EXPECT_EQ(a11y::unnamedControls(s.window), QStringList()) << c.name;
        // With no start given, the walk begins after the window and moves to the first control
        // that is visible, enabled and takes Tab. It stops if it comes back round to the window.
        QWidget* first = s.first ? s.first : s.window->nextInFocusChain();
        while (first != s.window && !(first->isVisible() && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        EXPECT_EQ(a11y::unreachedByTab(s.window, first), QStringList()) << c.name;
    }
}

namespace {

// A key press where the person's focus is.
void press(Qt::Key key)
{
    // Keys go to whatever has focus, as they would for a person, so each step also checks where
    // focus has moved.
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key);
}

// The row (1..n) item k of the shown drag-and-drop question belongs in.
int targetRow(const QuizState& s, int k)
{
    // The first character of item k's stored choice is its zero-based row digit: '2' gives row 3.
    return s.QuizChoices[static_cast<std::size_t>(s.ShownNumber)][static_cast<std::size_t>(k - 1)][0] - '0' + 1;
}

} // namespace

TEST(Accessibility, ASequenceAnsweredWithKeysAlone)
{
    Quiz w(kOrder);
    frmQuizTestPeer& q = *w.peer;
    ASSERT_TRUE(a11y::activate(w.window.get()));
    q.txtDrag[1]->setFocus(Qt::TabFocusReason);
    // Slots are indexed by item. Here the right column starts at slot 9 and the left column holds
    // slots 1 to 3.
    const auto& slots = w.state.DropSlot[1];
    const QColor resting = lookOf(q.txtDrag[1]).back;

    // Picked up, carried one row down, then put back with Escape.
    press(Qt::Key_Space);
    EXPECT_NE(lookOf(q.txtDrag[1]).back, resting) << "a carried item looks raised";
    saveScreenshot(w.window.get(), "frmQuiz-dragdrop-carried");
    press(Qt::Key_Down);
    // Carried one row down the right column, from 9 to 10, with the item drawn over that drop box.
    EXPECT_EQ(slots[1], 10);
    EXPECT_EQ(q.txtDrag[1]->geometry(), q.txtDrop[10]->geometry());
    press(Qt::Key_Escape);
    EXPECT_EQ(slots[1], 9);
    EXPECT_EQ(lookOf(q.txtDrag[1]).back, resting);
    EXPECT_EQ(q.ShownNumber(), 1) << "Escape while carrying is the item's, not the window's";

    // Each item: Tab to it, pick it up, across to the left column, up or down
    // to its row, drop it.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(QApplication::focusWidget(), q.txtDrag[static_cast<std::size_t>(k)]);
        press(Qt::Key_Space);
        // Left moves into the left column at the item's own row k; Up and Down then carry it to
        // its target row.
        press(Qt::Key_Left);
        EXPECT_EQ(slots[static_cast<std::size_t>(k)], k);
        for (int row = k; row < targetRow(w.state, k); ++row)
            press(Qt::Key_Down);
        for (int row = k; row > targetRow(w.state, k); --row)
            press(Qt::Key_Up);
        // The last item is dropped with Return, so both Return and Space are shown to drop a
        // carried item.
        press(k == 3 ? Qt::Key_Return : Qt::Key_Space);
        EXPECT_EQ(slots[static_cast<std::size_t>(k)], targetRow(w.state, k));
        press(Qt::Key_Tab);
    }
    // The arrows stop at the last row and the right column.
    q.txtDrag[1]->setFocus();
    press(Qt::Key_Space);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    // Five moves down and two to the right stop at 11, the last right-column slot of three items.
    EXPECT_EQ(slots[1], 11);
    press(Qt::Key_Escape);
    EXPECT_EQ(slots[1], targetRow(w.state, 1));

    // Enter on an item not carried submits, as anywhere in the window.
    press(Qt::Key_Return);
    // The items now sit in their target rows, so the answer is judged right.
    EXPECT_FALSE(q.ShownWrong());
    const auto judged = slots;
    q.txtDrag[1]->setFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    // Space and Right on a judged question leave every slot as it was.
    EXPECT_EQ(slots, judged) << "a judged question takes no more moves";
}

TEST(Accessibility, TabFollowsTheLayout)
{
    // The chosen option of a group is its one stop; disabled step buttons are none.
    Shown c = chapterWindow();
    EXPECT_EQ(a11y::tabWalk(c.window, c.first),
        a11y::names({"txtInput", "cmdQuizMe", "optSelectAll", "chkChap0", "chkChap1", "chkChap2"}));
    Quiz pick(kPick);
    EXPECT_EQ(a11y::tabWalk(pick.window.get(), pick.peer->chk[0]), a11y::names({"chk0", "chk1", "chk2", "cmdSubmit"}));
    Quiz order(kOrder);
    EXPECT_EQ(a11y::tabWalk(order.window.get(), order.peer->txtDrag[1]),
        a11y::names({"txtDrag1", "txtDrag2", "txtDrag3", "cmdSubmit"}));
    Quiz blank(kBlank);
    EXPECT_EQ(a11y::tabWalk(blank.window.get(), blank.peer->txtBlank), a11y::names({"txtBlank", "cmdSubmit"}));
    Quiz essay(kEssay);
    EXPECT_EQ(a11y::tabWalk(essay.window.get(), essay.peer->txtEssay[0]), a11y::names({"txtEssay0", "cmdSubmit"}));
    Quiz card(kCard);
    // A flash card has nothing to answer, so Submit is its only stop.
    EXPECT_EQ(a11y::tabWalk(card.window.get(), card.peer->cmdSubmit), a11y::names({"cmdSubmit"}));
}
