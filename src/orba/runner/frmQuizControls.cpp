// The quiz window's controls, menus and fonts, made once when the window is.

#include "orba/runner/frmQuiz.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/UserFonts.h"
#include "orba/prefs/frmUserFont.h"
#include "orba/runner/QuizArt.h"
#include "orba/runner/QuizCountdown.h"
#include "orba/runner/QuizHelp.h"
#include "orba/runner/logic/QuizLayout.h"
#include "orba/runner/panels/BlankPanel.h"
#include "orba/runner/panels/ChoicesPanel.h"
#include "orba/runner/panels/DragDropPanel.h"
#include "orba/runner/panels/EssayPanel.h"
#include "orba/runner/panels/FlashCardPanel.h"
#include "orba/setup/FileCommands.h"
#include "orba/setup/PreviousFilesMenu.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/Server.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"
#include "shared_ui/frmAbout.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QPushButton>
#include <QTextEdit>

using quizfile::toQString;

namespace {

// How often a running clock refreshes the autosave between answers.
constexpr int kAutosaveEverySeconds = 10;

} // namespace

// Builds the shared menus first, then puts the quiz window's own File entries around Open and
// Exit. Each insert goes before an existing action, so the order of the calls decides the order on
// screen. buildPrintMenu looks for the entry after mnuFileSaveTIP, so it must run after the
// saved-test entries exist.
void frmQuiz::buildMenus()
{
    menus_ = buildSharedMenus(*menuBar(), *this, platform_, lang_);
    previousFiles_ = new PreviousFilesMenu(*menus_.mnuFile, menus_.mnuFileExit, platform_);
    // The chosen path goes into state_.PendingPath before leaving, whereas openAnother clears it,
    // so the chapter window can tell a picked file from a plain Open.
    connect(previousFiles_, &PreviousFilesMenu::fileChosen, this, [this](const std::string& path) {
        // The chapter window opens it without asking.
        state_.PendingPath = path;
        leaveForChapterWindow();
    });

    menus_.mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The saved-test commands follow Open, each a group of its own.
    QAction* afterOpen = menus_.mnuFile->actions().value(menus_.mnuFile->actions().indexOf(menus_.mnuFileOpen) + 1);
    mnuFileLoadTIP = new QAction(toQString(lang_.text("&Load Test in Progress")), menus_.mnuFile);
    mnuFileLoadTIP->setObjectName(QStringLiteral("mnuFileLoadTIP"));
    mnuFileSaveTIP = new QAction(toQString(lang_.text("&Save Test In Progress")), menus_.mnuFile);
    mnuFileSaveTIP->setObjectName(QStringLiteral("mnuFileSaveTIP"));
    // Nothing to save until the quiz has started.
    mnuFileSaveTIP->setEnabled(false);
    // All four inserts go before the same afterOpen, so they land in call order: separator, Load,
    // separator, Save, then whatever followed Open.
    menus_.mnuFile->insertSeparator(afterOpen);
    menus_.mnuFile->insertAction(afterOpen, mnuFileLoadTIP);
    menus_.mnuFile->insertSeparator(afterOpen);
    menus_.mnuFile->insertAction(afterOpen, mnuFileSaveTIP);
    connect(mnuFileLoadTIP, &QAction::triggered, this, &frmQuiz::loadTestInProgress);
    connect(mnuFileSaveTIP, &QAction::triggered, this, &frmQuiz::saveTestInProgress);
    // The menu-bar builders after this insert before Help, so Help stays the last menu.
    buildPrintMenu();
    buildOptionsMenu();
    buildLanguageMenu();
    buildDownloadMenu();

    // Last but one, after the previous files.
    mnuSendSystemTray = new QAction(toQString(lang_.text("&Send to System Tray")), menus_.mnuFile);
    mnuSendSystemTray->setObjectName(QStringLiteral("mnuSendSystemTray"));
    mnuSendSystemTray->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Inserted before Exit after the previous-files menu was anchored there, so the order ends
    // with the previous files, Send to System Tray, a separator, then Exit.
    menus_.mnuFile->insertAction(menus_.mnuFileExit, mnuSendSystemTray);
    menus_.mnuFile->insertSeparator(menus_.mnuFileExit);
    connect(mnuSendSystemTray, &QAction::triggered, this, &frmQuiz::sendToSystemTray);

    connect(menus_.mnuFileOpen, &QAction::triggered, this, &frmQuiz::openAnother);
    connect(menus_.mnuFileExit, &QAction::triggered, this, &frmQuiz::exitProgram);
    connect(menus_.mnuHelpAbout, &QAction::triggered, this, [this] {
        // The About window is made on first use and kept as a child of this window for later uses.
        if (!about_)
            about_ = new frmAbout(platform_, this);
        about_->showAbout();
    });
}

