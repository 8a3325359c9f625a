/*
 * Runs the window where a quiz file is chosen and loaded, and where the user picks chapters and a
 * number of questions before the quiz window opens. start places and shows the window, reseeds the
 * generator and calls loadChosenFile. That method loops until a script loads, no file is chosen,
 * or a saved test is found; only a loaded script goes on to setUpChapterSelection. Ticking boxes
 * recomputes AvailableCount, and quizMe checks the typed number, assembles the quiz and emits
 * quizReady. closingByProgram_ tells the code's own closes apart from a close by the user, which
 * ends the program.
 */
#include "orba/setup/frmChapters.h"

#include "orba/loader/Artwork.h"
#include "orba/loader/FileInfoText.h"
#include "orba/loader/ScriptLoader.h"
#include "orba/loader/frmFileInfo.h"
#include "orba/loader/frmGetTime.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/setup/ChapterLayout.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "quizfile/Lines.h"
#include "settings/Keys.h"
#include "shared_ui/Accessible.h"
#include "shared_ui/Twips.h"
#include "shared_ui/WindowPlace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>

using quizfile::toQString;

namespace {

// The loader's dialogs, as windows over the hidden chapter window.
class WindowPrompts final : public LoaderPrompts {
public:
    WindowPrompts(QWidget* chapters, Platform& platform, const LanguageTable& lang)
        : chapters_(chapters), platform_(platform), lang_(lang) {}

    std::optional<std::string> askTimer() override
    {
        frmGetTime dialog(lang_, chapters_);
        return dialog.ask();
    }

    void showFileInfo(QuizState& state) override
    {
        // The chapter window is hidden while the file information window is up. A refused load
        // shows it again in loadChosenFile.
        chapters_->hide();
        frmFileInfo info(state, platform_, lang_, chapters_);
        // This is only recorded here. loadChosenFile checks it after loadScriptFile returns and
        // ends the program whatever the load's outcome.
        exitRequested = info.run() == frmFileInfo::Outcome::ExitProgram;
    }

    bool exitRequested = false;

private:
    QWidget* chapters_;
    Platform& platform_;
    const LanguageTable& lang_;
};

} // namespace

