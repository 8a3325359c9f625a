/*
 * Drives the quiz window frmQuiz through a test peer, clicking, typing and dragging as a person
 * would, and checks both the controls on screen and the QuizState the window writes into.
 * QuizWindow draws a script into the state in order, starts the window and counts its summary, end
 * and open-another signals, so no other window has to appear. The free helpers find a choice box
 * by caption, turn it into a letter or keypad key, and drag items onto their rows. The tests cover
 * layout at two sizes, stepping back, no-feedback and recycling quizzes, countdowns, help and
 * pictures, menus, languages and sounds, and check that a graded answer cannot be changed.
 */
#include "QuizTestPeer.h"
#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/results/frmSummary.h"
#include "orba/runner/PictureForm.h"
#include "orba/runner/frmQuiz.h"
#include "orba/runner/logic/Checking.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "platform/ProgramFolder.h"
#include "platform/units.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A quiz window over a script, drawn in script order.
struct QuizWindow {
    // The window takes its settings, dialogs, sound player and folders from this platform, so
    // tests set or read them through tp.
    TestPlatform tp;
    // Filled before the window exists; the tests read the window's changes straight from it.
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    // Optional because a peer needs a started window and is only made at the end of start.
    std::optional<frmQuizTestPeer> peer;
    // Bumped by the window's signals, so a test can see that a summary, program end or another
    // file was asked for without any of those happening.
    int summaries = 0;
    int ended = 0;
    int opened = 0;

    explicit QuizWindow(const std::string& script, const std::string& name = "quiz.txt")
    {
        drawQuizInOrder(state, tp, name, script);
        // Both off, so no help or picture window opens by itself; a test that wants one turns
        // AutoPic back on before start.
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
    }

    frmQuizTestPeer& start()
    {
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        // Connected before start so that any signal sent while starting is counted too.
        QObject::connect(window.get(), &frmQuiz::summaryWanted, [this] { ++summaries; });
        QObject::connect(window.get(), &frmQuiz::programEndWanted, [this] { ++ended; });
        QObject::connect(window.get(), &frmQuiz::openAnotherWanted, [this] { ++opened; });
        window->start();
        peer.emplace(*window);
        return *peer;
    }

    // A real mouse click, which a disabled button ignores just as it would for a person.
    void submit() { QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton); }
    // Counts the boxes actually shown, which can exceed the choices given: two choices show four
    // boxes.
    int visibleChoices() const
    {
        int n = 0;
        for (QCheckBox* box : peer->chk)
            n += box->isVisible() ? 1 : 0;
        return n;
    }
};

// choices(3) gives "Pick\r\n*c1\r\nc2\r\nc3\r\n\r\n": the leading star marks c1 as the right
// choice, and the blank line ends the question.
std::string choices(int count)
{
    std::string s = "Pick\r\n*c1\r\n";
    for (int i = 2; i <= count; ++i)
        s += "c" + std::to_string(i) + "\r\n";
    return s + "\r\n";
}

// Where a person's key press goes: the focused control, else the window.
QWidget* focused(frmQuizTestPeer& q)
{
    // Tries the application's focus widget, then the window's own focus child, then the window
    // itself, so the result is never null.
    if (QWidget* w = QApplication::focusWidget())
        return w;
    return q.window.focusWidget() ? q.window.focusWidget() : &q.window;
}

// The shown choice box whose caption ends with ") " + text.
QCheckBox* choiceBox(frmQuizTestPeer& q, const std::string& text)
{
    // Matched by ending because each caption starts with its letter, as in "A) Femur".
    for (QCheckBox* box : q.chk)
        if (box->isVisible() && box->text().endsWith(QStringLiteral(") ") + QString::fromStdString(text)))
            return box;
    // Reports the miss but still returns a real box so the test can go on.
    ADD_FAILURE() << "no choice " << text;
    return q.chk[0];
}

Qt::Key letterOf(frmQuizTestPeer& q, const std::string& text)
{
    // The box's place in chk gives its letter: the third box, index 2, gives Key_C.
    const auto at = std::find(q.chk.begin(), q.chk.end(), choiceBox(q, text)) - q.chk.begin();
    return static_cast<Qt::Key>(Qt::Key_A + at);
}

// The row (1..n) item k of the shown drag-and-drop question belongs in.
int targetRow(const QuizState& s, int k)
{
    // The first character of item k's stored entry is a digit naming its row from zero, so '0'
    // gives row 1 and '2' gives row 3.
    return s.QuizChoices[static_cast<std::size_t>(s.ShownNumber)][static_cast<std::size_t>(k - 1)][0] - '0' + 1;
}

// Presses drag item k with the mouse, moves it over box b and lets go.
void dragWithMouse(frmQuizTestPeer& q, int k, int b)
{
    // Item and box numbers are used directly as indexes, so callers pass item numbers from 1.
    QLabel* from = q.txtDrag[static_cast<std::size_t>(k)];
    const QPoint target = q.txtDrop[static_cast<std::size_t>(b)]->geometry().center();
    // Presses near the label's corner, then moves and releases at the box centre mapped into the
    // label's own coordinates, since QTest positions are relative to the widget they are sent to.
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(from, from->mapFrom(from->parentWidget(), target));
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFrom(from->parentWidget(), target));
}

} // namespace

TEST(QuizWindow, ChoiceLayoutsByNumberOfChoices)
{
    // rows is the index of the first box expected in a second column: six choices use three rows,
    // so chk[3] lies right of chk[0], while five choices stay in one column of five.
    struct Case { int count; int rows; int shown; bool twoColumns; };
    const Case cases[] = {{2, 4, 4, false}, {5, 5, 5, false}, {6, 3, 6, true}, {7, 4, 7, true}, {8, 4, 8, true}};
    for (const auto& c : cases) {
        QuizWindow w(choices(c.count));
        frmQuizTestPeer& q = w.start();
        EXPECT_EQ(w.visibleChoices(), c.shown) << c.count;
        // In every case the second box lies below the first, not beside it, so columns fill from
        // the top down.
        EXPECT_EQ(q.chk[1]->x() > q.chk[0]->x(), false);
        EXPECT_EQ(q.chk[static_cast<std::size_t>(c.rows)]->x() > q.chk[0]->x(), c.twoColumns) << c.count;
        // Empty slots up to the layout's last box show a bare, disabled letter.
        if (c.count == 2) {
            EXPECT_EQ(q.chk[2]->text(), QStringLiteral("C) "));
            EXPECT_FALSE(q.chk[2]->isEnabled());
        }
        // Each shown box, moved 30 pixels down, must still fit inside the window's rectangle.
        for (int j = 0; j < c.shown; ++j) {
            EXPECT_TRUE(q.window.rect().contains(q.chk[static_cast<std::size_t>(j)]->geometry().translated(0, 30))) << j;
        }
    }
}