void frmQuiz::buildDownloadMenu()
{
    auto* download = new QMenu(menuBar());
    download->setObjectName(QStringLiteral("mnuDownload"));
    download->setTitle(toQString(lang_.text("&Download")));
    menuBar()->insertMenu(menus_.mnuHelp->menuAction(), download);
    // The captions name the site the commands go to, as the user has set it.
    const QString site =
        QString::fromStdString(serverSiteName(serverAddress(platform_.settings))).replace(QStringLiteral("&"), QStringLiteral("&&"));
    // The site is appended after the translated caption; applyLanguage keeps that suffix when it
    // relabels these entries.
    auto command = [&](const char* name, const char* caption) {
        QAction* a = download->addAction(toQString(lang_.text(caption)) + site);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuCheckVersion = command("mnuCheckVersion", "Check for Latest &Version at ");
    connect(mnuCheckVersion, &QAction::triggered, this, &frmQuiz::checkVersion);
    download->addSeparator();
    // The quizzes entry is kept in no member; it is reached later only through its object name.
    connect(command("mnuDownloadQuizzes", "Check User Submitted &Quizzes at "), &QAction::triggered, this,
            &frmQuiz::showUserQuizzes);
}

void frmQuiz::buildControls(const QuizParts& parts)
{
    txtQuestion = new QTextEdit(body_);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setAccessibleName(QStringLiteral("Question"));
    txtQuestion->setReadOnly(true);
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtQuestion->setFocusPolicy(Qt::NoFocus);
    // The question box is read-only and never takes focus; its key and mouse events reach the
    // window through the event filter installed at the end.
    setColours(txtQuestion, colours::White, Qt::black);

    // Created in this order so that focus moves through them as before.
    choices_ = new ChoicesPanel(parts);
    blank_ = new BlankPanel(parts);
    dragDrop_ = new DragDropPanel(parts);
    essay_ = new EssayPanel(parts);
    flashCard_ = new FlashCardPanel(parts);
    help_ = new QuizHelp(parts);
    connect(help_, &QuizHelp::layoutChanged, this, &frmQuiz::layoutQuestion);
    // Submit's enabled state is saved before a picture opens, so pictureClosed can put it back as
    // it was.
    connect(help_, &QuizHelp::pictureOpening, this, [this] { submitWasEnabled_ = cmdSubmit->isEnabled(); });
    connect(help_, &QuizHelp::pictureClosed, this, &frmQuiz::pictureClosed);

    cmdSubmit = new QPushButton(body_);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setFont(namedFont("Arial", 12, true));
    // Enter on the focused button answers, as Space does.
    cmdSubmit->setAutoDefault(true);
    cmdSubmit->installEventFilter(this);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmQuiz::submitClicked);
    help_->addButtons();

    // The icon side is 495 twips less 10 pixels; at 15 twips a pixel that is 33 - 10 = 23 pixels
    // square.
    const int arrowSide = twipsToPixels(495) - 10;
    struct StepButton {
        // A pointer to the member to fill, so one loop can create all four buttons.
        QPushButton** button;
        StepArrow arrow;
        Step step;
        QString name;
        QString tip;
    };
    const StepButton steps[] = {
        {&cmdBack, StepArrow::First, Step::First, QStringLiteral("cmdBack"), QStringLiteral("First question")},
        {&cmdOneBack, StepArrow::Previous, Step::Previous, QStringLiteral("cmdOneBack"), QStringLiteral("Previous question")},
        {&cmdOneUp, StepArrow::Next, Step::Next, QStringLiteral("cmdOneUp"), QStringLiteral("Next question")},
        {&cmdUp, StepArrow::Last, Step::Last, QStringLiteral("cmdUp"), QStringLiteral("Last question reached")}};
    // Each step button starts disabled and sends its clicks to stepTo with its own Step.
    for (const StepButton& s : steps) {
        auto* b = new QPushButton(body_);
        b->setObjectName(s.name);
        b->setIcon(stepArrowIcon(s.arrow, arrowSide));
        b->setIconSize(QSize(arrowSide, arrowSide));
        b->setToolTip(s.tip);
        b->setAccessibleName(s.tip);
        b->setEnabled(false);
        b->installEventFilter(this);
        // The step is copied into the lambda because s refers into a local array that is gone once
        // buildControls returns.
        const Step where = s.step;
        connect(b, &QPushButton::clicked, this, [this, where] { stepTo(where); });
        *s.button = b;
    }

    txtTally = new QLabel(body_);
    txtTally->setObjectName(QStringLiteral("txtTally"));
    // A fixed-pitch font keeps the tally's columns lined up.
    txtTally->setFont(namedFont("Courier New", 12, true));
    txtTally->setFrameShape(QFrame::Panel);
    txtTally->setFrameShadow(QFrame::Sunken);
    // The text starts at the top: the countdown sits in the lower left corner.
    txtTally->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtTally->setMargin(2);

    countdown_ = new QuizCountdown(state_.TimerSeconds, *body_);
    connect(countdown_, &QuizCountdown::expired, this, &frmQuiz::timeExpired);
    // Progress is noted only when the seconds left are a multiple of kAutosaveEverySeconds: 37
    // left does nothing, 30 left saves.
    connect(countdown_, &QuizCountdown::ticked, this, [this](int secondsLeft) {
        // A crash then costs the student at most this many seconds.
        if (secondsLeft % kAutosaveEverySeconds == 0)
            noteProgress();
    });

    txtQuestion->installEventFilter(this);
    body_->installEventFilter(this);
}

