// Where the quiz window opens and how it goes: its place in the store, the
// tray, and the three ways out (the close box, another file, Exit).

#include "orba/runner/frmQuiz.h"

#include "orba/runner/QuizCountdown.h"
#include "orba/runner/QuizHelp.h"
#include "orba/runner/logic/QuizLayout.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "settings/Keys.h"
#include "shared_ui/WindowPlace.h"

#include <QCloseEvent>
#include <QEventLoopLocker>

namespace {

// The tray icon's hover text.
constexpr const char* kTrayTip = "Just hidin' out here.";

// A place never saved keeps the screen's corner as its default, not centred.
const windowplace::PlaceKeys kPlaceKeys{
    keys::PposWS, {keys::PposL.withDefault(0), keys::PposT.withDefault(0), keys::PposW, keys::PposH}};

} // namespace

frmQuiz::~frmQuiz()
{
    // The icon's click would come back to a window that is gone.
    leaveTray();
}

void frmQuiz::restoreWindowPlace()
{
    windowplace::restore(*this, platform_.settings, kPlaceKeys, kQuizMinWidth, kQuizMinHeight);
}

void frmQuiz::saveWindowPlace() { windowplace::save(*this, platform_.settings, kPlaceKeys); }

// --- Tray ------------------------------------------------------------------------------------

void frmQuiz::sendToSystemTray()
{
    if (!platform_.tray.available()) {
        // No notification area to hide in: out of the way on the task bar instead.
        showMinimized();
        return;
    }
    platform_.tray.show(kTrayTip, [this] { comeBackFromTray(); });
    trayHold_ = std::make_unique<QEventLoopLocker>();
    hide();
}

void frmQuiz::leaveTray()
{
    platform_.tray.hide();
    trayHold_.reset();
}

void frmQuiz::comeBackFromTray()
{
    // A maximized window comes back maximized; only a minimized one is restored.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Let go of the program only once the window is back on screen.
    leaveTray();
}

// --- Closing ---------------------------------------------------------------------------------

void frmQuiz::closeEvent(QCloseEvent* event)
{
    countdown_->stop();
    help_->closePictures();
    leaveTray();
    event->accept();
    if (!closingByProgram_) {
        saveWindowPlace();
        closingByProgram_ = true;
        // The user closed the quiz window: the program ends with it.
        Q_EMIT programEndWanted();
    }
}

void frmQuiz::exitProgram()
{
    help_->closePictures();
    closingByProgram_ = true;
    saveWindowPlace();
    close();
    Q_EMIT programEndWanted();
}

void frmQuiz::leaveForChapterWindow()
{
    countdown_->stop();
    state_.ReviewingIncorrect = false;
    state_.WindowMode = modes::Window::Quiz;
    saveWindowPlace();
    help_->closePictures();
    leaveTray();
    closingByProgram_ = true;
    hide();
    Q_EMIT openAnotherWanted();
}

void frmQuiz::openAnother()
{
    state_.PendingPath.clear();
    leaveForChapterWindow();
}
