#include "orba/setup/OrbaApp.h"

#include "orba/results/frmSummary.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "shared_ui/frmAbout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

void OrbaApp::DisposeLater::operator()(QWidget* window) const
{
    window->hide();
    window->deleteLater();
}

OrbaApp::OrbaApp(QuizState& state, Platform& platform, const LanguageTable& lang)
    : state_(state), platform_(platform), lang_(lang)
{
}

OrbaApp::~OrbaApp()
{
    ending_ = true;
    summary_.reset();
    quiz_.reset();
    chapters_.reset();
    // No event loop runs after this: the windows go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OrbaApp::start() { openChapters(); }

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
    quiz_.reset(new frmQuiz(state_, platform_, lang_));
    connect(quiz_.get(), &frmQuiz::summaryWanted, this, &OrbaApp::showSummary);
    connect(quiz_.get(), &frmQuiz::openAnotherWanted, this, [this] {
        quiz_.reset();
        // The chapter window runs its open dialog: let the quiz window's
        // menu command finish first.
        QTimer::singleShot(0, this, &OrbaApp::openChapters);
    });
    connect(quiz_.get(), &frmQuiz::programEndWanted, this, &OrbaApp::endProgram);
    quiz_->start();
}

void OrbaApp::showSummary(const QRect& geometry, bool maximized)
{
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