// Reads each font and alignment from the settings store and applies it to the question box, help,
// essay and choices panels, so it can be called again after the store changes.
void frmQuiz::applyFonts()
{
    using namespace keys;
    auto read = [this](const FontKeys& keys) {
        QFont f(toQString(platform_.settings.get(keys.name)));
        f.setPointSizeF(platform_.settings.get(keys.size));
        f.setBold(platform_.settings.get(keys.bold));
        f.setItalic(platform_.settings.get(keys.italic));
        return f;
    };
    // The stored number goes through the given reading function: 1 gives right, 2 gives centre,
    // and any other value gives left, for example 0 or 3.
    auto align = [this](const Setting<int>& key, int (*reading)(int)) {
        const int a = reading(platform_.settings.get(key));
        return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    };
    txtQuestion->setFont(read(quizWindow::Question));
    // The question alignment is only stored here; showFontsDialog also applies it to the text
    // already shown.
    questionAlignment_ = align(QuestionAlign, &userfonts::quizQuestionAlignment);
    help_->setFont(read(quizWindow::HelpComment));
    help_->alignText(align(HelpAlign, &userfonts::quizHelpAlignment));
    essay_->setFont(read(quizWindow::Essay));
    essay_->alignText(align(EssayAlign, &userfonts::quizEssayAlignment));
    choices_->setFont(read(quizWindow::chk));
}

void frmQuiz::showFontsDialog()
{
    // The dialog runs modally, so applyFonts reads the store only after the user has finished with
    // it.
    frmUserFont dialog(platform_, this);
    dialog.exec();
    // Whichever way the dialog closed, the quiz window shows what is stored.
    applyFonts();
    // The question on screen takes its alignment at once.
    QTextCursor all(txtQuestion->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(questionAlignment_);
    all.mergeBlockFormat(format);
}
