/*
 * Builds the score summary window and sends the person back into the quiz, on to a new quiz, or
 * out of the program. The constructor makes the statistics box, the score panel and five wrapping
 * buttons. load() puts the window where the quiz window was and lays it out; it enables the two
 * Incorrect buttons only when IncorrectCount is above zero and fills both texts. Every resize of
 * the client area recomputes the layout in twips. The review, retake and new-quiz paths write
 * WindowMode into the shared QuizState before emitting their signal, then close through
 * closeByProgram so closeEvent does not also ask to end the program.
 */
#include "orba/results/frmSummary.h"

#include "orba/loader/Artwork.h"
#include "orba/loader/FileInfoText.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/SavedSkin.h"
#include "orba/results/RetakeReview.h"
#include "orba/results/SummaryLayout.h"
#include "orba/results/SummaryText.h"
#include "orba/setup/SharedMenus.h"
#include "orba/state/QuizState.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"
#include "platform/Platform.h"
#include "platform/ShellCommands.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

using quizfile::toQString;

namespace {

// The buttons are narrower than their captions: the caption wraps onto
// several lines, and a font that still does not fit is drawn smaller.
class WrappingButton final : public QPushButton {
public:
    WrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
    {
        setProperty("wrapsCaption", true);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fittedFont(const QRect& area) const;
};

// Drawing and measuring share these flags, so the size fittedFont finds is the size the caption is
// drawn at.
constexpr auto kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The style draws the button with its caption emptied, so no single-line text appears. The caption
// is then drawn word-wrapped in the contents rectangle, and the style greys it when the button is
// disabled.
void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setFont(fittedFont(area));
    style()->drawItemText(&painter, area, kCaptionFlags, option.palette, isEnabled(), text(), QPalette::ButtonText);
}

// Steps the button's font down half a point at a time until the wrapped caption fits the area in
// both width and height, and stops once the size is no longer above 6 points. A 9.75-point caption
// that first fits at 8.25 takes three steps; one that never fits ends at 5.75.
QFont WrappingButton::fittedFont(const QRect& area) const
{
    constexpr double kSmallest = 6.0;
    QFont f = font();
    while (f.pointSizeF() > kSmallest) {
        const QRect needed = QFontMetrics(f).boundingRect(area, kCaptionFlags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}


// The text controls show lines; CR LF is the state's line end, not theirs.
QString shownText(const std::string& text)
{
    // Only the CR LF pair is replaced; a lone CR or LF is left as it is.
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

frmSummary::frmSummary(QuizState& state, Platform& platform, const LanguageTable& lang, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), lang_(lang)
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowIcon(QIcon(orbaEmblem(QSize(64, 64))));
    setMinimumSize(twipsToPixels(kSummaryMinWidth), twipsToPixels(kSummaryMinHeight));

    menus = buildSharedMenus(*menuBar(), *this, platform_, lang_, {.helpSection = help_section::ReviewAndRetake});

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // Resizes of the client widget reach eventFilter, so the controls follow the central widget's
    // size rather than the frame's.
    client->installEventFilter(this);

    txtStats = new QTextEdit(client);
    txtStats->setAccessibleName(QStringLiteral("Statistics"));
    txtStats->setObjectName(QStringLiteral("txtStats"));
    txtStats->setReadOnly(true);
    txtStats->setAcceptRichText(false);
    // With the vertical bar always present, the text width stays the same whether or not the
    // statistics overflow the box.
    txtStats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtStats->setFont(designFont(QStringLiteral("Tahoma"), 11.25, true));
    setColours(txtStats, colours::PalePink, Qt::black);

    lblScore = new QLabel(client);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setTextFormat(Qt::PlainText);
    lblScore->setWordWrap(true);
    lblScore->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblScore->setLineWidth(1);
    lblScore->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblScore->setFont(designFont(QStringLiteral("Courier New"), 12, true));
    setColours(lblScore, colours::Black, colorFromBgr(colours::BrightGreen));

    auto button = [client](const QString& caption, const QString& name, double points) {
        auto* b = new WrappingButton(caption, client);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFont(designFont(QStringLiteral("MS Sans Serif"), points, true));
        return b;
    };
    cmdReviewEntire = button(QStringLiteral("Review Entire Quiz"), QStringLiteral("cmdReviewEntire"), 9.75);
    cmdReviewIncorrect = button(QStringLiteral("Review Incorrect"), QStringLiteral("cmdReviewIncorrect"), 9.75);
    cmdRetakeEntire = button(QStringLiteral("Retake Entire Quiz"), QStringLiteral("cmdRetakeEntire"), 9.75);
    cmdRetakeIncorrect = button(QStringLiteral("Retake Incorrect"), QStringLiteral("cmdRetakeIncorrect"), 9.75);
    cmdNewQuiz = button(QStringLiteral("New Quiz"), QStringLiteral("cmdNewQuiz"), 12);
    // These stay disabled until load() has seen IncorrectCount.
    cmdReviewIncorrect->setEnabled(false);
    cmdRetakeIncorrect->setEnabled(false);

    connect(cmdReviewEntire, &QPushButton::clicked, this, [this] { returnToQuiz(modes::Window::ReviewEntire); });
    connect(cmdReviewIncorrect, &QPushButton::clicked, this, [this] { returnToQuiz(modes::Window::ReviewIncorrect); });
    connect(cmdRetakeEntire, &QPushButton::clicked, this, &frmSummary::retakeEntire);
    connect(cmdRetakeIncorrect, &QPushButton::clicked, this, &frmSummary::retakeIncorrect);
    connect(cmdNewQuiz, &QPushButton::clicked, this, &frmSummary::newQuiz);

    // File, Open does the same as the New Quiz button.
    connect(menus.mnuFileOpen, &QAction::triggered, this, &frmSummary::newQuiz);
    connect(menus.mnuFileExit, &QAction::triggered, this, &frmSummary::exitProgram);
    connect(menus.mnuHelpAbout, &QAction::triggered, this, &frmSummary::aboutWanted);
}

// closingByProgram_ is cleared because a window the program closed earlier may be loaded again; if
// it stayed set, a later close by the user would not end the program. The maximized and minimized
// states are cleared first so setGeometry takes effect on the normal state, and the layout is
// applied before the window is shown.
void frmSummary::load(const QRect& quizWindowGeometry, bool maximized)
{
    closingByProgram_ = false;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(quizWindowGeometry);
    applySavedSkin(platform_, *this);
    applyLayout();
    relabelSharedMenus(menus, lang_);
    if (maximized)
        showMaximized();
    else
        show();
    setWindowTitle(toQString(programCaption()));
    const bool anyWrong = state_.IncorrectCount > 0;
    cmdReviewIncorrect->setEnabled(anyWrong);
    cmdRetakeIncorrect->setEnabled(anyWrong);
    showTexts();
}

// The centred alignment is merged into every block after the text is set, because setPlainText
// replaces the blocks with unformatted ones.
void frmSummary::showTexts()
{
    txtStats->setPlainText(shownText(summaryText(state_)));
    QTextCursor all(txtStats->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    lblScore->setText(shownText(scorePanelText(state_)));
}

// The client size in pixels is converted to twips and truncated before summaryLayout computes each
// control's rectangle.
void frmSummary::applyLayout()
{
    const QWidget* client = centralWidget();
    const auto width = static_cast<int>(pixelsToTwips(client->width()));
    const auto height = static_cast<int>(pixelsToTwips(client->height()));
    const SummaryLayout l = summaryLayout(width, height);
    placeTwips(txtStats, l.txtStats);
    placeTwips(lblScore, l.lblScore);
    placeTwips(cmdReviewEntire, l.cmdReviewEntire);
    placeTwips(cmdReviewIncorrect, l.cmdReviewIncorrect);
    placeTwips(cmdRetakeEntire, l.cmdRetakeEntire);
    placeTwips(cmdRetakeIncorrect, l.cmdRetakeIncorrect);
    placeTwips(cmdNewQuiz, l.cmdNewQuiz);
}

// Resizes while minimized are ignored, so the layout is never computed from a minimized client
// area; the event is still passed on.
bool frmSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize && !isMinimized())
        applyLayout();
    return QMainWindow::eventFilter(watched, event);
}

// Only an OK answer counts as yes; any other answer gives false.
bool frmSummary::confirmed(const std::string& text)
{
    const ScopedDialogOwner owner(platform_.dialogs, this);
    return platform_.dialogs.message(text, MsgIcon::None, MsgButtons::OkCancel, "ORBA") == MsgAnswer::Ok;
}

// If a receiver of returnToQuizWanted destroys this window during the emit, self is null
// afterwards and the close is skipped.
void frmSummary::returnToQuiz(modes::Window mode)
{
    state_.WindowMode = mode;
    // The quiz window is shown before this one closes: a moment without any
    // window would end the program.
    const QPointer<frmSummary> self(this);
    Q_EMIT returnToQuizWanted(geometry());
    if (self)
        closeByProgram();
}

void frmSummary::retakeEntire()
{
    if (confirmed(lang_.text("The quiz you just took will now be reset and readministered.")))
        returnToQuiz(modes::Window::Retake);
}

// reduceToIncorrect changes the shared state. When it returns zero, the window stays open with a
// warning and WindowMode is left as it was.
void frmSummary::retakeIncorrect()
{
    if (!confirmed(std::string(kRetakeIncorrectPrompt)))
        return;
    if (reduceToIncorrect(state_) == 0) {
        const ScopedDialogOwner owner(platform_.dialogs, this);
        platform_.dialogs.message("None of the questions answered incorrectly can be found in this quiz.",
                                  MsgIcon::Warning, MsgButtons::Ok, "ORBA");
        return;
    }
    returnToQuiz(modes::Window::Retake);
}

void frmSummary::newQuiz()
{
    state_.ReviewingIncorrect = false;
    state_.WindowMode = modes::Window::Summary;
    const QPointer<frmSummary> self(this);
    Q_EMIT newQuizWanted();
    if (self)
        closeByProgram();
}

// Closing first sets closingByProgram_, so closeEvent stays quiet and this path sends
// programEndWanted exactly once.
void frmSummary::exitProgram()
{
    closeByProgram();
    Q_EMIT programEndWanted();
}

void frmSummary::closeByProgram()
{
    closingByProgram_ = true;
    close();
}

// The close is always accepted. The flag is set before the emit, so a close that arrives while
// programEndWanted is being handled does not send it again.
void frmSummary::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!closingByProgram_) {
        // The user closed the window: the program ends with it.
        closingByProgram_ = true;
        Q_EMIT programEndWanted();
    }
}
