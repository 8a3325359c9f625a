/*
 * Builds and runs the update offer window: two bold, wrapped labels and a default DOWNLOAD button,
 * laid out in twips on a fixed-size tool window. showUpdate reads the window's place from the
 * settings store on the first showing only, then shows and raises it. Every close goes through
 * closeEvent, which writes the place back. DOWNLOAD asks the shell to start renovo. On success it
 * sets QuizState::UpdateStarted, closes and emits updateStarted. On failure it shows a warning
 * naming the program folder and only closes.
 */
#include "orba/runner/frmUpdate.h"

#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/Twips.h"
#include "shared_ui/WindowPlace.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's inner size in twips. It gives the fixed pixel size and the widths of the labels,
// which are inset symmetrically from both edges.
constexpr int kWidth = 3855;
constexpr int kHeight = 2385;
// Where a place was never saved.
constexpr double kUnset = -999;

QLabel* boldLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so the fixed strings are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

frmUpdate::frmUpdate(QuizState& state, Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("   Click DOWNLOAD to begin Auto-Update."));
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    lblStatus = boldLabel("lblStatus", "PLEASE SAVE YOUR WORK.", this);
    placeTwips(lblStatus, {120, 180, kWidth - 240, 300});
    Label1 = boldLabel("Label1", "Clicking Download will close this program and begin the ORBA Auto-Update.", this);
    placeTwips(Label1, {240, 600, kWidth - 480, 780});
    cmdDownload = new QPushButton(QStringLiteral("DOWNLOAD"), this);
    cmdDownload->setObjectName(QStringLiteral("cmdDownload"));
    // Centred across the window: (3855 - 1695) / 2 = 1080 twips from the left edge.
    placeTwips(cmdDownload, {(kWidth - 1695) / 2, 1575, 1695, 495});
    cmdDownload->setDefault(true);
    connect(cmdDownload, &QPushButton::clicked, this, &frmUpdate::cmdDownload_Click);
}

void frmUpdate::showUpdate()
{
    // Only the first showing reads the store; later showings leave the window wherever the user
    // last moved it.
    if (!placed_) {
        restoreFormPlace();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void frmUpdate::cmdDownload_Click()
{
    // When the launch fails nothing is flagged or signalled, so orba keeps running with the quiz
    // intact.
    if (!platform_.shell.startProgram("renovo")) {
        // The quiz in progress is worth more than an update that cannot run.
        const ScopedDialogOwner owner(platform_.dialogs, this);
        platform_.dialogs.message("The ORBA Auto-Update could not be started: renovo is missing from the program folder "
                                      + quizfile::utf8ToAnsi(platform_.folder.path()) + " or cannot be run.",
                                  MsgIcon::Warning);
        // close() runs closeEvent, so the place is saved on this path too.
        close();
        return;
    }
    // Set before close and the signal, so whatever handles updateStarted already sees the flag.
    state_.UpdateStarted = true;
    close();
    Q_EMIT updateStarted();
}

void frmUpdate::closeEvent(QCloseEvent* event)
{
    saveFormPlace();
    event->accept();
}

void frmUpdate::restoreFormPlace()
{
    const SettingsStore& store = platform_.settings;
    // A non-zero state, as saved by stateOf at the last close, means the window was not in its
    // normal state; stored coordinates are not used then.
    if (store.get(keys::frmUpdate_WindowState) != 0) {
        windowplace::centre(*this);
        return;
    }
    // The window is of one size; a stored size is kept only for the store's sake.
    const double left = store.get(keys::frmUpdate_Left);
    const double top = store.get(keys::frmUpdate_Top);
    // Centring needs both coordinates to be unset; otherwise the window moves to the stored twips.
    if (left == kUnset && top == kUnset)
        windowplace::centre(*this);
    else
        windowplace::moveTo(*this, twipsToPoint(left, top));
}

void frmUpdate::saveFormPlace()
{
    SettingsStore& store = platform_.settings;
    const int windowState = windowplace::stateOf(*this);
    store.set(keys::frmUpdate_WindowState, windowState);
    // Outside the normal state only the state is written, so the last normal coordinates stay in
    // the store.
    if (windowState != 0)
        return;
    store.set(keys::frmUpdate_Left, pixelsToTwips(x()));
    store.set(keys::frmUpdate_Top, pixelsToTwips(y()));
    store.set(keys::frmUpdate_Width, pixelsToTwips(width()));
    store.set(keys::frmUpdate_Height, pixelsToTwips(height()));
}
