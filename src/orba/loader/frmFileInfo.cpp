/*
 * Builds the modal quiz information dialog: a fixed-size black panel under a shared menu bar,
 * holding an emblem, a green information box, a yellow note box that appears only when there is a
 * note, a timer line and a "Let's Go!" button. Every widget is placed by its design position in
 * twips, converted to pixels. The constructor runs applyFileInfoDefaults on the quiz state before
 * it builds any text from it. It then fills the boxes from fileInfoLines, fileInfoNote and
 * timerInfoText. run() resets the outcome to Go, restores the saved position and shows the dialog
 * modally, then returns whether the button, File Open or Exit closed it.
 */
#include "orba/loader/frmFileInfo.h"

#include "orba/loader/Artwork.h"
#include "orba/loader/FileInfoText.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/setup/SharedMenus.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/WindowPlace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using quizfile::toQString;

namespace {

// Design size of the screen, in twips.
constexpr int kWidth = 9900;
constexpr int kHeight = 6300;

// Makes a read-only, unfocusable, frameless text box with a black background and the given text
// colour. It uses bold 10-point Courier New, with a monospace style hint so another fixed-width
// face is used when that family is absent. Horizontal scrolling is off and a vertical bar appears
// only when the text is taller than the box.
QPlainTextEdit* infoBox(QWidget* parent, const QColor& colour)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10);
    font.setBold(true);
    box->setFont(font);
    return box;
}

