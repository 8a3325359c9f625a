#pragma once

#include "orba/print/PrintOptions.h"
#include "orba/runner/logic/Checking.h"
#include "orba/runner/logic/QuizProgress.h"
#include "orba/runner/panels/QuestionPanel.h"
#include "orba/setup/SavedTest.h"
#include "orba/setup/SharedMenus.h"

#include <QEventLoopLocker>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

struct Platform;
struct QuizState;
class ChoicesPanel;
class BlankPanel;
class DragDropPanel;
class EssayPanel;
class FlashCardPanel;
class LanguageTable;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QuizCountdown;
class PreviousFilesMenu;
class QuizHelp;
class frmAbout;
class frmPrintHeader;
class frmUpdate;
struct DownloadResult;

// The quiz window: one question at a time, shown by the panel of its layout;
// submitting grades it, the step buttons page back and forth, and the summary
// hands reviews and retakes back to it. Help and pictures, and the countdown,
// are parts of their own.
class frmQuiz final : public QMainWindow, private QuizView {
    Q_OBJECT
public:
    // `lang` is the program's; the Languages menu changes it for every window.
    frmQuiz(QuizState& state, Platform& platform, LanguageTable& lang, QWidget* parent = nullptr);
    ~frmQuiz() override;

    // Window load: tallies reset, place restored, the first question shown;
    // or, when WindowMode is LoadSavedQuiz, the saved test QuizPath names
    // goes on where it was saved.
    void start();
    // Window load that goes on with the autosave at `path`. The autosave is
    // not a file the user chose: it joins no list of previous files.
    void resumeAutosave(const std::string& path);

    // What the submit button shows now, as a saved test keeps it.
    savedtest::SubmitButton submitButton() const;

    // Shows the window where the summary was and takes the mode it handed over.
    void returnFromSummary(const QRect& summaryGeometry);

    // "Set Fonts": the fonts dialog, modal; the stored fonts are applied
    // again however it closes.
    void showFontsDialog();

Q_SIGNALS:
    // The quiz has ended and "View Summary" was pressed: the summary takes
    // the window's place (geometry(), frame excluded).
    void summaryWanted(const QRect& geometry, bool maximized);
    // File Open or a previous file: the chapter window takes over.
    void openAnotherWanted();
    // Exit, or the user closed the window.
    void programEndWanted();
    // An answer was graded, a step taken or a test loaded: the quiz in
    // progress is worth keeping as it now is. Not sent once the summary was
    // reached, until a retake.
    void progressed();
    // "Print It Up!!! " in the print options window: print the quiz in
    // its PrintMode with these options.
    void printRequested(const print::PrintOptions& options);
    void previewRequested(const print::PrintOptions& options);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class frmQuizTestPeer;

    bool IsAnswerable() const override;
    bool choicesOnScreen() const override;