TEST(QuizWindow, EveryKindAtTheSmallestAndALargeSize)
{
    // Five questions in a row: eight choices, a [BL] blank, an eight-item [DD] order, an [ES]
    // essay and an [FC] card.
    const std::string script = "'One\r\n" + choices(8) + "Blank _____ here\r\n[BL]\r\nx\r\n\r\n"
                               "Order\r\n[DD]\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n\r\n"
                               "Type\r\n[ES]\r\nline one\r\n\r\nCard\r\n[FC]\r\nBack\r\n";
    // The first size is the smallest one, given in twips and turned into pixels; the second is a
    // large screen.
    for (const QSize size : {QSize(twipsToPixels(12000), twipsToPixels(8490)), QSize(1920, 1080)}) {
        QuizWindow w(script);
        // The wanted size is stored, in twips, in the window-place settings the window reads when
        // it opens.
        w.tp.settings.set(keys::PposWS, 0);
        w.tp.settings.set(keys::PposW, pixelsToTwips(size.width()));
        w.tp.settings.set(keys::PposH, pixelsToTwips(size.height()));
        frmQuizTestPeer& q = w.start();
        // The test screen is smaller than 1920 x 1080, and a stored place larger
        // than the desktop is shrunk to fit it: make the window large by hand.
        q.window.resize(size);
        // Screenshot names end in -min or -1920 so the two sizes don't overwrite each other.
        const std::string tag = size.width() == 1920 ? "-1920" : "-min";
        const char* names[] = {"choices", "blank", "dragdrop", "essay", "flashcard"};
        // Each pass checks one question, then submits twice, to grade and to move on; the card,
        // last of the five, gets one submit only.
        for (int i = 0; i < 5; ++i) {
            // Runs pending layout and resize events so every geometry checked is current.
            QCoreApplication::processEvents();
            // Every shown control lies inside the window's client area.
            for (QWidget* child : q.window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) {
                    EXPECT_TRUE(q.window.centralWidget()->rect().contains(child->geometry()))
                        << names[i] << tag << " " << child->objectName().toStdString();
                }
            }
            saveScreenshot(&q.window, std::string("frmQuiz-") + names[i] + tag);
            w.submit();
            if (i < 4)
                w.submit();
        }
        // Confirms the hand resize really took, or the large case would prove nothing.
        if (size.width() == 1920) {
            EXPECT_GE(q.window.width(), 1900);
        }
    }
}