frmChapters::frmChapters(QuizState& state, Platform& platform, const LanguageTable& lang, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), platform_(platform), lang_(lang)
{
    setObjectName(QStringLiteral("frmChapters"));
    auto tx = [&](const char* english) { return toQString(lang_.text(english)); };
    setWindowTitle(toQString(programCaption()));

    fraFrame = new QGroupBox(this);
    fraFrame->setObjectName(QStringLiteral("fraFrame"));
    QFont frameFont = fraFrame->font();
    frameFont.setBold(true);
    fraFrame->setFont(frameFont);

    optSelectAll = new QRadioButton(tx("SELECT ALL CHAPTERS"), fraFrame);
    optSelectAll->setObjectName(QStringLiteral("optSelectAll"));
    optUnselect = new QRadioButton(tx("UNSELECT ALL"), fraFrame);
    optUnselect->setObjectName(QStringLiteral("optUnselect"));
    // Select All starts checked to match the boxes, which all start ticked. All of these stay
    // hidden until a script has loaded.
    optSelectAll->setChecked(true);
    optSelectAll->hide();
    optUnselect->hide();

    QFont boxFont = font();
    boxFont.setBold(false);
    // Every box in chkChap is created whatever the chapter count. setUpChapterSelection shows only
    // the first ChapterCount of them.
    for (std::size_t i = 0; i < chkChap.size(); ++i) {
        auto* box = new QCheckBox(fraFrame);
        box->setObjectName(QStringLiteral("chkChap%1").arg(i));
        box->setFont(boxFont);
        box->setChecked(true);
        box->hide();
        connect(box, &QCheckBox::clicked, this, &frmChapters::chapterClicked);
        chkChap[i] = box;
    }
    optSelectAll->setFont(boxFont);
    optUnselect->setFont(boxFont);

    picOrba = new QLabel(fraFrame);
    picOrba->setObjectName(QStringLiteral("picOrba"));
    picOrba->setAlignment(Qt::AlignCenter);
    picOrba->hide();

    lblAvailable = new QLabel(this);
    lblAvailable->setObjectName(QStringLiteral("lblAvailable"));
    lblAskHowMany = new QLabel(tx("How Many Shall We Do?"), this);
    lblAskHowMany->setObjectName(QStringLiteral("lblAskHowMany"));
    QFont askFont = lblAskHowMany->font();
    askFont.setBold(true);
    lblAskHowMany->setFont(askFont);
    txtInput = new QLineEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    accessible::nameAfter(txtInput, lblAskHowMany);
    // At most four characters, so the typed quiz length cannot exceed 9999.
    txtInput->setMaxLength(4);
    txtInput->setAlignment(Qt::AlignCenter);
    txtInput->installEventFilter(this);
    cmdQuizMe = new QPushButton(tx("Quiz Me!") + QStringLiteral(" "), this);
    cmdQuizMe->setObjectName(QStringLiteral("cmdQuizMe"));
    // Enter pressed in the number field triggers Quiz Me.
    cmdQuizMe->setDefault(true);
    cmdQuizMe->setAutoDefault(false);
    QFont quizFont = cmdQuizMe->font();
    quizFont.setBold(true);
    cmdQuizMe->setFont(quizFont);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAvailable, lblAskHowMany, txtInput, cmdQuizMe})
        w->hide();

    connect(optSelectAll, &QRadioButton::clicked, this, [this] { setAllBoxes(true); });
    connect(optUnselect, &QRadioButton::clicked, this, [this] { setAllBoxes(false); });
    connect(cmdQuizMe, &QPushButton::clicked, this, &frmChapters::quizMe);

    // Laid out here with whatever ChapterCount the state holds now. setUpChapterSelection lays out
    // again once a script has set it.
    applyLayout();
}

void frmChapters::applyLayout()
{
    const ChapterLayout l = chapterLayout(state_.ChapterCount);
    placeTwips(fraFrame, l.frame);
    placeTwips(optSelectAll, l.selectAll);
    placeTwips(optUnselect, l.unselectAll);
    // Some languages' captions are longer than the English ones the places
    // were drawn for: the two buttons widen, the second moving along.
    optSelectAll->resize(std::max(optSelectAll->width(), optSelectAll->sizeHint().width()), optSelectAll->height());
    // right() is x + width - 1. So if Select All sits at x = 100 and is 200 wide, Unselect All
    // moves to at least 300 plus 120 twips in pixels, or keeps its drawn place when that is
    // further right.
    optUnselect->move(std::max(optUnselect->x(), optSelectAll->geometry().right() + 1 + twipsToPixels(120)),
                      optUnselect->y());
    optUnselect->resize(std::max(optUnselect->width(), optUnselect->sizeHint().width()), optUnselect->height());
    placeTwips(picOrba, l.picture);
    for (std::size_t i = 0; i < chkChap.size(); ++i)
        placeTwips(chkChap[i], chapterBoxRect(static_cast<int>(i)));
    placeTwips(lblAvailable, l.available);
    placeTwips(lblAskHowMany, l.askHowMany);
    placeTwips(txtInput, l.input);
    placeTwips(cmdQuizMe, l.quizMe);
    // The window gets a fixed size from the layout, so the user cannot resize it.
    setFixedSize(twipsToPixels(l.clientWidth), twipsToPixels(l.clientHeight));
}

void frmChapters::placeWindow()
{
    windowplace::restorePosition(*this, platform_.settings, keys::PposL, keys::PposT);
}

void frmChapters::start()
{
    placeWindow();
    show();
    // The generator is reseeded once per start, before any load draws from it.
    platform_.reseed();
    if (loadChosenFile())
        setUpChapterSelection();
}