// The box shows lines; the last line end would only add an empty one.
QString shownLines(const std::string& text)
{
    // Windows line ends become single newlines, and only one trailing newline is dropped. For
    // example, "A\r\nB\r\n" is shown as "A\nB", two lines with no empty third line.
    QString shown = toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

// Labels longer than the English ones push the longest values past the
// box's edge: the font then shrinks until every line fits on one line.
void fitWidestLine(QPlainTextEdit* box)
{
    constexpr double kSmallest = 7.0;
    // The width lines may use is the widget width, less the left and right contents margins, less
    // the document margin on both sides rounded up, less 2 more pixels of slack.
    const int room = box->width() - box->contentsMargins().left() - box->contentsMargins().right()
                     - 2 * static_cast<int>(std::ceil(box->document()->documentMargin())) - 2;
    QFont font = box->font();
    // The lambda captures font by reference, so each call measures every line with the size the
    // loop has just set.
    auto widest = [&] {
        const QFontMetrics metrics(font);
        int w = 0;
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
            w = std::max(w, metrics.horizontalAdvance(line));
        return w;
    };
    // Shrinks in half-point steps while any line is wider than the room. Starting from 10 pt it
    // takes at most six steps and stops at 7 pt even if a line still does not fit.
    while (widest() > room && font.pointSizeF() > kSmallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    box->setFont(font);
}

} // namespace

frmFileInfo::frmFileInfo(QuizState& state, Platform& platform, const LanguageTable& lang, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), platform_(platform), lang_(lang)
{
    setObjectName(QStringLiteral("frmFileInfo"));
    setModal(true);
    menuBar = new QMenuBar(this);
    // Shared menus without a separator after Open and without an About item; the File Open and
    // Exit actions are connected at the end of the constructor.
    menus = buildSharedMenus(*menuBar, *this, platform_, lang_, {.separatorAfterOpen = false, .about = false});
    // The menu bar's own height hint sets where the black body starts and is added to the dialog's
    // fixed height.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, twipsToPixels(kWidth), menuHeight);

    // Everything below the menu sits on black; the menu keeps the desktop's colours.
    auto* body = new QWidget(this);
    QPalette black = body->palette();
    black.setColor(QPalette::Window, Qt::black);
    body->setPalette(black);
    body->setAutoFillBackground(true);
    body->setGeometry(0, menuHeight, twipsToPixels(kWidth), twipsToPixels(kHeight));

    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twipsToRect(left, top, width, height));
    };

    Picture1 = new QLabel(body);
    // The emblem is rendered at the pixel size of the same 1800-twip square the label is placed
    // in, so it fills the label without scaling.
    Picture1->setPixmap(orbaEmblem(twipsToRect(0, 0, 1800, 1800).size()));
    place(Picture1, 240, 240, 1800, 1800);

    txtFileInfo = infoBox(body, QColor(0x33, 0xff, 0x33));
    txtFileInfo->setAccessibleName(QStringLiteral("Quiz information"));
    txtFileInfo->setObjectName(QStringLiteral("txtFileInfo"));
    place(txtFileInfo, 2220, 300, 7440, 1500);

    txtNote = infoBox(body, QColor(0xff, 0xff, 0x33));
    txtNote->setObjectName(QStringLiteral("txtNote"));
    place(txtNote, 240, 2280, 9420, 1800);
    txtNote->hide();

    txtTimrInfo = new QLineEdit(body);
    txtTimrInfo->setObjectName(QStringLiteral("txtTimrInfo"));
    txtTimrInfo->setAccessibleName(QStringLiteral("Timer"));
    txtTimrInfo->setReadOnly(true);
    txtTimrInfo->setFrame(false);
    txtTimrInfo->setAlignment(Qt::AlignCenter);
    txtTimrInfo->setFocusPolicy(Qt::NoFocus);
    // The timer line takes the info box's palette and font here, before fitWidestLine can shrink
    // that box's font, so the timer keeps the full 10-point size.
    txtTimrInfo->setPalette(txtFileInfo->palette());
    txtTimrInfo->setFont(txtFileInfo->font());
    place(txtTimrInfo, 240, 4260, 9420, 420);

    // The translated caption gets one trailing space appended.
    cmdGoQuiz = new QPushButton(toQString(lang_.text("Let's Go!")) + QStringLiteral(" "), body);
    cmdGoQuiz->setObjectName(QStringLiteral("cmdGoQuiz"));
    cmdGoQuiz->setDefault(true);
    QFont goFont = cmdGoQuiz->font();
    goFont.setBold(true);
    goFont.setPointSize(goFont.pointSize() + 2);
    cmdGoQuiz->setFont(goFont);
    // Centred across the design width: (9900 - 2700) / 2 = 3600 twips from the left edge.
    place(cmdGoQuiz, (kWidth - 2700) / 2, 4980, 2700, 600);

    // Fixed size is the design height plus the menu bar, so the body placed under the menu is not
    // cut off.
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight) + menuHeight);

    // Contents.
    setWindowTitle(toQString(programCaption() + " - " + state_.QuizName + "."));
    applyFileInfoDefaults(state_);
    txtFileInfo->setPlainText(shownLines(fileInfoLines(state_, lang_)));
    // Must come after the text is set and the box is placed, because it measures the lines against
    // the box's current width.
    fitWidestLine(txtFileInfo);
    const std::string note = fileInfoNote(state_, lang_);
    // With no note, the note box stays hidden and its area shows only the black body.
    if (!note.empty()) {
        txtNote->setPlainText(shownLines(note));
        txtNote->show();
    }
    txtTimrInfo->setText(toQString(timerInfoText(state_.TimerSeconds, lang_)));

    // Each handler stores its outcome before accept(), so run() returns it once exec() ends.
    connect(cmdGoQuiz, &QPushButton::clicked, this, [this] { outcome_ = Outcome::Go; accept(); });
    connect(menus.mnuFileOpen, &QAction::triggered, this, [this] {
        // File Open also sets the state's WindowMode to FileInfo before the dialog closes.
        state_.WindowMode = modes::Window::FileInfo;
        outcome_ = Outcome::Open;
        accept();
    });
    connect(menus.mnuFileExit, &QAction::triggered, this, [this] { outcome_ = Outcome::ExitProgram; accept(); });
}

void frmFileInfo::placeWindow()
{
    // Position comes from the settings under the PposL and PposT keys.
    windowplace::restorePosition(*this, platform_.settings, keys::PposL, keys::PposT);
}

frmFileInfo::Outcome frmFileInfo::run()
{
    // Reset on every run so that a close by the title-bar button, which sets no outcome, reports
    // Go and not the result of an earlier run.
    outcome_ = Outcome::Go;
    placeWindow();
    exec();
    return outcome_;
}
