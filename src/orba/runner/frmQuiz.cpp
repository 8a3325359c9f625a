/*
 * Runs one quiz from the shared QuizState, where ReachedNumber is the furthest question reached
 * and ShownNumber the one on screen, both counted from 1. start and resumeAutosave go through
 * startWindow, which either shows the first question or loads a saved test. The submit button
 * cycles through tag_: Pending grades via the panel of the question's layout, Answered moves on,
 * and Ended asks for the summary. Stepping keeps unsubmitted answers and redraws the question
 * through RedisplayQuestion. Keys from the window and from filtered children all go through
 * handleKey.
 */
#include "orba/runner/frmQuiz.h"

#include "orba/loader/FileInfoText.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/runner/QuizCountdown.h"
#include "orba/runner/QuizHelp.h"
#include "orba/runner/QuizKeys.h"
#include "orba/runner/logic/QuizLayout.h"
#include "orba/runner/logic/SoundResponses.h"
#include "orba/runner/logic/Tally.h"
#include "orba/runner/panels/BlankPanel.h"
#include "orba/runner/panels/ChoicesPanel.h"
#include "orba/runner/panels/DragDropPanel.h"
#include "orba/runner/panels/EssayPanel.h"
#include "orba/runner/panels/FlashCardPanel.h"
#include "orba/setup/FileCommands.h"
#include "orba/setup/PreviousFilesMenu.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/qt/SafeFile.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"
#include "shared_ui/WindowPlace.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>

using quizfile::fromQString;
using quizfile::toQString;

namespace {

// The opening size in twips; the constructor takes the larger of this and the minimum size on each
// axis.
constexpr int kDesignWidth = 11880;
constexpr int kDesignHeight = 7680;

} // namespace

frmQuiz::frmQuiz(QuizState& state, Platform& platform, LanguageTable& lang, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), lang_(lang)
{
    setObjectName(QStringLiteral("frmQuiz"));
    body_ = new QWidget(this);
    setCentralWidget(body_);
    buildMenus();
    buildControls(QuizParts{state_, platform_, lang_, *body_, *this, *this});
    // Runs after the menus and controls are built, since it relabels them.
    applyLanguage();

    const QSize minimum(twipsToPixels(kQuizMinWidth), twipsToPixels(kQuizMinHeight));
    setMinimumSize(minimum);
    resize(std::max(minimum.width(), twipsToPixels(kDesignWidth)), std::max(minimum.height(), twipsToPixels(kDesignHeight)));
}

void frmQuiz::start()
{
    // Only LoadSavedQuiz mode hands QuizPath on as a saved test. Any other mode starts fresh with
    // an empty path.
    const bool saved = state_.WindowMode == modes::Window::LoadSavedQuiz;
    startWindow(saved ? state_.QuizPath : std::string(), true);
}

void frmQuiz::resumeAutosave(const std::string& path)
{
    // LoadingSavedQuiz makes resizeEvent skip layout while the test loads; startWindow clears it
    // again after the load.
    state_.WindowMode = modes::Window::LoadSavedQuiz;
    state_.LoadingSavedQuiz = true;
    startWindow(path, false);
}

