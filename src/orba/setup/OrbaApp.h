#pragma once

// Owns orba's main windows and passes the quiz from one to the next: the
// chapter window draws it, the quiz window runs it, the summary ends it and
// leads back to a review, a retake or a new quiz.

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <string>

struct Platform;
struct QuizState;
class LanguageTable;
class QWidget;
class frmChapters;
class frmQuiz;
class frmSummary;
class frmTip;
class frmSplazsh;
class AutoSaver;

class OrbaApp final : public QObject {
    Q_OBJECT
public:
    OrbaApp(QuizState& state, Platform& platform, LanguageTable& lang);
    ~OrbaApp() override;

    // Offers the quiz an earlier run left unfinished; otherwise (or when
    // declined) loads the chapter window, which opens PendingPath or asks
    // for a file.
    void start();

    // The program's first step: the splash when "Splash" is on, then the
    // tips window when "Tips" is on and the language is English, then
    // start() once they have gone. Without the splash, the tips rule alone.
    void startUp();

    // The width of the screen in pixels, as the splash checks it; tests
    // put a screen of their own here.
    std::function<int()> screenWidth;

    // Waits until the autosave on disk is the quiz as it now is.
    void flushAutosave();
    // The autosave's path; empty when the platform has no data folder.
    std::string autosavePath() const;

    frmChapters* chapters() const { return chapters_.get(); }
    frmQuiz* quiz() const { return quiz_.get(); }
    frmSummary* summary() const { return summary_.get(); }
    frmTip* tips() const { return tips_.get(); }
    frmSplazsh* splash() const { return splash_.get(); }

Q_SIGNALS:
    // Sent once, when the program is to end.
    void programEnded();

private:
    // A window handed over from inside its own handler goes once control has
    // left them: hidden at once, deleted by the event loop.
    struct DisposeLater {
        void operator()(QWidget* window) const;
    };
    template <class T>
    using WindowPtr = std::unique_ptr<T, DisposeLater>;

    void showTips(const QRect* over);
    void openChapters();
    void startQuiz();
    void makeQuizWindow();
    bool offerAutosave();
    void showSummary(const QRect& geometry, bool maximized);
    void returnToQuiz(const QRect& geometry);
    void newQuiz();
    void endProgram();

    QuizState& state_;
    Platform& platform_;
    LanguageTable& lang_; // the quiz window changes the language
    WindowPtr<frmChapters> chapters_;
    WindowPtr<frmQuiz> quiz_;
    WindowPtr<frmSummary> summary_;
    WindowPtr<frmTip> tips_;
    WindowPtr<frmSplazsh> splash_;
    // Declared after the windows' state it reads; gone before the state is.
    std::unique_ptr<AutoSaver> autosave_;
    bool ending_ = false;
};