    void buildControls(const QuizParts& parts);
    void buildMenus();
    void buildPrintMenu();
    // The Options menu: its entries, the ticks restored from the store, and
    // whether wrong answers come back in the running quiz.
    void buildOptionsMenu();
    void restoreOptionTicks();
    // The saved skin on this window, and the "Turn Skins &Off" tick to match.
    void ApplySavedSkin();
    void relabelOptionsMenu();
    void introCommand(int entry);
    void changeSkin();
    bool recyclesNow() const;
    void buildLanguageMenu();
    // Reads the stored language and relabels the window in it.
    void applyLanguage();
    void chooseLanguage(int index);
    void openPrintWindow(int index);
    // The quiz has started: answering, saving and printing are open.
    void enableQuizCommands();
    void applyFonts();
    void restoreWindowPlace();
    void saveWindowPlace();
    // "Send to System Tray": hidden behind the tray icon, or minimized where
    // the desktop has no tray; a click on the icon brings the window back.
    void sendToSystemTray();
    void comeBackFromTray();
    // Takes the icon away, and with it the hold on the program.
    void leaveTray();
    void buildDownloadMenu();
    // "Check for Latest &Version": asks the server, then offers the update
    // window or says why not.
    void checkVersion();
    void versionChecked(const DownloadResult& result);
    void showUpdateWindow();
    void showUserQuizzes();
    void layoutQuestion();
    void showQuestionText();
    QuestionPanel& panelOf(QuestionLayout layout) const;
    QuestionLayout shownLayout() const;
    void ShowNextQuestion();
    void ClearQuestionArea();
    void UpdateTally();
    void SubmitAnswer();
    void ShowSummary();
    void KeepPartialAnswer();
    void RedisplayQuestion();
    void TakeWindowMode();
    void setSubmit(SubmitTag tag);
    void submitClicked();
    void applyStepButtons();
    void stepTo(Step where);
    void timeExpired();
    void pictureClosed();
    void playResponse(char kind);
    void openAnother();
    void startWindow(const std::string& savedPath, bool rememberFile);
    quizfile::Status loadSavedTest(const std::string& path);
    void restoreSavedTest(const savedtest::SubmitButton& submit);
    void saveTestInProgress();
    void loadTestInProgress();
    void noteProgress();
    void leaveForChapterWindow();
    void exitProgram();
    bool handleKey(QKeyEvent* key, QObject* target);

    QuizState& state_;
    Platform& platform_;
    LanguageTable& lang_;
    QWidget* body_;
    QTextEdit* txtQuestion = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdOneBack = nullptr;
    QPushButton* cmdOneUp = nullptr;
    QPushButton* cmdUp = nullptr;
    QLabel* txtTally = nullptr;
    SharedMenus menus_;
    QAction* mnuFileLoadTIP = nullptr;
    QAction* mnuFileSaveTIP = nullptr;
    QAction* mnuSendSystemTray = nullptr;
    // Held while the window hides in the tray: closing some other window
    // (a message, a picture) must not end the program as its last window.
    std::unique_ptr<QEventLoopLocker> trayHold_;
    // "Print &Test", "Print Answer &Key", "&Print Both".
    std::array<QAction*, 3> mnuFilePrint{};
    QMenu* mnuLang = nullptr;
    // English, Spanish, Portuguese, French, German, Norwegian.
    std::array<QAction*, 6> mnuLanguages{};
    QPointer<frmPrintHeader> printHeader_;
    QMenu* mnuOptions = nullptr;
    // The ticked entries restored from the store, in options::kTickedEntries order.
    std::array<QAction*, 8> optionTicks_{};
    QAction* mnuChangeSkin = nullptr;
    QAction* mnuTurnSkinsOff = nullptr;
    QAction* mnuOptionsSetFonts = nullptr;
    QAction* mnuOptionsRecycle = nullptr;
    QAction* lineRI = nullptr;
    PreviousFilesMenu* previousFiles_ = nullptr; // owned by the File menu
    // Owned by body_, as the controls they show.
    ChoicesPanel* choices_ = nullptr;
    BlankPanel* blank_ = nullptr;
    DragDropPanel* dragDrop_ = nullptr;
    EssayPanel* essay_ = nullptr;
    FlashCardPanel* flashCard_ = nullptr;
    QuizHelp* help_ = nullptr;
    QuizCountdown* countdown_ = nullptr;
    frmAbout* about_ = nullptr;
    // Owned by the window, as its owner; closing only hides it.
    QPointer<frmUpdate> update_;
    QAction* mnuCheckVersion = nullptr;
    Qt::Alignment questionAlignment_ = Qt::AlignLeft;
    bool submitWasEnabled_ = true;
    bool shownWrong_ = false;
    bool typingKind_ = false;
    bool closingByProgram_ = false;
    bool summaryReached_ = false;
    int rightSoundTop_ = 0;
    int wrongSoundTop_ = 0;
    SubmitTag tag_ = SubmitTag::Pending;
};