bool frmChapters::loadChosenFile()
{
    for (;;) {
        // Each attempt starts from a clean script state, so a refused file leaves nothing behind
        // for the next one.
        state_.resetForNewScript();
        std::string path;
        // A pending path is used once and then cleared, so if that file is refused the next round
        // asks with the open dialog.
        if (!state_.PendingPath.empty()) {
            path = state_.PendingPath;
            state_.PendingPath.clear();
        } else {
            const std::string files = lang_.text("Files");
            path = platform_.dialogs.openFile(lang_.text("Open") + " ORBA " + files,
                                              "ORBA " + files + " (*.qzf;*.qzp)|*.qzf;*.qzp|");
        }
        std::error_code ec;
        // An empty path, or one that does not exist, ends the program; exists() with an error_code
        // does not throw.
        if (path.empty() || !std::filesystem::exists(path, ec)) {
            // No file to open: the intro tune goes with the program.
            platform_.music.stop();
            endProgram();
            return false;
        }
        // The stored path is absolute, with . and .. segments removed. If absolute() fails, the
        // path is kept as given.
        state_.QuizPath = std::filesystem::absolute(path, ec).lexically_normal().string();
        if (ec)
            state_.QuizPath = path;

        WindowPrompts prompts(this, platform_, lang_);
        const LoadResult result = loadScriptFile(state_, platform_.rng, prompts);
        if (prompts.exitRequested) {
            endProgram();
            return false;
        }
        switch (result.outcome) {
        case LoadOutcome::Loaded:
            return true;
        case LoadOutcome::SavedTest:
            // The quiz window restores it (WindowMode is LoadSavedQuiz).
            closingByProgram_ = true;
            close();
            Q_EMIT quizReady();
            return false;
        case LoadOutcome::Refused:
            // The window is shown again, since showFileInfo may have hidden it, before the warning
            // appears. The loop then asks for another file.
            show();
            platform_.dialogs.message(result.message, MsgIcon::Warning);
            break;
        }
    }
}

void frmChapters::setUpChapterSelection()
{
    placeWindow();
    show();
    // Answer arrays are sized to the bank now that BankCount is known.
    state_.createAnswerArrays(state_.BankCount);
    applyLayout();
    setWindowTitle(toQString(programCaption() + " - " + state_.QuizName + "."));
    // The two radio buttons need at least two chapters. With fewer than three chapters, the emblem
    // fills the space left, as a square on the shorter side of its label.
    const bool chapters = state_.ChapterCount >= 2;
    fraFrame->setTitle(toQString(lang_.text(chapters ? "Choose Which Chapters You Wish to Be Quizzed On."
                                                     : "Choose the Amount of Questions for this Quiz.")
                                 + " "));
    optSelectAll->setVisible(chapters);
    optUnselect->setVisible(chapters);
    if (state_.ChapterCount < 3) {
        const QSize size = picOrba->size();
        const int side = std::min(size.width(), size.height());
        picOrba->setPixmap(orbaEmblem(QSize(side, side)));
        picOrba->show();
    }
    state_.AvailableCount = countAvailable(state_, allChaptersTicked());
    updateCountDisplay();
    for (int i = 1; i <= state_.ChapterCount; ++i) {
        std::string& name = state_.ChapterNames[static_cast<std::size_t>(i)];
        // A single ampersand in a check box caption marks a shortcut key, so " & " is doubled to
        // display it. The doubled name is written back into the state, and the tooltip undoes the
        // doubling.
        name = quizfile::replaceAll(name, " & ", " && ");
        // Chapters are 1-based and boxes 0-based, so chapter i goes in box i - 1.
        QCheckBox* box = chkChap[static_cast<std::size_t>(i - 1)];
        box->setText(toQString(name));
        box->setToolTip(toQString(quizfile::replaceAll(name, "&&", "&")));
        box->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblAvailable, lblAskHowMany, txtInput, cmdQuizMe})
        w->show();
    txtInput->setFocus();
}

