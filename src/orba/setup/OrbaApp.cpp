#include "orba/setup/OrbaApp.h"

#include "orba/print/PrintQuiz.h"
#include "orba/results/frmSummary.h"
#include "orba/runner/frmQuiz.h"
#include "orba/runner/frmSplazsh.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/TipsText.h"
#include "orba/prefs/frmTip.h"
#include "settings/Keys.h"
#include "orba/setup/AutoSave.h"
#include "orba/setup/SavedTest.h"
#include "orba/setup/frmChapters.h"
#include "platform/Platform.h"
#include "platform/qt/SafeFile.h"
#include "orba/state/QuizState.h"
#include "shared_ui/WindowPlace.h"
#include "shared_ui/frmAbout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <filesystem>

void OrbaApp::DisposeLater::operator()(QWidget* window) const
{
    window->hide();
    window->deleteLater();
}

OrbaApp::OrbaApp(QuizState& state, Platform& platform, LanguageTable& lang)
    : screenWidth([] {
          const QScreen* screen = QGuiApplication::primaryScreen();
          return screen ? screen->geometry().width() : 0;
      }),
      state_(state), platform_(platform), lang_(lang)
{
    if (!platform_.userDataFolder.empty())
        autosave_ = std::make_unique<AutoSaver>(platform_.userDataFolder,
                                                [](const std::string& path, const std::string& bytes) {
                                                    // A failed autosave must not stop the quiz: the
                                                    // next answer tries again.
                                                    (void)writeFileSafely(path, bytes);
                                                });
}

OrbaApp::~OrbaApp()
{
    ending_ = true;
    splash_.reset();
    tips_.reset();
    summary_.reset();
    quiz_.reset();
    chapters_.reset();
    // No event loop runs after this: the windows go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The autosave's last request finishes while the state is still there.
    autosave_.reset();
}

std::string OrbaApp::autosavePath() const { return autosave_ ? autosave_->path() : std::string(); }

void OrbaApp::flushAutosave()
{
    if (autosave_)
        autosave_->flush();
}

void OrbaApp::startUp()
{
    if (!platform_.settings.get(keys::Splash)) {
        showTips(nullptr);
        return;
    }
    splash_.reset(new frmSplazsh(platform_));
    connect(splash_.get(), &frmSplazsh::dismissed, this, [this](const QRect& place) {
        splash_.reset();
        showTips(&place);
    });
    connect(splash_.get(), &frmSplazsh::programEndWanted, this, [this] {
        splash_.reset();
        endProgram();
    });
    splash_->load(screenWidth ? screenWidth() : 0);
}

void OrbaApp::showTips(const QRect* over)
{
    if (!tips::shownAtStart(platform_.settings.get(keys::Tips), platform_.settings.get(keys::Language))) {
        start();
        return;
    }
    tips_.reset(new frmTip(platform_));
    connect(tips_.get(), &frmTip::chaptersWanted, this, [this] {
        tips_.reset();
        start();
    });
    tips_->show();
    if (over) {
        // Centred over the splash, frame and all: the frame is known once
        // the window is shown.
        QRect place = tips_->frameGeometry();
        place.moveCenter(over->center());
        windowplace::moveTo(*tips_, place.topLeft());
    }
}

void OrbaApp::start()
{
    if (!offerAutosave())
        openChapters();
}

bool OrbaApp::offerAutosave()
{
    if (!autosave_)
        return false;
    const std::string path = autosave_->path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    // Only a quiz that can be resumed is offered; anything else is dropped.
    const quizfile::Result<std::string> bytes = readFileBytes(path);
    QuizState scratch;
    if (!bytes || !savedtest::read(bytes.value(), scratch)) {
        autosave_->remove();
        return false;
    }
    const MsgAnswer answer =
        platform_.dialogs.message(lang_.text("Resume the quiz you were taking?"), MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes) {
        autosave_->remove();
        return false;
    }
    makeQuizWindow();
    quiz_->resumeAutosave(path);
    return true;
}

void OrbaApp::openChapters()
{
    chapters_.reset(new frmChapters(state_, platform_, lang_));
    connect(chapters_.get(), &frmChapters::quizReady, this, &OrbaApp::startQuiz);
    connect(chapters_.get(), &frmChapters::programEndWanted, this, &OrbaApp::endProgram);
    chapters_->start();
}

void OrbaApp::startQuiz()
{
    chapters_.reset();
    makeQuizWindow();
    quiz_->start();
}

void OrbaApp::makeQuizWindow()
{
    // However the quiz begins (drawn, a saved test, the resumed autosave),
    // the intro tune is over.
    platform_.music.stop();
    quiz_.reset(new frmQuiz(state_, platform_, lang_));
    connect(quiz_.get(), &frmQuiz::summaryWanted, this, &OrbaApp::showSummary);
    connect(quiz_.get(), &frmQuiz::progressed, this, [this] {
        if (autosave_ && quiz_)
            autosave_->save(state_, quiz_->submitButton());
    });
    connect(quiz_.get(), &frmQuiz::openAnotherWanted, this, [this] {
        // The quiz is left for another: its autosave goes with it.
        if (autosave_)
            autosave_->remove();
        quiz_.reset();
        // The chapter window runs its open dialog: let the quiz window's
        // menu command finish first.
        QTimer::singleShot(0, this, &OrbaApp::openChapters);
    });
    connect(quiz_.get(), &frmQuiz::programEndWanted, this, &OrbaApp::endProgram);
    connect(quiz_.get(), &frmQuiz::printRequested, this,
            [this](const print::PrintOptions& options) { print::printQuiz(state_, options, platform_); });
    connect(quiz_.get(), &frmQuiz::previewRequested, this,
            [this](const print::PrintOptions& options) { print::previewQuiz(state_, options, platform_); });
}

void OrbaApp::showSummary(const QRect& geometry, bool maximized)
{
    // The quiz is finished: nothing is left to resume.
    if (autosave_)
        autosave_->remove();
    summary_.reset(new frmSummary(state_, platform_, lang_));
    connect(summary_.get(), &frmSummary::returnToQuizWanted, this, &OrbaApp::returnToQuiz);
    connect(summary_.get(), &frmSummary::newQuizWanted, this, &OrbaApp::newQuiz);
    connect(summary_.get(), &frmSummary::programEndWanted, this, &OrbaApp::endProgram);
    frmSummary* summary = summary_.get();
    connect(summary, &frmSummary::aboutWanted, summary, [this, summary] {
        // A child of the summary that closes itself when it stops being
        // active, and is gone once closed.
        auto* about = new frmAbout(platform_, summary);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->showAbout();
    });
    summary_->load(geometry, maximized);
}

void OrbaApp::returnToQuiz(const QRect& geometry)
{
    summary_.reset();
    if (quiz_)
        quiz_->returnFromSummary(geometry);
}

void OrbaApp::newQuiz()
{
    quiz_.reset();
    summary_.reset();
    QTimer::singleShot(0, this, &OrbaApp::openChapters);
}

void OrbaApp::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    for (QWidget* w : {static_cast<QWidget*>(summary_.get()), static_cast<QWidget*>(quiz_.get()),
                       static_cast<QWidget*>(chapters_.get())})
        if (w)
            w->hide();
    Q_EMIT programEnded();
}
