/*
 * Runs the help comment box, the help and picture buttons and the two picture windows for the
 * question at ShownNumber in the shared QuizState. The constructor makes the hidden comment box;
 * addButtons makes the buttons and both PictureForms, owned here and parented to the top window.
 * findQuestionPicture, showHelpButton and findHelpPicture read picture tags and, depending on the
 * settings, open pictures or the comment at once. toggleHelp fills the comment and emits
 * layoutChanged, and layOut then gives the question area its height for the current help state.
 * clear() closes the pictures and resets the comment and its button.
 */
#include "orba/runner/QuizHelp.h"

#include "orba/runner/PictureForm.h"
#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

QuizHelp::QuizHelp(const QuizParts& parts)
    : QObject(&parts.body), state_(parts.state), platform_(parts.platform), body_(parts.body), view_(parts.view)
{
    txtHelpComment = new QTextEdit(&body_);
    txtHelpComment->setAccessibleName(QStringLiteral("Help comment"));
    txtHelpComment->setObjectName(QStringLiteral("txtHelpComment"));
    txtHelpComment->setReadOnly(true);
    txtHelpComment->setFocusPolicy(Qt::NoFocus);
    setColours(txtHelpComment, colours::PaleCyan, Qt::black);
    txtHelpComment->hide();
}

QuizHelp::~QuizHelp() = default;

// The buttons come after cmdSubmit in the window's tab order, so the window
// asks for them once its submit button exists.
void QuizHelp::addButtons()
{
    cmdHelp = new QPushButton(QStringLiteral("? "), &body_);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Its caption is a bare "?" or nothing while the comment shows.
    cmdHelp->setAccessibleName(QStringLiteral("Help"));
    cmdHelp->setFont(namedFont("DejaVu Serif", 16, true, true));
    setColours(cmdHelp, colours::PaleCyan, Qt::black);
    cmdHelp->hide();
    connect(cmdHelp, &QPushButton::clicked, this, &QuizHelp::toggleHelp);

    cmdPic = new QPushButton(QStringLiteral("pic"), &body_);
    cmdPic->setObjectName(QStringLiteral("cmdPic"));
    cmdPic->setFont(namedFont("Arial", 10, true));
    setColours(cmdPic, colours::PaleGreen, Qt::black);
    cmdPic->hide();
    connect(cmdPic, &QPushButton::clicked, this, &QuizHelp::togglePicture);

    QWidget* window = body_.window();
    picForm_ = std::make_unique<frmPicForm>(platform_, window);
    helpPicForm_ = std::make_unique<frmHelpPicForm>(platform_, window);
    connect(picForm_.get(), &PictureForm::closed, this, &QuizHelp::pictureClosed);
    connect(helpPicForm_.get(), &PictureForm::closed, this, &QuizHelp::pictureClosed);
}

void QuizHelp::placeButtons(const TwipsRect& help, const TwipsRect& pic)
{
    placeTwips(cmdHelp, help);
    placeTwips(cmdPic, pic);
}

void QuizHelp::clear()
{
    closePictures();
    helpOpen_ = false;
    txtHelpComment->hide();
    cmdHelp->hide();
    setColours(cmdHelp, colours::PaleCyan, Qt::black);
    cmdHelp->setText(QStringLiteral("? "));
}

// With the comment closed, the question keeps its rectangle. With it open, a normal question takes
// the shorter height from helpBoxLayout, while a flash card keeps its full height and only the
// comment box moves to its flash-card place.
TwipsRect QuizHelp::layOut(const QuizMeasures& m, bool flashCard, TwipsRect question)
{
    if (!helpOpen_)
        return question;
    if (!flashCard)
        question.height = helpBoxLayout(m, false).questionHeight;
    placeTwips(txtHelpComment, helpBoxLayout(m, flashCard).txtHelpComment);
    return question;
}

void QuizHelp::setFont(const QFont& font) { txtHelpComment->setFont(font); }

// The alignment is kept for the next time the comment opens; text already shown keeps its
// alignment.
void QuizHelp::alignText(Qt::Alignment alignment) { alignment_ = alignment; }