void frmChapters::updateCountDisplay()
{
    lblAvailable->setText(toQString(availableText(state_.AvailableCount, state_.ChapterCount, lang_)));
    txtInput->setText(QString::number(state_.AvailableCount));
    // Cleared so that the next key typed replaces the number just shown.
    countEdited_ = false;
}

ChapterTicks frmChapters::ticks() const
{
    ChapterTicks t{};
    for (std::size_t i = 0; i < chkChap.size(); ++i)
        t[i] = chkChap[i]->isChecked();
    return t;
}

void frmChapters::chapterClicked()
{
    // Ignored while setAllBoxes is ticking the boxes itself.
    if (settingBoxes_)
        return;
    state_.AvailableCount = countAvailable(state_, ticks());
    // The radio buttons follow counts, not ticks. If the unticked chapters add no questions, the
    // count matches the full one and Select All is checked. At zero, Unselect All is checked. In
    // between, the last choice stays checked.
    if (state_.AvailableCount == countAvailable(state_, allChaptersTicked()))
        optSelectAll->setChecked(true);
    if (state_.AvailableCount == 0)
        optUnselect->setChecked(true);
    txtInput->setFocus();
    updateCountDisplay();
}

void frmChapters::setAllBoxes(bool ticked)
{
    settingBoxes_ = true;
    for (QCheckBox* box : chkChap)
        box->setChecked(ticked);
    settingBoxes_ = false;
    state_.AvailableCount = ticked ? countAvailable(state_, allChaptersTicked()) : 0;
    updateCountDisplay();
}

bool frmChapters::eventFilter(QObject* watched, QEvent* event)
{
    // The first key typed replaces the suggested number.
    if (watched == txtInput && event->type() == QEvent::KeyPress && !countEdited_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no text (arrows, modifiers) and Enter, Return or Escape keep the number, so
        // Enter accepts it. Any other key clears the field first. The event still reaches the
        // field, so with 40 shown, typing 2 leaves 2.
        if (!text.isEmpty() && text != QStringLiteral("\r") && text != QStringLiteral("\n")
            && text != QStringLiteral("\x1b")) {
            txtInput->clear();
            countEdited_ = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmChapters::quizMe()
{
    const auto length = validQuizLength(quizfile::fromQString(txtInput->text()), state_.AvailableCount);
    // An invalid length puts the available count back and waits for another try, and nothing is
    // assembled.
    if (!length) {
        txtInput->setText(QString::number(state_.AvailableCount));
        countEdited_ = false;
        txtInput->setFocus();
        return;
    }
    assembleQuiz(state_, ticks(), *length, platform_.rng);

    state_.WindowMode = modes::Window::Chapters;
    // The window state is always saved, but the position only when windowplace reports state 0.
    const int windowState = windowplace::stateOf(*this);
    platform_.settings.set(keys::PposWS, windowState);
    if (windowState == 0)
        windowplace::savePosition(*this, platform_.settings, keys::PposL, keys::PposT);
    // The flag is set first, then the window closes, then quizReady is emitted, so closeEvent does
    // not treat this close as the user's.
    closingByProgram_ = true;
    close();
    Q_EMIT quizReady();
}

void frmChapters::endProgram()
{
    closingByProgram_ = true;
    close();
    Q_EMIT programEndWanted();
}

void frmChapters::closeEvent(QCloseEvent* event)
{
    // The close is always accepted. Only a close by the user emits programEndWanted, and the flag
    // stops it being emitted twice.
    event->accept();
    if (!closingByProgram_) {
        // The user closed the window: the program ends with it.
        closingByProgram_ = true;
        Q_EMIT programEndWanted();
    }
}

void frmChapters::keyPressEvent(QKeyEvent* event)
{
    // Escape would close a dialog; this window closes only by its title bar.
    if (event->key() == Qt::Key_Escape) {
        // Ignoring the key here means QDialog's Escape handling, which would reject and close the
        // window, is never reached.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