TEST(QuizWindow, PartialAnswersAreKeptWhenSteppingBack)
{
    // Three questions: choices with c1 right, a blank whose answer is Paris, then two choices.
    QuizWindow w(choices(3) + "Capital of France?\r\n[BL]\r\nParis\r\n\r\n" + choices(2));
    frmQuizTestPeer& q = w.start();
    EXPECT_FALSE(q.cmdOneBack->isEnabled());
    // Ticking c2 alone is wrong, so the first submit grades and shows the marks and the second
    // moves on.
    q.chk[1]->setChecked(true);
    w.submit();
    EXPECT_TRUE(q.ShownWrong());
    w.submit();
    ASSERT_EQ(q.ShownNumber(), 2);
    // Typed but not submitted: stepping away must keep this half answer.
    QTest::keyClicks(q.txtBlank, QStringLiteral("Par"));
    EXPECT_TRUE(q.cmdOneBack->isEnabled());
    QTest::mouseClick(q.cmdOneBack, Qt::LeftButton);

    // Question 1 again, with its ticks and marks, no longer answerable.
    ASSERT_EQ(q.ShownNumber(), 1);
    EXPECT_TRUE(q.chk[1]->isChecked());
    EXPECT_TRUE(q.picYes[0]->isVisible());
    EXPECT_TRUE(q.picYes[1]->isVisible());
    EXPECT_FALSE(q.cmdSubmit->isEnabled());
    EXPECT_TRUE(q.cmdUp->isEnabled());
    const QString tally = q.txtTally->text();
    // None right out of one answered, since question 1 was graded wrong.
    EXPECT_TRUE(tally.startsWith(QStringLiteral(" Q#1.   0 out of 1"))) << tally.toStdString();

    // Back to the question being answered: the typed text is still there.
    QTest::mouseClick(q.cmdUp, Qt::LeftButton);
    ASSERT_EQ(q.ShownNumber(), 2);
    EXPECT_EQ(q.txtBlank->text(), QStringLiteral("Par"));
    EXPECT_TRUE(q.cmdSubmit->isEnabled());
    QTest::keyClicks(q.txtBlank, QStringLiteral("is"));
    // Return in the blank submits "Paris", which is right, making two answered.
    QTest::keyClick(q.txtBlank, Qt::Key_Return);
    EXPECT_FALSE(q.ShownWrong());
    EXPECT_EQ(w.state.AnsweredCount, 2);

    // The number pad steps too, but not while a typed answer is on screen.
    w.submit();
    ASSERT_EQ(q.ShownNumber(), 3);
    QTest::keyClick(q.cmdSubmit, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(q.ShownNumber(), 3); // nothing further
    QTest::keyClick(q.cmdSubmit, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(q.ShownNumber(), 2);
    // Now on the blank question, keypad minus is ignored, so the view stays on question 2.
    QTest::keyClick(q.cmdSubmit, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(q.ShownNumber(), 2);
}

TEST(QuizWindow, KeysTickChoicesButNotInATextQuestion)
{
    QuizWindow w(choices(4) + "Type\r\n[BL]\r\nx\r\n");
    frmQuizTestPeer& q = w.start();
    // Letter C ticks the third box, and keypad 3 names the same box and clears it again.
    QTest::keyClick(&q.window, Qt::Key_C);
    EXPECT_TRUE(q.chk[2]->isChecked());
    QTest::keyClick(&q.window, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_FALSE(q.chk[2]->isChecked());
    QTest::keyClick(&q.window, Qt::Key_E); // no fifth choice
    // Row 1 of ChoiceChecked belongs to question 1; all eight entries false shows that no key left
    // a tick.
    EXPECT_EQ(w.state.ChoiceChecked[1], (std::array<bool, 8>{}));
    // Two submits grade the unticked question and reach the blank, where letters go into the text
    // instead of ticking.
    w.submit();
    w.submit();
    QTest::keyClicks(q.txtBlank, QStringLiteral("ab"));
    EXPECT_EQ(q.txtBlank->text(), QStringLiteral("ab"));
}

TEST(QuizWindow, NoFeedbackQuizMovesOnAtOnce)
{
    // The <NOFB> entry in the MVER header line turns feedback off for this quiz.
    QuizWindow w("MVER: <NOFB>\r\n" + choices(3) + choices(3));
    frmQuizTestPeer& q = w.start();
    // Without feedback the tally shows only the question label.
    EXPECT_TRUE(q.txtTally->text() == QStringLiteral(" Q#1."));
    q.chk[2]->setChecked(true);
    w.submit();
    EXPECT_EQ(q.ShownNumber(), 2); // no pause, no marks
    for (QLabel* mark : q.picYes)
        EXPECT_FALSE(mark->isVisible());
    // Ticks c1 and clears every other box, so question 2 is right.
    for (QCheckBox* box : q.chk)
        box->setChecked(box->text() == QStringLiteral("A) c1") || box->text().endsWith(QStringLiteral(") c1")));
    w.submit();
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
    // Question 1 had only c3 ticked, which is wrong: one incorrect.
    EXPECT_EQ(w.state.IncorrectCount, 1);
    w.submit();
    EXPECT_EQ(w.summaries, 1);
    // The window hides while the summary shows, and WindowMode stays Quiz until something sets
    // another mode.
    EXPECT_FALSE(q.window.isVisible());
    EXPECT_EQ(w.state.WindowMode, modes::Window::Quiz);

    // Reviewing it shows the marks and the full tally.
    w.state.WindowMode = modes::Window::ReviewIncorrect;
    q.window.returnFromSummary(q.window.geometry());
    EXPECT_EQ(q.ShownNumber(), 1);
    EXPECT_EQ(w.state.FeedbackMode, modes::Feedback::Reviewing);
    EXPECT_TRUE(q.picYes[2]->isVisible());
    EXPECT_TRUE(q.txtTally->text().contains(QStringLiteral("out of")));
    EXPECT_TRUE(q.cmdSubmit->isEnabled());
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
}

TEST(QuizWindow, RecycledQuestionComesBackAndRetakeStartsOver)
{
    // The <RECY> entry makes a wrongly answered question come back later in the same run.
    QuizWindow w("MVER: <RECY>\r\n" + choices(2) + choices(2));
    frmQuizTestPeer& q = w.start();
    q.chk[1]->setChecked(true);
    w.submit();
    // The wrong answer to question 1 adds a copy of it, lengthening the quiz from 2 to 3.
    EXPECT_EQ(w.state.QuizLength, 3);
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("Next Question"));
    // Two rounds of moving on, ticking the right first box and grading: question 2 and the
    // recycled copy are both right.
    for (int i = 0; i < 2; ++i) {
        w.submit();
        q.chk[0]->setChecked(true);
        w.submit();
    }
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
    EXPECT_EQ(w.state.CorrectCount, 2);

    // Retake clears the answers and counts but keeps the recycled copy, so the length stays 3.
    w.state.WindowMode = modes::Window::Retake;
    q.window.returnFromSummary(q.window.geometry());
    EXPECT_EQ(q.ShownNumber(), 1);
    EXPECT_EQ(w.state.QuizLength, 3); // the recycled copy stays
    EXPECT_EQ(w.state.AnsweredCount, 0);
    EXPECT_FALSE(q.chk[1]->isChecked());
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("Submit Answer"));
}

TEST(QuizWindow, CountdownExpiryAndRetakeFromTheTimeLeft)
{
    // TIME: 1:30 sets a 90-second countdown shown as minutes and seconds.
    QuizWindow w("TIME: 1:30\r\n" + choices(2) + choices(2) + choices(2));
    frmQuizTestPeer& q = w.start();
    EXPECT_TRUE(q.txtTimr->isVisible());
    EXPECT_EQ(q.txtTimr->text(), QStringLiteral("1:30"));
    EXPECT_TRUE(q.Timer1->isActive());
    // One tick is run by calling the timer slot directly, so the test never waits.
    q.Timer1_Timer();
    EXPECT_EQ(q.txtTimr->text(), QStringLiteral("1:29"));
    q.chk[0]->setChecked(true);
    w.submit();

    // With one second left, the next tick is the last.
    w.state.TimerSeconds = 1;
    // Tells the test dialogs to expect one message box.
    w.tp.dialogs.expectMessage();
    q.Timer1_Timer();
    EXPECT_EQ(w.tp.dialogs.messageTexts(), std::vector<std::string>{"Time has expired for this quiz."});
    EXPECT_FALSE(q.Timer1->isActive());
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
    EXPECT_FALSE(q.chk[0]->isEnabled());
    EXPECT_FALSE(q.cmdOneBack->isEnabled());
    // Expiry counts all three questions as answered, one right and two unanswered as wrong: 1 of 3
    // gives 33%.
    EXPECT_EQ(w.state.AnsweredCount, 3);
    EXPECT_EQ(w.state.ScorePercent, "33%");
    w.submit();
    EXPECT_EQ(w.summaries, 1);

    // After expiry a retake is untimed; with time left it counts on from there.
    w.state.WindowMode = modes::Window::Retake;
    q.window.returnFromSummary(q.window.geometry());
    EXPECT_FALSE(q.Timer1->isActive());
    EXPECT_FALSE(q.txtTimr->isVisible());

    // A second quiz, where 50 seconds are left when its only question is graded.
    QuizWindow left("TIME: 1:30\r\n" + choices(2));
    frmQuizTestPeer& l = left.start();
    left.state.TimerSeconds = 50;
    l.chk[0]->setChecked(true);
    left.submit();
    // Two submits: grade, then ask for the summary.
    left.submit();
    EXPECT_FALSE(l.Timer1->isActive()); // stopped once the summary shows
    left.state.WindowMode = modes::Window::Retake;
    l.window.returnFromSummary(l.window.geometry());
    // The retake counts down from the seconds left, shown as 0:50.
    EXPECT_EQ(l.txtTimr->text(), QStringLiteral("0:50"));
    EXPECT_TRUE(l.Timer1->isActive());
}

TEST(QuizWindow, HelpCommentsChoiceCommentsAndPictures)
{
    // Script markup: <name> after text names a picture, <?...?> after a choice is that choice's
    // comment, a line starting with ? is the help comment with its own picture, and [CR] in a
    // card's back becomes a line break.
    const std::string script = "Which bone?<femur.png>\r\n*Femur<?The thigh bone.?>\r\nTibia<?The shin bone.?>\r\n"
                               "?Long bones.<missing.png>\r\n\r\n"
                               "Card\r\n[FC]\r\nThe back[CR]of the card\r\n";
    QuizWindow w(script, "Anatomy.txt");
    // Pictures are looked up in a folder named after the quiz file without its extension, here
    // Anatomy.
    std::filesystem::create_directories(w.tp.dir() + "/Anatomy");
    QPixmap femur(120, 80);
    femur.fill(Qt::darkCyan);
    ASSERT_TRUE(femur.save(QString::fromStdString(w.tp.dir() + "/Anatomy/femur.png")));
    // With AutoPic on, the question's picture opens at once, sized to the 120 by 80 picture.
    w.tp.settings.set(keys::AutoPic, true);
    frmQuizTestPeer& q = w.start();

    EXPECT_EQ(q.txtQuestion->toPlainText(), QStringLiteral("Which bone?"));
    EXPECT_EQ(q.chk[0]->text(), QStringLiteral("A) Femur"));
    EXPECT_TRUE(q.cmdPic->isVisible());
    ASSERT_TRUE(q.picForm()->isVisible());
    EXPECT_EQ(q.picForm()->size(), QSize(120, 80));
    QTest::mouseClick(q.cmdPic, Qt::LeftButton);
    EXPECT_FALSE(q.picForm()->isVisible());
    // Closing the picture window leaves its place stored under PicLeft.
    EXPECT_NE(w.tp.settings.getText(keys::PicLeft), "");

    // Both ticked: the two choice comments replace the help comment, and the
    // explanation picture that is not there says so.
    q.chk[0]->setChecked(true);
    q.chk[1]->setChecked(true);
    w.submit();
    ASSERT_TRUE(q.cmdHelp->isVisible());
    ASSERT_TRUE(q.helpPicForm()->isVisible());
    // missing.png, named on the help line, is the explanation picture, and the window reports it
    // is not there.
    EXPECT_TRUE(q.helpPicForm()->Label2->isVisible());
    EXPECT_EQ(q.helpPicForm()->Label2->text(), QStringLiteral("FILE NOT FOUND."));
    saveScreenshot(q.helpPicForm(), "frmHelpPicForm-not-found");
    QTest::mouseClick(q.cmdHelp, Qt::LeftButton);
    EXPECT_TRUE(q.txtHelpComment->isVisible());
    EXPECT_EQ(q.txtHelpComment->toPlainText(), QStringLiteral("ANSWER A: The thigh bone. | ANSWER B: The shin bone."));
    // The help comment opens below the question box, with at most 5 pixels of overlap.
    EXPECT_LT(q.txtQuestion->height(), q.txtHelpComment->y() + 5);
    saveScreenshot(&q.window, "frmQuiz-help-open");
    QTest::mouseClick(q.cmdHelp, Qt::LeftButton);
    EXPECT_FALSE(q.txtHelpComment->isVisible());

    // The flash card's back is its help comment.
    w.submit();
    EXPECT_FALSE(q.helpPicForm()->isVisible()); // closed by the next question
    // Before the card is turned over, its text points the person to the help button.
    EXPECT_TRUE(q.txtFlash->text().contains(QStringLiteral("check the help [?] button")));
    w.submit();
    EXPECT_EQ(w.state.ChapterFlashCards[0], 1);
    QTest::mouseClick(q.cmdHelp, Qt::LeftButton);
    // [CR] in the card's back has become a newline.
    EXPECT_EQ(q.txtHelpComment->toPlainText(), QStringLiteral("The back\nof the card"));
}

TEST(QuizWindow, FileMenuAndClosing)
{
    QuizWindow w(choices(2));
    const std::string gone = w.tp.dir() + "/gone.qzf";
    // A previous-files entry naming a file that doesn't exist.
    w.tp.settings.savePath(keys::PreviousFiles, "1", gone);
    frmQuizTestPeer& q = w.start();
    // The quiz just opened goes first; the old entry follows.
    EXPECT_TRUE(q.mnuFilePrevious[0]->isVisible());
    EXPECT_TRUE(q.mnuFilePrevious[0]->text().endsWith(QString::fromStdString(w.state.QuizPath)));
    EXPECT_TRUE(q.mnuFilePrevious[1]->isVisible());
    EXPECT_FALSE(q.mnuFilePrevious[2]->isVisible());

    // Choosing the missing file shows one message and removes the entry from the menu without
    // asking to open anything.
    w.tp.dialogs.expectMessage();
    q.mnuFilePrevious[1]->trigger();
    EXPECT_EQ(w.tp.dialogs.messages().size(), 1u);
    EXPECT_FALSE(q.mnuFilePrevious[1]->isVisible());
    EXPECT_EQ(w.opened, 0);
    EXPECT_TRUE(q.window.isVisible());

    // Choosing the current quiz asks to open it again: opened rises and PendingPath holds its
    // path, but no program end is asked for.
    q.mnuFilePrevious[0]->trigger();
    EXPECT_EQ(w.opened, 1);
    EXPECT_EQ(w.state.PendingPath, w.state.QuizPath);
    EXPECT_EQ(w.ended, 0);
    EXPECT_EQ(w.tp.settings.getText(keys::PposWS), "0");

    // Help, About opens the about window over the quiz without blocking.
    q.mnuHelpAbout->trigger();
    const auto abouts = q.window.findChildren<QDialog*>(QStringLiteral("frmAbout"));
    ASSERT_EQ(abouts.size(), 1);
    EXPECT_TRUE(abouts[0]->isVisible());
    EXPECT_EQ(abouts[0]->windowTitle(), QStringLiteral(" About ORBA . . ."));

    QuizWindow closing(choices(2));
    frmQuizTestPeer& c = closing.start();
    // Closing the quiz window itself asks for the program to end.
    c.window.close();
    EXPECT_EQ(closing.ended, 1);
}

TEST(QuizWindow, MonotypeFontIsOfferedForThisQuizOnly)
{
    // <MONO> asks in an OK/Cancel box whether to use a fixed-width font; the test answers OK.
    QuizWindow w("MVER: <MONO>\r\n" + choices(2));
    w.tp.dialogs.expectMessage(MsgAnswer::Ok);
    frmQuizTestPeer& q = w.start();
    ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
    EXPECT_EQ(w.tp.dialogs.messages()[0].buttons, MsgButtons::OkCancel);
    // OK gives Courier New here, but the stored font setting for the question box stays empty, so
    // the choice is not kept for other quizzes.
    EXPECT_EQ(q.txtQuestion->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(w.tp.settings.getText(keys::quizWindow::Question.name), "");
}

TEST(QuizWindow, SoundResponsesFollowTheAnswerAndTheOption)
{
    QuizWindow w(choices(2) + choices(2) + choices(2));
    // One right and one wrong sound, each the only file of its letter, so each pick is certain.
    std::filesystem::create_directories(w.tp.dir() + "/~Sounds");
    writeFile(w.tp.dir() + "/~Sounds", "C00.mp3", "right");
    writeFile(w.tp.dir() + "/~Sounds", "W00.mp3", "wrong");
    // Points the program folder at the test directory for this scope, where ~Sounds is looked up.
    ScopedProgramFolder folder(w.tp.folder, w.tp.dir());
    frmQuizTestPeer& q = w.start();
    for (QCheckBox* box : q.chk)
        box->setChecked(box->text().endsWith(QStringLiteral(") c1")));
    // Question 1 graded right plays C00; then the window moves on and question 2 is graded with no
    // tick, which plays W00.
    w.submit();
    w.submit();
    w.submit(); // nothing ticked: wrong
    ASSERT_EQ(w.tp.sound.played.size(), 2u);
    EXPECT_TRUE(w.tp.sound.played[0].ends_with("/~Sounds/C00.mp3"));
    EXPECT_TRUE(w.tp.sound.played[1].ends_with("/~Sounds/W00.mp3"));

    // Switched off, the next answer is silent at once.
    w.tp.settings.set(keys::SoundResponses, false);
    // Moves on and grades question 3, and no third sound is played.
    w.submit();
    w.submit();
    EXPECT_EQ(w.tp.sound.played.size(), 2u);
}


TEST(QuizWindow, AGradedAnswerCannotBeChanged)
{
    // Question 2 is answered wrongly, then changed the way a person would try:
    // it stays wrong on screen, after stepping away and back, in the counts
    // and in the review of the incorrect answers.
    struct Case {
        const char* name;
        std::string question;
        std::function<void(QuizWindow&)> answerWrongly;
        std::function<void(QuizWindow&)> tryToChange;
    };
    const std::string pick = "Pick one\r\n*right\r\nwrong\r\nother\r\n\r\n";
    const std::string blank = "Capital?\r\n[BL]\r\nParis\r\n\r\n";
    const std::string essay = "Say hello\r\n[ES]\r\nhello\r\n\r\n";
    const std::string order = "Order them\r\n[DD]\r\nfirst\r\nsecond\r\n\r\n";
    // Every case answers wrongly the same way for its kind; for choices that means ticking only
    // the box captioned wrong.
    const auto tickWrong = [](QuizWindow& w) { clickMark(choiceBox(*w.peer, "wrong")); };
    // Select-all and then typing replaces the box's whole text, as a person fixing an answer
    // would.
    const auto retype = [](QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    // The keypad digit for the same box: A maps to 1 and C to 3.
    const auto padKey = [](frmQuizTestPeer& q, const std::string& text) {
        return static_cast<Qt::Key>(Qt::Key_1 + (letterOf(q, text) - Qt::Key_A));
    };
    const std::vector<Case> cases = {
        {"boxes clicked", pick, tickWrong,
         [](QuizWindow& w) {
             clickMark(choiceBox(*w.peer, "right"));
             clickMark(choiceBox(*w.peer, "wrong"));
         }},
        {"letter keys", pick, tickWrong,
         [](QuizWindow& w) {
             QTest::keyClick(focused(*w.peer), letterOf(*w.peer, "right"));
             QTest::keyClick(focused(*w.peer), letterOf(*w.peer, "wrong"));
         }},
        {"number pad", pick, tickWrong,
         [&](QuizWindow& w) {
             QTest::keyClick(focused(*w.peer), padKey(*w.peer, "right"), Qt::KeypadModifier);
             QTest::keyClick(focused(*w.peer), padKey(*w.peer, "wrong"), Qt::KeypadModifier);
         }},
        {"space on a box", pick, tickWrong,
         [](QuizWindow& w) {
             for (const char* text : {"right", "wrong"}) {
                 choiceBox(*w.peer, text)->setFocus();
                 QTest::keyClick(choiceBox(*w.peer, text), Qt::Key_Space);
             }
         }},
        {"blank retyped", blank, [](QuizWindow& w) { QTest::keyClicks(w.peer->txtBlank, QStringLiteral("Rome")); },
         [&](QuizWindow& w) { retype(w.peer->txtBlank, QStringLiteral("Paris")); }},
        {"essay retyped", essay, [](QuizWindow& w) { QTest::keyClicks(w.peer->txtEssay[0], QStringLiteral("bye")); },
         [&](QuizWindow& w) { retype(w.peer->txtEssay[0], QStringLiteral("hello")); }},
        {"items dragged", order,
         // Each item in the other's row: both stay in the left column, wrong.
         [](QuizWindow& w) {
             dragWithMouse(*w.peer, 1, targetRow(w.state, 2));
             dragWithMouse(*w.peer, 2, targetRow(w.state, 1));
         },
         [](QuizWindow& w) {
             dragWithMouse(*w.peer, 1, targetRow(w.state, 1));
             // The second item is moved through the peer's dragItemOnto rather than the mouse, so
             // both routes are tried.
             w.peer->dragItemOnto(2, targetRow(w.state, 2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Question 2 sits between two choice questions, so there is somewhere to step back to and
        // a last question to finish on.
        QuizWindow w(choices(2) + c.question + choices(2));
        frmQuizTestPeer& q = w.start();
        // Question 1 answered right, graded, then left.
        clickMark(choiceBox(q, "c1"));
        w.submit();
        w.submit();
        ASSERT_EQ(q.ShownNumber(), 2);
        c.answerWrongly(w);
        w.submit();
        ASSERT_TRUE(q.ShownWrong());
        // Question 2's stored answer and on-screen ticks and text just after grading, for
        // unchanged to compare against.
        const std::array<bool, 8> ticks = w.state.ChoiceChecked[2];
        const std::string typed = w.state.TypedAnswer[2];
        const std::array<std::uint8_t, 9> dropped = w.state.DropSlot[2];
        std::array<bool, 8> shownTicks{};
        for (std::size_t j = 0; j < 8; ++j)
            shownTicks[j] = q.chk[j]->isChecked();
        const QString shownBlank = q.txtBlank->text();
        const QString shownEssay = q.txtEssay[0]->toPlainText();
        auto unchanged = [&](const char* when) {
            EXPECT_EQ(w.state.ChoiceChecked[2], ticks) << when;
            EXPECT_EQ(w.state.TypedAnswer[2], typed) << when;
            EXPECT_EQ(w.state.DropSlot[2], dropped) << when;
            for (std::size_t j = 0; j < 8; ++j)
                EXPECT_EQ(q.chk[j]->isChecked(), shownTicks[j]) << when << " box " << j;
            // The blank and essay boxes are compared only when shown, since at most one of them
            // belongs to this question.
            if (q.txtBlank->isVisible()) {
                EXPECT_EQ(q.txtBlank->text(), shownBlank) << when;
            }
            if (q.txtEssay[0]->isVisible()) {
                EXPECT_EQ(q.txtEssay[0]->toPlainText(), shownEssay) << when;
            }
        };

        c.tryToChange(w);
        unchanged("right after the attempt");
        // Stepping to question 1 and back redraws question 2 from the state, which must still show
        // the graded answer.
        QTest::mouseClick(q.cmdOneBack, Qt::LeftButton);
        ASSERT_EQ(q.ShownNumber(), 1);
        QTest::mouseClick(q.cmdUp, Qt::LeftButton);
        ASSERT_EQ(q.ShownNumber(), 2);
        EXPECT_TRUE(q.ShownWrong());
        unchanged("after stepping away and back");

        // Moves on, answers the last question right and grades it.
        w.submit();
        clickMark(choiceBox(q, "c1"));
        w.submit();
        ASSERT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
        // Two of three right; besides its leading 0, IncorrectList names only question 2.
        EXPECT_EQ(w.state.CorrectCount, 2);
        EXPECT_EQ(w.state.IncorrectList, (std::vector<int>{0, 2}));
        w.submit();
        // The review of incorrect answers opens straight at question 2, where the change is tried
        // once more.
        w.state.WindowMode = modes::Window::ReviewIncorrect;
        q.window.returnFromSummary(q.window.geometry());
        ASSERT_EQ(q.ShownNumber(), 2);
        EXPECT_TRUE(q.ShownWrong());
        c.tryToChange(w);
        unchanged("in the review");
    }
}

TEST(QuizWindow, EnterAnswersWhateverHasTheFocus)
{
    struct Case {
        const char* name;
        std::string question;
        std::function<QWidget*(frmQuizTestPeer&)> answer; // returns where Enter goes
        Qt::Key key;
        bool submits;
    };
    const std::string pick = "Pick\r\n*right\r\nwrong\r\n\r\n";
    // The essay case is the only one where Enter must not answer: it adds a line to the text
    // instead.
    const std::vector<Case> cases = {
        {"after ticking with the mouse", pick,
         [](frmQuizTestPeer& q) {
             clickMark(choiceBox(q, "right"));
             return focused(q);
         },
         Qt::Key_Return, true},
        {"number-pad Enter on a ticked box", pick,
         [](frmQuizTestPeer& q) {
             clickMark(choiceBox(q, "right"));
             return static_cast<QWidget*>(choiceBox(q, "right"));
         },
         Qt::Key_Enter, true},
        {"on a step button", choices(2) + pick,
         [](frmQuizTestPeer& q) {
             clickMark(choiceBox(q, "right"));
             q.cmdOneBack->setFocus();
             return static_cast<QWidget*>(q.cmdOneBack);
         },
         Qt::Key_Return, true},
        {"in the blank", "Capital?\r\n[BL]\r\nParis\r\n\r\n",
         [](frmQuizTestPeer& q) {
             QTest::keyClicks(q.txtBlank, QStringLiteral("Paris"));
             return static_cast<QWidget*>(q.txtBlank);
         },
         Qt::Key_Return, true},
        {"in the essay box a new line", "Two lines\r\n[ES]\r\none\r\ntwo\r\n\r\n",
         [](frmQuizTestPeer& q) {
             QTest::keyClicks(q.txtEssay[0], QStringLiteral("one"));
             return static_cast<QWidget*>(q.txtEssay[0]);
         },
         Qt::Key_Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizWindow w(c.question);
        frmQuizTestPeer& q = w.start();
        // Only the step-button case has two questions, so its first is answered first to give the
        // second a step back.
        if (w.state.QuizLength == 2) {
            // Answer the first: the second question has a step back.
            clickMark(choiceBox(q, "c1"));
            w.submit();
            w.submit();
        }
        const int answeredBefore = w.state.AnsweredCount;
        QWidget* target = c.answer(q);
        // Key_Enter is the keypad's Enter key, so it goes with KeypadModifier.
        QTest::keyClick(target, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(w.state.AnsweredCount, answeredBefore + (c.submits ? 1 : 0));
        if (c.submits) {
            EXPECT_FALSE(q.ShownWrong());
            // A submitted single question is right and last, so the button now offers the summary.
            EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
        } else {
            // The essay gains a newline and is still unanswered.
            EXPECT_EQ(q.txtEssay[0]->toPlainText(), QStringLiteral("one\n"));
        }
    }
}

TEST(QuizWindow, TheCountdownNeverHidesTheTally)
{
    // Each line of the tally, from its first visible character, must lie
    // inside the tally box and clear of the countdown drawn over its corner.
    struct Case {
        const char* name;
        std::string header;
    };
    const Case cases[] = {{"no-feedback", "TIME: 0:25\r\nMVER: <NOFB>\r\n"}, {"feedback", "TIME: 0:25\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizWindow w(c.header + choices(2) + choices(2));
        frmQuizTestPeer& q = w.start();
        clickMark(choiceBox(q, "c1"));
        w.submit();
        // With feedback the first submit stops on the marks and a second moves on; without
        // feedback the first already moves on.
        if (q.cmdSubmit->text() == QStringLiteral("Next Question"))
            w.submit();
        QCoreApplication::processEvents();
        ASSERT_TRUE(q.txtTimr->isVisible());
        const QFontMetrics fm(q.txtTally->font());
        // The tally's content area in its parent's coordinates, the same frame as the countdown's
        // geometry.
        const QRect inside = q.txtTally->contentsRect().translated(q.txtTally->pos());
        const QStringList lines = q.txtTally->text().split(QLatin1Char('\n'));
        // With feedback the tally has two lines, the counts and the score; without, only the
        // label.
        ASSERT_EQ(lines.size(), c.header.find("NOFB") == std::string::npos ? 2 : 1);
        // Where the label draws its text block, by its alignment.
        const QRect block = fm.boundingRect(inside, static_cast<int>(q.txtTally->alignment()), q.txtTally->text());
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // Leading spaces draw nothing, so a line's visible part starts after them.
            int lead = 0;
            while (lead < line.size() && line[lead] == QLatin1Char(' '))
                ++lead;
            // Line i's box is moved right by the width of its leading spaces and down by i line
            // spacings, and is as wide as the rest of the line.
            const QRect drawn(block.left() + fm.horizontalAdvance(line.left(lead)), block.top() + i * fm.lineSpacing(),
                              fm.horizontalAdvance(line.mid(lead)), fm.height());
            EXPECT_TRUE(inside.contains(drawn)) << line.toStdString();
            // The countdown sits over a corner of the tally box, and no drawn text may touch it.
            EXPECT_FALSE(drawn.intersects(q.txtTimr->geometry())) << line.toStdString();
        }
        saveScreenshot(&q.window, std::string("frmQuiz-timed-") + c.name);
    }
}

TEST(QuizWindow, TheCountdownStopsWhenTheLastQuestionIsGraded)
{
    // A three-second countdown, with and without feedback.
    for (const char* header : {"TIME: 0:03\r\n", "TIME: 0:03\r\nMVER: <NOFB>\r\n"}) {
        SCOPED_TRACE(header);
        QuizWindow w(header + choices(2) + choices(2));
        frmQuizTestPeer& q = w.start();
        for (int i = 0; i < 2; ++i) {
            // Each question answered right; with feedback an extra submit moves past the marks.
            clickMark(choiceBox(q, "c1"));
            w.submit();
            if (q.cmdSubmit->text() == QStringLiteral("Next Question"))
                w.submit();
        }
        ASSERT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));
        // Grading the last question has already stopped the timer, before any summary is asked
        // for.
        EXPECT_FALSE(q.Timer1->isActive());
        // A tick already queued changes nothing and says nothing.
        for (int i = 0; i < 5; ++i)
            q.Timer1_Timer();
        EXPECT_TRUE(w.tp.dialogs.messages().empty());
        EXPECT_EQ(w.state.AnsweredCount, 2);
        // Both answers still count right: 2 of 2, 100%.
        EXPECT_EQ(w.state.ScorePercent, "100%");
    }
}

TEST(QuizWindow, ExpiryCountsTheUnansweredEverywhere)
{
    // Four questions without feedback, 25 seconds: two answered right, the
    // third ticked right but not submitted when the time runs out.
    QuizWindow w("TIME: 0:25\r\nMVER: <NOFB>\r\n" + choices(2) + choices(3) + choices(2) + choices(4));
    // A real summary window is used here, so its review and retake buttons can send the test back
    // into the quiz.
    std::unique_ptr<frmSummary> summary;
    frmQuiz* quiz = nullptr;
    auto openSummary = [&] {
        summary = std::make_unique<frmSummary>(w.state, w.tp.platform, w.lang);
        QObject::connect(summary.get(), &frmSummary::returnToQuizWanted,
                         [&](const QRect& place) { quiz->returnFromSummary(place); });
        summary->load(quiz->geometry(), false);
    };
    frmQuizTestPeer& q = w.start();
    quiz = &q.window;
    // Removes every connection to summaryWanted, including the counter from start, then opens the
    // summary instead.
    QObject::disconnect(&q.window, &frmQuiz::summaryWanted, nullptr, nullptr);
    QObject::connect(&q.window, &frmQuiz::summaryWanted, [&] { openSummary(); });
    // Without feedback each submit grades and moves on, so two submits answer questions 1 and 2.
    for (int i = 0; i < 2; ++i) {
        clickMark(choiceBox(q, "c1"));
        w.submit();
    }
    ASSERT_EQ(q.ShownNumber(), 3);
    // c1 ticked on question 3, which is right, but never submitted.
    clickMark(choiceBox(q, "c1"));
    w.tp.dialogs.expectMessage();
    // Twenty-five ticks use up the 25 seconds.
    for (int i = 0; i < 25; ++i)
        q.Timer1_Timer();
    EXPECT_EQ(w.tp.dialogs.messageTexts(), std::vector<std::string>{"Time has expired for this quiz."});
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("View Summary"));

    w.submit();
    ASSERT_NE(summary, nullptr);
    // Two right of four: the ticked but unsubmitted question 3 and the untouched question 4 both
    // count wrong.
    EXPECT_EQ(summary->lblScore->text(), QStringLiteral(" 2 out of 4\n  YOUR SCORE: 50%"));
    EXPECT_TRUE(summary->txtStats->toPlainText().contains(QStringLiteral("Total score for this test:  -  2 / 4   (50%)")))
        << summary->txtStats->toPlainText().toStdString();
    EXPECT_TRUE(summary->cmdReviewIncorrect->isEnabled());
    EXPECT_TRUE(summary->cmdRetakeIncorrect->isEnabled());
    saveScreenshot(summary.get(), "frmSummary-after-expiry");

    // The unanswered questions are reviewed as wrong, with nothing ticked.
    QTest::mouseClick(summary->cmdReviewIncorrect, Qt::LeftButton);
    ASSERT_EQ(q.ShownNumber(), 3);
    EXPECT_TRUE(q.ShownWrong());
    // The tick left on question 3 at expiry is not kept as its answer.
    EXPECT_FALSE(choiceBox(q, "c1")->isChecked());
    QTest::mouseClick(q.cmdOneUp, Qt::LeftButton);
    EXPECT_EQ(q.ShownNumber(), 4);
    EXPECT_TRUE(q.ShownWrong());
    // Submitting from the last reviewed question asks for the summary again, so openSummary
    // replaces summary with a new window before its retake button is clicked.
    w.submit();

    // ... and retaken.
    w.tp.dialogs.expectMessage(MsgAnswer::Ok);
    QTest::mouseClick(summary->cmdRetakeIncorrect, Qt::LeftButton);
    // Only the two wrong questions are retaken, renumbered from 1.
    EXPECT_EQ(w.state.QuizLength, 2);
    EXPECT_EQ(q.ShownNumber(), 1);
    EXPECT_EQ(q.cmdSubmit->text(), QStringLiteral("Submit Answer"));
    // The quiz codes now begin with entries for questions 3 and 4.
    EXPECT_EQ(w.state.QuizCodes.substr(0, 10), "@0003@0004");
}

TEST(QuizWindow, ADragAnswerIsJudgedTheSameAfterAResize)
{
    struct Case {
        const char* name;
        std::vector<int> boxes; // where items 1..3 are dropped; 0 its own row, -1 left at home
        QSize resizeTo;
        bool wrong;
        std::vector<bool> shown; // items left visible by the check
    };
    const QSize smallest(twipsToPixels(12000), twipsToPixels(8490));
    const std::vector<Case> cases = {
        {"all in their rows, made larger", {0, 0, 0}, QSize(1500, 1000), false, {true, true, true}},
        {"all in their rows, made smallest", {0, 0, 0}, smallest, false, {true, true, true}},
        {"one on another's home, larger", {0, 0, 9}, QSize(1500, 1000), true, {true, true, false}},
        {"one left at home, smallest", {0, -1, 0}, smallest, true, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizWindow w("Order\r\n[DD]\r\nfirst\r\nsecond\r\nthird\r\n\r\n" + choices(2));
        frmQuizTestPeer& q = w.start();
        for (int k = 1; k <= 3; ++k) {
            const int box = c.boxes[static_cast<std::size_t>(k - 1)];
            // 0 sends the item to its own row from targetRow, a positive value is a box number
            // used as it is, and -1 leaves the item undragged.
            if (box >= 0)
                dragWithMouse(q, k, box == 0 ? targetRow(w.state, k) : box);
        }
        // For each item index, the slot it was dropped in, taken before the resize.
        const std::array<std::uint8_t, 9> dropped = w.state.DropSlot[1];
        q.window.resize(c.resizeTo);
        QCoreApplication::processEvents();
        // Resizing must move no item to another slot, and after the new layout each item sits
        // exactly on its slot's box.
        EXPECT_EQ(w.state.DropSlot[1], dropped);
        for (std::size_t k = 1; k <= 3; ++k)
            EXPECT_EQ(q.txtDrag[k]->geometry(), q.txtDrop[dropped[k]]->geometry()) << "item " << k;
        w.submit();
        EXPECT_EQ(q.ShownWrong(), c.wrong);
        // The window's verdict must match checkDragDrop on the same choices and slots, so the
        // resize changed nothing that is graded.
        EXPECT_EQ(q.ShownWrong(), checkDragDrop(w.state.QuizChoices[1], dropped).wrong);
        // After grading, the item dropped on another box or left at home is hidden: item 3 in the
        // first wrong case, item 2 in the second.
        for (std::size_t k = 1; k <= 3; ++k)
            EXPECT_EQ(q.txtDrag[k]->isVisible(), c.shown[k - 1]) << "item " << k;
        saveScreenshot(&q.window, std::string("frmQuiz-dragdrop-resized-") + (c.wrong ? "wrong" : "right"));
    }
}

namespace {

// The standard CRC-32 of PNG chunks.
std::uint32_t crc32(const char* data, std::size_t size)
{
    // Bit by bit, with the reflected polynomial, starting from all ones and inverted at the end,
    // as PNG chunk CRCs are computed.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Encodes a solid image of the given size as PNG bytes in memory.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A real PNG whose header claims a picture far beyond the decode limit.
QByteArray hugePng()
{
    // After the 8-byte signature and the chunk's 4-byte length, the IHDR type sits at 12, width at
    // 16, height at 20, and the chunk's CRC at 29.
    QByteArray bytes = pngBytes(1, 1);
    for (int i = 0; i < 4; ++i) {
        // Written most significant byte first, as PNG stores its numbers.
        bytes[16 + i] = static_cast<char>((40000 >> (24 - 8 * i)) & 0xFF); // width
        bytes[20 + i] = static_cast<char>((40000 >> (24 - 8 * i)) & 0xFF); // height
    }
    // Recomputed so the header still checks out and only the claimed size is wrong.
    const std::uint32_t crc = crc32(bytes.constData() + 12, 17); // "IHDR" and its 13 bytes
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

} // namespace

TEST(QuizWindow, PicturesByNameAndWhyOneIsNotShown)
{
    struct Case {
        const char* name;
        std::string tag;       // Windows-1252, as in the script
        QString label2;        // empty: the picture is shown
        QString inLabel1;
    };
    const std::vector<Case> cases = {
        {"a name with an accent", "caf\xE9.png", QString(), QString()},
        {"a truncated picture", "broken.png", QStringLiteral("CANNOT SHOW THIS PICTURE."),
         QStringLiteral("/Anatomy/broken.png\n\n(damaged, or not a picture)")},
        {"not a picture at all", "notes.png", QStringLiteral("CANNOT SHOW THIS PICTURE."),
         QStringLiteral("(damaged, or not a picture)")},
        {"beyond the decode limit", "huge.png", QStringLiteral("CANNOT SHOW THIS PICTURE."),
         QStringLiteral("(too large to show: 40000 x 40000 pixels)")},
        {"outside the picture folder", "../outside.png", QStringLiteral("NOT IN THE PICTURE FOLDER."),
         QStringLiteral("/Anatomy/../outside.png")},
        {"missing", "gone.png", QStringLiteral("FILE NOT FOUND."), QStringLiteral("/Anatomy/gone.png")},
        {"missing, with an accent", "\xE9t\xE9.png", QStringLiteral("FILE NOT FOUND."), QStringLiteral("/Anatomy/\u00E9t\u00E9.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tag stays in Windows-1252 bytes while the files are written under Unicode names, so
        // finding café.png shows the name was converted.
        QuizWindow w("Look<" + c.tag + ">\r\n*yes\r\nno\r\n", "Anatomy.txt");
        const QString folder = QString::fromStdString(w.tp.dir()) + QStringLiteral("/Anatomy/");
        std::filesystem::create_directories(w.tp.dir() + "/Anatomy");
        const QByteArray png = pngBytes(30, 20);
        // Every case writes the same set of files and differs only in which one its question
        // names.
        auto put = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        put(folder + QStringLiteral("caf\u00E9.png"), png);
        // The first half of a good PNG makes a truncated picture.
        put(folder + QStringLiteral("broken.png"), png.left(png.size() / 2));
        put(folder + QStringLiteral("notes.png"), QByteArrayLiteral("Remember the femur."));
        put(folder + QStringLiteral("huge.png"), hugePng());
        // Written beside the Anatomy folder, where "../outside.png" from the tag leads.
        put(QString::fromStdString(w.tp.dir()) + QStringLiteral("/outside.png"), png);
        w.tp.settings.set(keys::AutoPic, true);
        frmQuizTestPeer& q = w.start();
        ASSERT_TRUE(q.picForm()->isVisible());
        EXPECT_EQ(q.txtQuestion->toPlainText(), QStringLiteral("Look"));
        const PictureForm* form = q.picForm();
        // An empty label2 means the picture shows, at its own 30 by 20 size, with its name as the
        // title.
        if (c.label2.isEmpty()) {
            EXPECT_FALSE(form->Label2->isVisible());
            EXPECT_EQ(form->size(), QSize(30, 20));
            EXPECT_EQ(form->windowTitle(), QStringLiteral("caf\u00E9.png"));
        } else {
            EXPECT_TRUE(form->Label2->isVisible());
            EXPECT_FALSE(form->Picture1->isVisible());
            EXPECT_EQ(form->Label2->text(), c.label2);
            // Label1 names the file, or why it can't be shown, such as its claimed size.
            EXPECT_TRUE(form->Label1->text().contains(c.inLabel1)) << form->Label1->text().toStdString();
        }
        saveScreenshot(q.picForm(), std::string("frmPicForm-") + c.name);
    }
}

namespace {

QAction* languageEntry(frmQuiz& w, int index)
{
    // Entries are found by object name, such as mnuLanguages(4).
    return w.findChild<QAction*>(QStringLiteral("mnuLanguages(%1)").arg(index));
}

std::vector<int> tickedLanguages(frmQuiz& w)
{
    std::vector<int> ticked;
    // Six entries are tried, and any that can't be found is skipped.
    for (int i = 0; i < 6; ++i)
        if (languageEntry(w, i) && languageEntry(w, i)->isChecked())
            ticked.push_back(i);
    return ticked;
}

} // namespace

TEST(QuizWindow, StoredLanguageLabelsTheWindowWhenItLoads)
{
    struct Case {
        const char* stored;
        int ticked;
        QString file;
        QString submit;
    };
    // A fresh store gives entry 0 and English labels; "esp" in lower case is not taken as the Esp
    // code; "Nor" ticks entry 5 and relabels the window.
    const Case cases[] = {
        {nullptr, 0, QStringLiteral("&File"), QStringLiteral("Submit Answer")},
        {"esp", 0, QStringLiteral("&File"), QStringLiteral("Submit Answer")}, // letter case counts
        {"Nor", 5, QStringLiteral("Fil"), QStringLiteral("Avgi Svar")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(fresh store)");
        QuizWindow w(choices(2));
        if (c.stored)
            w.tp.settings.set(keys::Language, c.stored);
        frmQuizTestPeer& q = w.start();
        EXPECT_EQ(tickedLanguages(*w.window), std::vector<int>{c.ticked});
        EXPECT_EQ(w.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), c.file);
        EXPECT_EQ(q.cmdSubmit->text(), c.submit);
    }
}

TEST(QuizWindow, LanguagesMenuRelabelsTheWindowAtOnce)
{
    QuizWindow w(choices(2) + choices(2));
    frmQuizTestPeer& q = w.start();
    QAction* tips = w.window->findChild<QAction*>(QStringLiteral("mnuOptionsTips"));
    ASSERT_NE(tips, nullptr);
    auto optionText = [&](const char* name) {
        return w.window->findChild<QAction*>(QString::fromLatin1(name))->text();
    };
    w.submit(); // answered: the button now offers the next question

    struct Case {
        int index;
        const char* code;
        QString file;
        QString saveTest;
        QString languages;
        QString submit;
        QString tallyStart;
        QString outOf;
        QString options;
        QString fonts;
    };
    // Switches to Deu, then Esp, then back to Eng, so each case also shows that the previous
    // language's labels were all replaced.
    const Case cases[] = {
        {4, "Deu", QStringLiteral("Datei"), QStringLiteral("Speichern Test in Bewegung"), QStringLiteral("Sprachen"),
         QString::fromUtf8("N\xC3\xA4" "chste Frage"), QStringLiteral(" F#1."), QStringLiteral(" von "),
         QStringLiteral("Wahlen"), QStringLiteral("Kundenspezifische Schriftkegel")},
        {1, "Esp", QStringLiteral("Fichero"), QStringLiteral("Excepto la Prueba en Marcha"), QStringLiteral("Idiomas"),
         QStringLiteral("Siguiente Pregunta"), QStringLiteral(" P#1."), QStringLiteral(" de "),
         QStringLiteral("Opciones"), QStringLiteral("Fuentes De Encargo")},
        {0, "Eng", QStringLiteral("&File"), QStringLiteral("&Save Test In Progress"), QStringLiteral("&Languages"),
         QStringLiteral("Next Question"), QStringLiteral(" Q#1."), QStringLiteral(" out of "),
         QStringLiteral("&Options"), QStringLiteral("Set &Fonts")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        languageEntry(*w.window, c.index)->trigger();
        // Choosing an entry stores its code and switches the window's shared LanguageTable.
        EXPECT_EQ(w.tp.settings.get(keys::Language), c.code);
        EXPECT_EQ(w.lang.language(), languageFromCode(c.code));
        EXPECT_EQ(tickedLanguages(*w.window), std::vector<int>{c.index});
        EXPECT_EQ(w.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), c.file);
        EXPECT_EQ(w.window->findChild<QAction*>(QStringLiteral("mnuFileSaveTIP"))->text(), c.saveTest);
        EXPECT_EQ(w.window->findChild<QMenu*>(QStringLiteral("mnuLang"))->title(), c.languages);
        EXPECT_EQ(q.cmdSubmit->text(), c.submit);
        // The tally's label letter and counts wording change at once, without answering again.
        EXPECT_TRUE(q.txtTally->text().startsWith(c.tallyStart)) << q.txtTally->text().toStdString();
        EXPECT_TRUE(q.txtTally->text().contains(c.outOf)) << q.txtTally->text().toStdString();
        // The tips entry shows only in English.
        EXPECT_EQ(tips->isVisible(), c.index == 0);
        EXPECT_EQ(w.window->findChild<QMenu*>(QStringLiteral("mnuOptions"))->title(), c.options);
        EXPECT_EQ(optionText("mnuOptionsSetFonts"), c.fonts);
        // These keep their English names in every language.
        EXPECT_EQ(languageEntry(*w.window, 4)->text(), QStringLiteral("&Deutsch"));
        EXPECT_EQ(optionText("mnuOptionsTurnOffExplain"), QStringLiteral("Turn Off &Explanation Pictures after Answer"));
    }
}