// The name is cleared and the button hidden first, so a question without a tag shows nothing left
// over from the last one. A tag position of 0 is taken as no tag, and ShownNumber must index
// QuizQuestion.
void QuizHelp::findQuestionPicture()
{
    const std::string& question = state_.QuizQuestion[static_cast<std::size_t>(state_.ShownNumber)];
    cmdPic->hide();
    questionPictureName_.clear();
    if (pictureTagPos(question) == 0)
        return;
    questionPictureName_ = pictureTagName(question);
    cmdPic->show();
    if (platform_.settings.get(keys::AutoPic))
        openPicture(false);
}

// Without help for the question's choices on screen, neither the button nor a picture appears.
// Otherwise the help picture may open unless TurnOffExplain is set, and AutoHelp opens the comment
// at once.
void QuizHelp::showHelpButton()
{
    const auto q = static_cast<std::size_t>(state_.ShownNumber);
    if (!hasHelp(state_.QuizHelp[q], state_.QuizChoices[q], state_.ChoiceChecked[q], view_.choicesOnScreen()))
        return;
    findHelpPicture();
    cmdHelp->setText(QStringLiteral("? "));
    cmdHelp->show();
    if (platform_.settings.get(keys::AutoHelp))
        toggleHelp();
}

// The back of a flash card shows the button without the hasHelp check or a help-picture lookup.
void QuizHelp::showFlashCardBack()
{
    setColours(cmdHelp, colours::PaleCyan, Qt::black);
    cmdHelp->show();
    if (platform_.settings.get(keys::AutoHelp))
        toggleHelp();
}

void QuizHelp::findHelpPicture()
{
    const std::string& help = state_.QuizHelp[static_cast<std::size_t>(state_.ShownNumber)];
    helpPictureName_.clear();
    if (pictureTagPos(help) == 0)
        return;
    helpPictureName_ = pictureTagName(help);
    if (!platform_.settings.get(keys::TurnOffExplain))
        openPicture(true);
}

// layoutChanged is sent after helpOpen_ changes and before the box is shown or hidden, so the
// layout sees the new state. While the comment is open, the button is pale yellow with no caption.
void QuizHelp::toggleHelp()
{
    if (!helpOpen_) {
        const auto q = static_cast<std::size_t>(state_.ShownNumber);
        const std::string text = helpBoxText(state_.QuizHelp[q], state_.QuizChoices[q], state_.ChoiceChecked[q],
                                             view_.choicesOnScreen());
        txtHelpComment->setPlainText(quizfile::toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QTextCursor all(txtHelpComment->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(alignment_);
        all.mergeBlockFormat(format);
        helpOpen_ = true;
        Q_EMIT layoutChanged();
        txtHelpComment->show();
        txtHelpComment->raise();
        setColours(cmdHelp, colours::PaleYellow, Qt::black);
        cmdHelp->setText(QString());
    } else {
        helpOpen_ = false;
        Q_EMIT layoutChanged();
        txtHelpComment->hide();
        setColours(cmdHelp, colours::PaleCyan, Qt::black);
        cmdHelp->setText(QStringLiteral("? "));
    }
}

// The pic button toggles only the question picture.
void QuizHelp::togglePicture()
{
    if (picForm_->isVisible())
        picForm_->close();
    else
        openPicture(false);
}

void QuizHelp::openQuestionPicture() { openPicture(false); }

bool QuizHelp::pictureButtonShown() const { return cmdPic->isVisible(); }

// pictureOpening is sent before the form opens, and the form is placed against the top window's
// frame geometry, frame included.
void QuizHelp::openPicture(bool help)
{
    PictureForm* form = help ? static_cast<PictureForm*>(helpPicForm_.get()) : static_cast<PictureForm*>(picForm_.get());
    Q_EMIT pictureOpening();
    form->open(state_.PictureFolder, help ? helpPictureName_ : questionPictureName_, body_.window()->frameGeometry(),
               platform_.settings.get(keys::PicOnTop));
}

// The null checks let this run before addButtons has made the forms. Each form that is closed
// sends closed, which reaches pictureClosed.
void QuizHelp::closePictures()
{
    if (picForm_ && picForm_->isVisible())
        picForm_->close();
    if (helpPicForm_ && helpPicForm_->isVisible())
        helpPicForm_->close();
}
