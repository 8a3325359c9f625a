// Where the quiz window opens and how it goes: its place in the store, the
// tray, and the three ways out (the close box, another file, Exit).

#include "orba/runner/frmQuiz.h"

#include "orba/runner/QuizCountdown.h"
#include "orba/runner/QuizHelp.h"
#include "orba/runner/frmUpdate.h"
#include "orba/runner/logic/QuizLayout.h"
#include "orba/runner/logic/VersionCheck.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/Server.h"
#include "platform/ShellCommands.h"
#include "settings/Keys.h"
#include "shared_ui/WindowPlace.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QPointer>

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
    // The update window speaks for this one while it is up: the user answers
    // it first. Exit and the update itself still end the program.
    if (!closingByProgram_ && update_ && update_->isVisible()) {
        event->ignore();
        return;
    }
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

// --- Updates and the quizzes page --------------------------------------------------------------

void frmQuiz::checkVersion()
{
    // One question to the server at a time.
    mnuCheckVersion->setEnabled(false);
    const QPointer<frmQuiz> self(this);
    platform_.downloader.get(serverAddress(platform_.settings) + std::string(versioncheck::kVersionFilePath), {},
                             [self](const DownloadResult& result) {
                                 // The window may have closed while the server took its time.
                                 if (self)
                                     self->versionChecked(result);
                             });
}

void frmQuiz::versionChecked(const DownloadResult& result)
{
    mnuCheckVersion->setEnabled(true);
    const ScopedDialogOwner owner(platform_.dialogs, this);
    if (!result.ok)
        platform_.dialogs.message(std::string(versioncheck::unreachableMessage()));
    else if (versioncheck::offersUpdate(versioncheck::ProgramVersionNumber(), result.body))
        showUpdateWindow();
    else
        platform_.dialogs.message(std::string(versioncheck::kLatestMessage));
}

void frmQuiz::showUpdateWindow()
{
    if (!update_) {
        update_ = new frmUpdate(state_, platform_, this);
        // renovo is running and must find the programs free.
        connect(update_, &frmUpdate::updateStarted, this, &frmQuiz::exitProgram);
    }
    update_->showUpdate();
}

void frmQuiz::showUserQuizzes()
{
    const ScopedDialogOwner owner(platform_.dialogs, this);
    showWebPage(platform_, serverAddress(platform_.settings) + std::string(versioncheck::kUserQuizzesPath));
}