void frmQuiz::startWindow(const std::string& savedPath, bool rememberFile)
{
    restoreWindowPlace();
    applyLanguage();
    setWindowTitle(toQString(programCaption() + (state_.QuizName.empty() ? "" : " - " + state_.QuizName + ".")));
    state_.resetTallies();
    // The answer arrays are indexed by question number from 1, so they need QuizLength + 1
    // entries. With QuizLength 20 and 20 entries, they are rebuilt to max(20, BankCount).
    if (static_cast<int>(state_.TypedAnswer.size()) <= state_.QuizLength)
        state_.createAnswerArrays(std::max(state_.QuizLength, state_.BankCount));
    // Only a fresh quiz starts the countdown here; restoreSavedTest restarts it for a saved test.
    if (savedPath.empty())
        countdown_->start();
    enableQuizCommands();
    applyFonts();
    state_.PendingPath.clear();
    if (rememberFile && !state_.QuizPath.empty()) {
        rememberPreviousFile(platform_, state_.QuizPath);
        previousFiles_->refresh();
    }
    // The right and wrong sound tops are read once here; playResponse hands them to responseFile
    // for each answer.
    const std::string sounds = platform_.dataFile("~Sounds");
    rightSoundTop_ = soundTop(sounds, 'C');
    wrongSoundTop_ = soundTop(sounds, 'W');
    // Asks only when the question box is not already in Courier New.
    if (state_.MonoFont && txtQuestion->font().family() != QStringLiteral("Courier New")) {
        const std::string ask = lang_.text("This quiz recommends a Monotype font for the Question Window.\r\n\r\n"
                                           "Press OK to go with the suggested Monotype font\r\n"
                                           "or Cancel to stick with the User Defined Fonts.");
        if (platform_.dialogs.message(ask, MsgIcon::Question, MsgButtons::OkCancel) == MsgAnswer::Ok)
            txtQuestion->setFont(namedFont("Courier New", 14, true));
    }
    if (savedPath.empty()) {
        ShowNextQuestion();
    } else {
        const quizfile::Status loaded = loadSavedTest(savedPath);
        state_.LoadingSavedQuiz = false;
        // A failed load returns before the window is shown or skinned, and goes on in the open
        // dialog.
        if (!loaded.ok()) {
            // Nothing is in progress to go on with: back to the open dialog.
            platform_.dialogs.message(lang_.text(loaded.error()), MsgIcon::Warning);
            openAnother();
            return;
        }
    }
    ApplySavedSkin();
    restoreOptionTicks();
    if (!isVisible())
        show();
    // The restore may have shown the window while layout was suspended.
    if (!savedPath.empty())
        layoutQuestion();
    noteProgress();
}

savedtest::SubmitButton frmQuiz::submitButton() const
{
    // The tag is kept as a number; restoreSavedTest reads 1 back as Answered, 2 as Ended, and
    // anything else as Pending.
    return savedtest::SubmitButton{fromQString(cmdSubmit->text()), static_cast<int>(tag_)};
}

void frmQuiz::noteProgress()
{
    // After the summary, progress is not reported until a retake clears summaryReached_.
    if (!summaryReached_)
        Q_EMIT progressed();
}

// --- Layout ----------------------------------------------------------------------------------

void frmQuiz::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimized window, or one still loading a saved test, is not laid out; startWindow lays it
    // out after the load.
    if (isMinimized() || state_.LoadingSavedQuiz)
        return;
    layoutQuestion();
}

void frmQuiz::layoutQuestion()
{
    const QuizMeasures m = measuresOf(*body_);
    const bool flashCard = shownLayout() == QuestionLayout::FlashCard;
    // The question box may shrink to make room for the help comment; help_ decides from the
    // flash-card case.
    placeTwips(txtQuestion, help_->layOut(m, flashCard, questionBoxRect(m)));
    const ButtonRowLayout row = buttonRowLayout(m);
    placeTwips(cmdSubmit, row.cmdSubmit);
    help_->placeButtons(row.cmdHelp, row.cmdPic);
    placeTwips(cmdBack, row.cmdBack);
    placeTwips(cmdOneBack, row.cmdOneBack);
    placeTwips(cmdOneUp, row.cmdOneUp);
    placeTwips(cmdUp, row.cmdUp);
    placeTwips(txtTally, row.txtTally);
    countdown_->place(twipsToRect(row.txtTimr.left, row.txtTimr.top, row.txtTimr.width, row.txtTimr.height));
    // Before the first question (ShownNumber 0), no panel is laid out.
    if (state_.ShownNumber >= 1)
        panelOf(shownLayout()).layOut(m);
}

// --- Showing a question ----------------------------------------------------------------------

QuestionLayout frmQuiz::shownLayout() const
{
    const int q = state_.ShownNumber;
    // Out-of-range numbers, such as 0 before the first question, fall back to the choices layout.
    if (q < 1 || q >= static_cast<int>(state_.QuizKind.size()))
        return QuestionLayout::Choices;
    return layoutOfKind(state_.QuizKind[static_cast<std::size_t>(q)]);
}

