/*
 * Builds and refreshes the updater's window from the UpdateRun it owns. The constructor creates
 * the labels, a white track holding a small round picture and a hidden restart button, then points
 * the run's changed callback at showRun. Each showRun copies the run's texts into the labels,
 * slides the picture to the run's offset, shows the button once the run is complete, and calls
 * placeControls, which stacks the controls from the top and sets the window size to fit them.
 * Nothing is downloaded until startUpdate is called.
 */
#include "renovo/frmZidaRe.h"

#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

// Window geometry in twips; the controls are stacked from the top, so that
// a failure's reason on a second line pushes the rest down instead of being
// cut off.
constexpr int kWidth = 5400;
constexpr int kMargin = 120;
constexpr int kGap = 150;
constexpr int kLineHeight = 255;
constexpr int kTrackWidth = 3045;
constexpr int kTrackHeight = 270;
constexpr int kPicture = 210;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 375;

// The picture is a transparent square, kPicture twips on a side, holding a filled circle. The
// circle is inset by half a pixel on each side so that its antialiased edge is not cut off at the
// border.
QPixmap progressPicture()
{
    const int side = twipsToPixels(kPicture);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorFromBgr(0xC06000)); // a deep blue
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
    return picture;
}

// Word wrap is what lets heightForWidth in stackLabel report two or more lines for a long text.
QLabel* centredLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Places a label across the window at `top` (pixels) and gives back the
// pixel row below it.
int stackLabel(QLabel* label, int top, int minimumTwips)
{
    const int width = twipsToPixels(kWidth - 2 * kMargin);
    // The label keeps at least its minimum height and grows to fit its wrapped text; the
    // connection label, for one, reserves 2 x 255 = 510 twips.
    const int height = std::max(twipsToPixels(minimumTwips), label->heightForWidth(width));
    label->setGeometry(twipsToPixels(kMargin), top, width, height);
    return top + height;
}

} // namespace

frmZidaRe::frmZidaRe(Platform& platform, const std::string& server, std::int64_t ownVersion,
                     update::StepHook beforeInstallStep)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , platform_(platform)
    , run_(platform.downloader, {platform.folder.path(), server, ownVersion, std::move(beforeInstallStep)})
{
    setObjectName(QStringLiteral("frmZidaRe"));
    setWindowTitle(QStringLiteral(" ORBA Auto-Update"));
    // Closing only hides the window here; main turns on deletion on close for the window it
    // creates.
    setAttribute(Qt::WA_DeleteOnClose, false);
    lblConnection = centredLabel(this);
    lblConnection->setObjectName(QStringLiteral("lblConnection"));

    picVolume = new QWidget(this);
    picVolume->setObjectName(QStringLiteral("picVolume"));
    picVolume->setAutoFillBackground(true);
    QPalette white = picVolume->palette();
    white.setColor(QPalette::Window, Qt::white);
    picVolume->setPalette(white);

    imgProgress = new QLabel(picVolume);
    imgProgress->setObjectName(QStringLiteral("imgProgress"));
    imgProgress->setPixmap(progressPicture());

    lblProgress = centredLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblStatus = centredLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    cmdRestart = new QPushButton(QStringLiteral("RESTART ORBA"), this);
    cmdRestart->setObjectName(QStringLiteral("cmdRestart"));
    cmdRestart->hide();
    connect(cmdRestart, &QPushButton::clicked, this, &frmZidaRe::cmdRestart_Click);

    run_.changed = [this] { showRun(); };
    // The first call fills the labels and sizes the window before the run reports any change.
    showRun();
}

frmZidaRe::~frmZidaRe()
{
    // The run is destroyed after this body, so the callback is cleared first to keep it from
    // calling showRun on a window that is being torn down.
    run_.changed = nullptr;
}

void frmZidaRe::startUpdate()
{
    show();
    run_.start();
}

void frmZidaRe::showRun()
{
    QString connection = quizfile::toQString(run_.connection());
    // The reason comes from the network layer, in UTF-8.
    if (run_.state() == renovo::UpdateRun::State::Failed)
        connection += QLatin1Char('\n') + QString::fromStdString(run_.failure());
    lblConnection->setText(connection);
    lblProgress->setText(quizfile::toQString(run_.progress()));
    lblStatus->setText(quizfile::toQString(run_.status()));
    // Centres the picture vertically in the track, (270 - 210) / 2 = 30 twips below its top; the
    // picture's left edge is the run's pictureOffset, in twips.
    const int top = twipsToPixels((kTrackHeight - kPicture) / 2.0);
    imgProgress->setGeometry(twipsToRect(run_.pictureOffset(), 0, kPicture, kPicture).translated(0, top));
    cmdRestart->setVisible(run_.state() == renovo::UpdateRun::State::Complete);
    // Layout comes last because the label heights depend on the texts just set.
    placeControls();
}

void frmZidaRe::placeControls()
{
    int y = twipsToPixels(kMargin);
    y = stackLabel(lblConnection, y, 2 * kLineHeight) + twipsToPixels(kGap);
    picVolume->setGeometry(twipsToPixels((kWidth - kTrackWidth) / 2.0), y, twipsToPixels(kTrackWidth),
                           twipsToPixels(kTrackHeight));
    y += picVolume->height() + twipsToPixels(kGap);
    y = stackLabel(lblProgress, y, kLineHeight) + twipsToPixels(kGap / 2);
    y = stackLabel(lblStatus, y, kLineHeight) + twipsToPixels(kGap);
    cmdRestart->setGeometry(twipsToPixels((kWidth - kButtonWidth) / 2.0), y, twipsToPixels(kButtonWidth),
                            twipsToPixels(kButtonHeight));
    // The button's room is kept from the start, so the window does not jump.
    y += cmdRestart->height() + twipsToPixels(kMargin);
    // The width is fixed at 5400 twips and the height is wherever the stack ended, so a wrapped
    // reason makes the window taller.
    setFixedSize(twipsToPixels(kWidth), y);
}

void frmZidaRe::cmdRestart_Click()
{
    // If the program cannot be started, the window stays open behind the warning; it closes only
    // when the start succeeds.
    if (!platform_.shell.startProgram("orba")) {
        platform_.dialogs.message("ORBA could not be started. Please start it yourself.", MsgIcon::Warning);
        return;
    }
    close();
}
