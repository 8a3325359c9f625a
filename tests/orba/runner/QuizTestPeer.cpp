/*
 * Gives tests a handle on an frmQuiz: pointers to its controls, found by object name, and calls
 * into its private state, timer and drag-drop panel. The constructor looks each control up once; a
 * missing control records a non-fatal failure and leaves its pointer null, so the test goes on and
 * names what it lacks. Numbered controls are filled into arrays by prefix and index. The picture
 * forms are looked for at each call instead, so they are found only while they exist as children
 * of the window.
 */
#include "QuizTestPeer.h"

#include "orba/runner/PictureForm.h"
#include "orba/runner/QuizCountdown.h"
#include "orba/runner/panels/DragDropPanel.h"
#include "orba/state/QuizState.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns the child of type T with the given object name, recording a failure and giving null when
// there is none.
template <class T>
T* named(const QObject& in, const QString& name)
{
    T* found = in.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// Fills slots from through N - 1 with controls named prefix plus index, such as "chk0"; slots
// before from are not touched.
template <class T, std::size_t N>
void fill(std::array<T*, N>& controls, const QObject& in, const char* prefix, std::size_t from)
{
    for (std::size_t i = from; i < N; ++i)
        controls[i] = named<T>(in, QString::fromLatin1(prefix) + QString::number(i));
}

} // namespace

frmQuizTestPeer::frmQuizTestPeer(frmQuiz& w)
    : window(w), txtQuestion(named<QTextEdit>(w, QStringLiteral("txtQuestion"))),
      txtBlankBack(named<QLineEdit>(w, QStringLiteral("txtBlankBack"))),
      txtBlank(named<QLineEdit>(w, QStringLiteral("txtBlank"))), txtFlash(named<QLabel>(w, QStringLiteral("txtFlash"))),
      txtHelpComment(named<QTextEdit>(w, QStringLiteral("txtHelpComment"))),
      cmdSubmit(named<QPushButton>(w, QStringLiteral("cmdSubmit"))),
      cmdHelp(named<QPushButton>(w, QStringLiteral("cmdHelp"))), cmdPic(named<QPushButton>(w, QStringLiteral("cmdPic"))),
      cmdBack(named<QPushButton>(w, QStringLiteral("cmdBack"))),
      cmdOneBack(named<QPushButton>(w, QStringLiteral("cmdOneBack"))),
      cmdOneUp(named<QPushButton>(w, QStringLiteral("cmdOneUp"))), cmdUp(named<QPushButton>(w, QStringLiteral("cmdUp"))),
      txtTally(named<QLabel>(w, QStringLiteral("txtTally"))), txtTimr(named<QLabel>(w, QStringLiteral("txtTimr"))),
      Timer1(named<QTimer>(w, QStringLiteral("Timer1"))), mnuFileOpen(named<QAction>(w, QStringLiteral("mnuFileOpen"))),
      mnuFileExit(named<QAction>(w, QStringLiteral("mnuFileExit"))),
      mnuHelpAbout(named<QAction>(w, QStringLiteral("mnuHelpAbout")))
{
    fill(chk, w, "chk", 0);
    fill(picYes, w, "picYes", 0);
    fill(txtBlankAns, w, "txtBlankAns", 0);
    // The drop and drag arrays start at 1, so slot 0 is never looked up.
    fill(txtDrop, w, "txtDrop", 1);
    fill(txtDrag, w, "txtDrag", 1);
    fill(txtEssay, w, "txtEssay", 0);
    fill(mnuFilePrevious, w, "mnuFilePrevious", 0);
}

// findChild gives null while no picture form has been made.
frmPicForm* frmQuizTestPeer::picForm() const { return window.findChild<frmPicForm*>(); }

frmHelpPicForm* frmQuizTestPeer::helpPicForm() const { return window.findChild<frmHelpPicForm*>(); }

int frmQuizTestPeer::ShownNumber() const { return window.state_.ShownNumber; }

bool frmQuizTestPeer::ShownWrong() const { return window.shownWrong_; }

// Runs one countdown tick at once, so tests need not wait for the timer.
void frmQuizTestPeer::Timer1_Timer() { window.countdown_->tick(); }

// Passes item k and target b straight to the drag-drop panel, without any mouse events.
void frmQuizTestPeer::dragItemOnto(int k, int b) { window.dragDrop_->dragItemOnto(k, b); }