QuestionPanel& frmQuiz::panelOf(QuestionLayout layout) const
{
    switch (layout) {
    case QuestionLayout::Blank: return *blank_;
    case QuestionLayout::DragDrop: return *dragDrop_;
    case QuestionLayout::Essay: return *essay_;
    case QuestionLayout::FlashCard: return *flashCard_;
    case QuestionLayout::Choices: break;
    }
    // Choices is also the fallback for any layout value the switch does not name.
    return *choices_;
}

bool frmQuiz::choicesOnScreen() const { return choices_->onScreen(); }

bool frmQuiz::IsAnswerable() const
{
    // With question 5 reached and question 3 shown while paging back, nothing can be answered; an
    // answered question (tag not Pending) also cannot.
    return tag_ == SubmitTag::Pending && state_.ShownNumber == state_.ReachedNumber;
}

void frmQuiz::ClearQuestionArea()
{
    // The help goes first, then every panel, and the layout is redone so the question box regains
    // its full size.
    help_->clear();
    for (QuestionPanel* panel : std::initializer_list<QuestionPanel*>{blank_, flashCard_, choices_, essay_, dragDrop_})
        panel->clear();
    layoutQuestion();
}

void frmQuiz::showQuestionText()
{
    help_->findQuestionPicture();
    const std::string& question = state_.QuizQuestion[static_cast<std::size_t>(state_.ShownNumber)];
    txtQuestion->setPlainText(toQString(shownQuestionText(question)));
    QTextCursor all(txtQuestion->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    // The alignment is merged into every block of the new text, since setPlainText drops the
    // earlier formatting.
    format.setAlignment(questionAlignment_);
    all.mergeBlockFormat(format);
    // handleKey uses this to tell typed-answer questions from others.
    typingKind_ = isTypingKind(state_.QuizKind[static_cast<std::size_t>(state_.ShownNumber)]);
}

void frmQuiz::ShowNextQuestion()
{
    ClearQuestionArea();
    int next = state_.ReachedNumber + 1;
    // In review, the next number comes from IncorrectList at the advanced ReviewPosition. Once the
    // position passes IncorrectCount, next stays ReachedNumber + 1.
    if (state_.ReviewingIncorrect) {
        state_.ReviewPosition += 1;
        if (state_.ReviewPosition >= 1 && state_.ReviewPosition <= state_.IncorrectCount)
            next = state_.IncorrectList[static_cast<std::size_t>(state_.ReviewPosition)];
    }
    // Past the end, the area stays cleared and nothing is shown.
    if (next < 1 || next > state_.QuizLength)
        return;
    state_.ReachedNumber = next;
    state_.ShownNumber = next;
    showQuestionText();
    panelOf(shownLayout()).show();
    shownWrong_ = false;
    setSubmit(SubmitTag::Pending);
    applyStepButtons();
    UpdateTally();
    // Only the choices layout moves focus to Submit; the other layouts keep it for their input.
    if (shownLayout() == QuestionLayout::Choices && cmdSubmit->isEnabled())
        cmdSubmit->setFocus();
}

void frmQuiz::UpdateTally()
{
    const bool flashCard = shownLayout() == QuestionLayout::FlashCard;
    const TallyLook look = tallyLook(state_, lang_, IsAnswerable(), flashCard, shownWrong_);
    // The label uses plain newlines, so the tally text's CR LF pairs are replaced.
    txtTally->setText(toQString(look.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setColours(txtTally, look.backBgr, colorFromBgr(look.foreBgr));
}

// --- Answering ---------------------------------------------------------------------------------

void frmQuiz::setSubmit(SubmitTag tag)
{
    tag_ = tag;
    // The captions are English keys that lang_ translates.
    const char* caption = tag == SubmitTag::Pending ? "Submit Answer" : tag == SubmitTag::Answered ? "Next Question" : "View Summary";
    cmdSubmit->setText(toQString(lang_.text(caption)));
}

void frmQuiz::submitClicked()
{
    switch (tag_) {
    case SubmitTag::Pending: SubmitAnswer(); break;
    case SubmitTag::Answered: ShowNextQuestion(); break;
    // The summary sets summaryReached_, so no progress note follows.
    case SubmitTag::Ended: ShowSummary(); return;
    }
    noteProgress();
}

void frmQuiz::SubmitAnswer()
{
    const auto r = static_cast<std::size_t>(state_.ReachedNumber);
    // Only the reached question, shown live, can be graded.
    if (state_.ReachedNumber < 1 || state_.ShownNumber != state_.ReachedNumber)
        return;
    const QuestionLayout layout = layoutOfKind(state_.QuizKind[r]);
    QuestionPanel& panel = panelOf(layout);
    // The panel stores the answer in the state at index r before grading reads it.
    panel.keepAnswer(r);
    // From here the answer is graded and fixed: the panel draws it so.
    tag_ = SubmitTag::Answered;
    shownWrong_ = panel.showChecked();
    // recordAnswer counts the grade and says whether questions remain (Answered) or the quiz is
    // over.
    const SubmitTag next = recordAnswer(state_, shownWrong_, platform_.rng, recyclesNow());
    // Flash cards are graded silently.
    if (layout != QuestionLayout::FlashCard)
        playResponse(shownWrong_ ? 'W' : 'C');
    help_->showHelpButton();
    if (next == SubmitTag::Answered) {
        tag_ = SubmitTag::Answered;
        // With no feedback, the next question follows at once, and the submit caption is never
        // changed to Next Question.
        if (state_.FeedbackMode == modes::Feedback::NoFeedback) {
            ShowNextQuestion();
            return;
        }
        setSubmit(SubmitTag::Answered);
    } else {
        setSubmit(SubmitTag::Ended);
        // Nothing is left to answer, so no expiry can follow.
        countdown_->stop();
    }
    applyStepButtons();
    UpdateTally();
    // Submit may be disabled by applyStepButtons, so focus moves only when it can take it.
    if (cmdSubmit->isEnabled())
        cmdSubmit->setFocus();
}

void frmQuiz::ShowSummary()
{
    summaryReached_ = true;
    countdown_->stop();
    help_->closePictures();
    // A maximized window stays shown and keeps its WindowMode. Otherwise its place is saved and it
    // hides. Either way, the signal carries the geometry read before hiding.
    const bool maximized = isMaximized();
    platform_.settings.set(keys::PposWS, windowplace::stateOf(*this));
    const QRect place = geometry();
    if (!maximized) {
        saveWindowPlace();
        state_.WindowMode = modes::Window::Quiz;
        hide();
    }
    Q_EMIT summaryWanted(place, maximized);
}

void frmQuiz::playResponse(char kind)
{
    // The sound setting turned off means no sound and no reseeding.
    if (!platform_.settings.get(keys::SoundResponses))
        return;
    platform_.reseed();
    const std::string file = responseFile(platform_.dataFile("~Sounds"), kind,
                                          kind == 'C' ? rightSoundTop_ : wrongSoundTop_, platform_.rng);
    // An empty name from responseFile plays nothing.
    if (!file.empty())
        platform_.sound.play(file);
}

// --- Stepping and review ----------------------------------------------------------------------

void frmQuiz::applyStepButtons()
{
    const StepButtons b = stepButtons(state_);
    // Both back buttons share one flag, and so do both forward buttons.
    cmdBack->setEnabled(b.back);
    cmdOneBack->setEnabled(b.back);
    cmdOneUp->setEnabled(b.up);
    cmdUp->setEnabled(b.up);
    cmdSubmit->setEnabled(b.submit);
}

void frmQuiz::KeepPartialAnswer()
{
    const auto r = static_cast<std::size_t>(state_.ReachedNumber);
    // A graded answer is fixed; what the controls show of it is not kept.
    if (state_.ReachedNumber < 1 || tag_ != SubmitTag::Pending)
        return;
    const QuestionLayout layout = layoutOfKind(state_.QuizKind[r]);
    // A flash card keeps the choice boxes' ticks, as every kind but the typed
    // ones and drag and drop does.
    panelOf(layout == QuestionLayout::FlashCard ? QuestionLayout::Choices : layout).keepAnswer(r);
}

void frmQuiz::stepTo(Step where)
{
    // Only stepping back from the reached question keeps its unsubmitted answer, before step moves
    // ShownNumber.
    if ((where == Step::First || where == Step::Previous) && state_.ShownNumber == state_.ReachedNumber)
        KeepPartialAnswer();
    step(state_, where);
    RedisplayQuestion();
    noteProgress();
}

void frmQuiz::RedisplayQuestion()
{
    applyStepButtons();
    ClearQuestionArea();
    // Outside 1..QuizLength the area is left cleared, with the step buttons already updated.
    if (state_.ShownNumber < 1 || state_.ShownNumber > state_.QuizLength)
        return;
    showQuestionText();
    const bool answerable = IsAnswerable();
    const QuestionLayout layout = shownLayout();
    QuestionPanel& panel = panelOf(layout);
    if (answerable) {
        panel.show();
        if (layout == QuestionLayout::FlashCard)
            shownWrong_ = false;
        if (layout == QuestionLayout::Choices) {
            if (!isVisible())
                show();
            if (cmdSubmit->isEnabled())
                cmdSubmit->setFocus();
        }
    } else {
        // showGraded draws the stored answer and returns whether it was wrong; a flash card then
        // shows its back.
        shownWrong_ = panel.showGraded();
        if (layout == QuestionLayout::FlashCard)
            help_->showFlashCardBack();
    }
    // The tally shows the grade that was counted: a question left unanswered
    // when the time ran out is wrong even where an empty answer would pass.
    if (!answerable && countedWrong(state_, state_.ShownNumber))
        shownWrong_ = true;
    // Flash cards get their help from showFlashCardBack, so only the other layouts ask for the
    // help button.
    if (!answerable && layout != QuestionLayout::FlashCard)
        help_->showHelpButton();
    UpdateTally();
}

void frmQuiz::TakeWindowMode()
{
    const ModeTaken taken = takeWindowMode(state_);
    // Review redraws the shown question. Retake starts over like a new window load. Any other
    // result leaves the window as it is.
    if (taken == ModeTaken::Review) {
        RedisplayQuestion();
    } else if (taken == ModeTaken::Retake) {
        summaryReached_ = false;
        countdown_->start();
        enableQuizCommands();
        ShowNextQuestion();
        noteProgress();
    }
}

void frmQuiz::returnFromSummary(const QRect& summaryGeometry)
{
    if (!isMaximized() && !isMinimized())
        setGeometry(summaryGeometry);
    show();
    activateWindow();
    TakeWindowMode();
}

void frmQuiz::pictureClosed()
{
    // Restores Submit only if it was enabled before the picture opened.
    if (submitWasEnabled_)
        cmdSubmit->setEnabled(true);
    // The blank panel takes focus back first if it held it; otherwise Submit gets focus when it
    // can.
    if (!blank_->takeFocusBack() && cmdSubmit->isEnabled() && isVisible())
        cmdSubmit->setFocus();
}

void frmQuiz::timeExpired()
{
    platform_.dialogs.message(lang_.text("Time has expired for this quiz."));
    choices_->lock();
    for (QPushButton* b : {cmdBack, cmdOneBack, cmdOneUp, cmdUp})
        b->setEnabled(false);
    // expireQuiz is told whether the shown question was already graded, so the expiry does not
    // count it twice.
    expireQuiz(state_, tag_ != SubmitTag::Pending);
    setSubmit(SubmitTag::Ended);
    blank_->lock();
    essay_->lock();
    // Submit is enabled so that View Summary stays reachable after the step buttons lock.
    cmdSubmit->setEnabled(true);
    noteProgress();
}

// --- Files -----------------------------------------------------------------------------------------

quizfile::Status frmQuiz::loadSavedTest(const std::string& path)
{
    std::error_code ec;
    // A missing or empty path fails before anything is read, and an unreadable file fails as
    // corrupt.
    if (path.empty() || !std::filesystem::exists(path, ec))
        return quizfile::Status::failure("There is no such quiz to open.");
    const quizfile::Result<std::string> bytes = readFileBytes(path);
    if (!bytes)
        return quizfile::Status::failure(std::string(savedtest::kCorruptMessage));
    const modes::Window before = state_.WindowMode;
    // The state reads as a saved quiz while the test loads. On failure the earlier mode comes
    // back; on success it stays SavedQuiz.
    state_.WindowMode = modes::Window::SavedQuiz;
    const quizfile::Result<savedtest::SubmitButton> submit = savedtest::read(bytes.value(), state_);
    if (!submit) {
        state_.WindowMode = before;
        return quizfile::Status::failure(submit.error());
    }
    restoreSavedTest(submit.value());
    return quizfile::success();
}

void frmQuiz::restoreSavedTest(const savedtest::SubmitButton& submit)
{
    help_->closePictures();
    setWindowTitle(toQString(programCaption() + (state_.QuizName.empty() ? "" : " - " + state_.QuizName + ".")));
    enableQuizCommands();
    countdown_->stop();
    // Stopping before starting restarts the countdown for the loaded test.
    countdown_->start();
    summaryReached_ = false;
    shownWrong_ = false;
    // The caption is restored as saved, not rebuilt from the tag through setSubmit.
    tag_ = submit.tag == 1 ? SubmitTag::Answered : submit.tag == 2 ? SubmitTag::Ended : SubmitTag::Pending;
    cmdSubmit->setText(toQString(submit.caption));
    RedisplayQuestion();
    // An ended quiz has no time left to count.
    if (tag_ == SubmitTag::Ended)
        countdown_->stop();
}

void frmQuiz::saveTestInProgress()
{
    // What the user ticked or typed but has not submitted is part of the test.
    if (state_.ShownNumber == state_.ReachedNumber)
        KeepPartialAnswer();
    const std::string filter = lang_.text("Saved ORBA Quizzes") + " (*.qzp)|*.qzp";
    const std::string path = platform_.dialogs.saveFile(lang_.text("&Save Test In Progress"), filter);
    // An empty path means the dialog was cancelled.
    if (path.empty())
        return;
    const quizfile::Status written = writeFileSafely(path, savedtest::write(state_, submitButton()));
    if (!written)
        platform_.dialogs.message(written.error(), MsgIcon::Critical);
}

void frmQuiz::loadTestInProgress()
{
    const std::string filter = lang_.text("Saved ORBA Quizzes") + " (*.qzp)|*.qzp";
    const std::string path = platform_.dialogs.openFile(lang_.text("&Load Test in Progress"), filter);
    const quizfile::Status loaded = loadSavedTest(path);
    if (!loaded) {
        // The quiz in progress goes on as it was.
        platform_.dialogs.message(lang_.text(loaded.error()), MsgIcon::Warning);
        return;
    }
    // QuizPath changes only after a successful load, so a failed load leaves the quiz in progress
    // as it was.
    state_.QuizPath = path;
    noteProgress();
}

// --- Keyboard ------------------------------------------------------------------------------------

bool frmQuiz::handleKey(QKeyEvent* key, QObject* target)
{
    // Returns true when the key was used, so callers stop passing it on.
    std::optional<QuizKeyPress> press = quizKeyPress(*key);
    if (!press)
        return false;
    // quizKeyCommand is told whether the key was typed in the essay box, which may change what the
    // key does.
    press->inEssayBox = essay_->isInput(target);
    const QuizKeyCommand command =
        quizKeyCommand(*press, state_, typingKind_, help_->pictureButtonShown(), IsAnswerable());
    switch (command.action) {
    case QuizKeyCommand::Action::None:
        return false;
    case QuizKeyCommand::Action::Submit:
        // A Submit command uses up the key even when the button is disabled.
        if (cmdSubmit->isEnabled()) {
            cmdSubmit->setFocus();
            cmdSubmit->click();
        }
        return true;
    case QuizKeyCommand::Action::OpenPicture:
        help_->openQuestionPicture();
        return true;
    case QuizKeyCommand::Action::StepBack:
        stepTo(Step::Previous);
        return true;
    case QuizKeyCommand::Action::StepForward:
        stepTo(Step::Next);
        return true;
    case QuizKeyCommand::Action::ToggleChoice:
        choices_->toggle(command.choice);
        return true;
    }
    return false;
}

void frmQuiz::keyPressEvent(QKeyEvent* event)
{
    // Keys the quiz does not use go to the main window's normal handling.
    if (!handleKey(event, this))
        QMainWindow::keyPressEvent(event);
}

bool frmQuiz::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses in watched children go through the same handling, so the quiz keys work wherever
    // focus is.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event), watched))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
