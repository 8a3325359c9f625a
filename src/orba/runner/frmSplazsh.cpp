/*
 * Shows a frameless, shaped splash picture drawn in code, plays the intro tune if the Music
 * setting is on, and goes away after about 2.5 seconds or at a click or a non-modifier key. load
 * builds the picture and its mask, centres the window, then either ends the program on a 640-wide
 * screen or starts the 100 ms timer that Timer1_Timer counts up. closingByProgram_ is shared by
 * dismiss, endProgram and closeEvent, so the close() inside the first two does not also emit
 * programEndWanted from closeEvent.
 */
#include "orba/runner/frmSplazsh.h"

#include "orba/loader/Artwork.h"
#include "platform/Platform.h"
#include "settings/Keys.h"
#include "shared_ui/AnyKey.h"
#include "shared_ui/PictureShape.h"
#include "shared_ui/WindowPlace.h"

#include <QFont>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// 25 ticks of 100 ms keep the splash up for 2.5 seconds.
constexpr int kTicksShown = 25; // of 100 ms each

// The value written into every pixel that was less than half opaque.
constexpr QRgb kMagenta = 0xffff00ffu;
const QColor kNavy(0x0b, 0x2e, 0x66);

// Drawn with soft edges on a transparent ground, then made hard: whatever is
// at least half opaque is laid on navy, the rest turns magenta. So the cut
// outline shows no pink fringe.
QImage flattenedOnMagenta(const QImage& drawn)
{
    QImage out(drawn.size(), QImage::Format_RGB32);
    QPainter p(&out);
    // The opaque copy is filled with navy first, so soft edge pixels that are kept blend with navy
    // rather than with an undefined background.
    p.fillRect(out.rect(), kNavy);
    p.drawImage(0, 0, drawn);
    p.end();
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(src[x]) < 128)
                dst[x] = kMagenta;
    }
    return out;
}

} // namespace

QImage splashPicture()
{
    // 5175 x 3810 twips at 15 twips a pixel.
    QImage drawn(345, 254, QImage::Format_ARGB32_Premultiplied);
    // The ground starts transparent, so every pixel left undrawn falls below the threshold and
    // turns magenta.
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The name panel, reaching in under the orb.
    const QRectF panel(92, 62, 248, 132);
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, 26, 26);
    QLinearGradient panelFill(panel.topLeft(), panel.bottomLeft());
    panelFill.setColorAt(0.0, QColor(0x1d, 0x5f, 0xae));
    panelFill.setColorAt(1.0, QColor(0x0b, 0x2e, 0x66));
    p.setPen(QPen(QColor(0x9f, 0xd8, 0xff), 2));
    p.setBrush(panelFill);
    p.drawPath(panelPath.translated(0.5, 0.5));

    // The orb, as on the chapter window, large on the left.
    p.drawPixmap(QPointF(-8, 27), orbaEmblem(QSize(200, 200)));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(26);
    p.setFont(title);
    p.setPen(Qt::white);
    // The orb carries the name; the panel greets.
    p.drawText(QRectF(176, 82, 160, 46), Qt::AlignCenter, QStringLiteral("Quiz Time!"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(13);
    p.setFont(subtitle);
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRectF(176, 130, 160, 22), Qt::AlignCenter, QStringLiteral("ORBA Quiz System"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(0x9f, 0xd8, 0xff));
    p.drawText(QRectF(176, 156, 160, 18), Qt::AlignCenter,
               QStringLiteral("version %1.%2").arg(ORBA_VERSION_MAJOR).arg(ORBA_VERSION_MINOR));
    p.end();
    // Only this flattened, opaque copy is kept; the soft-edged drawing is discarded.
    return flattenedOnMagenta(drawn);
}

frmSplazsh::frmSplazsh(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Timer1(new QTimer(this)), platform_(platform)
{
    setObjectName(QStringLiteral("frmSplazsh"));
    setWindowTitle(QStringLiteral("ORBA"));
    // Strong focus lets the splash receive the keys that dismiss it.
    setFocusPolicy(Qt::StrongFocus);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is set here, but the timer starts only at the end of load.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmSplazsh::Timer1_Timer);
}

void frmSplazsh::load(int screenWidth)
{
    picture_ = splashPicture();
    setFixedSize(picture_.size());
    // An unshaped splash is only less pretty: a failure here is no matter.
    const QRegion shape = ShapeFromPicture(picture_);
    if (!shape.isEmpty())
        setMask(shape);
    windowplace::centre(*this);

    // The tune starts before the resolution check, which is why endProgram stops the music.
    if (platform_.settings.get(keys::Music))
        platform_.music.play(platform_.dataFile("Bumble.ogg"));

    // Only a width of exactly 640 is refused; any other width goes on to show the splash.
    if (screenWidth == 640) {
        platform_.dialogs.message("ORBA must be run with the screen resolution set at a minimum of 800 x 600.  "
                                  "Go to Start | Settings | Control Panel | Display | Settings | Screen Area");
        endProgram();
        return;
    }
    show();
    raise();
    activateWindow();
    setFocus();
    // The count restarts at each load, so a second showing again lasts the full 2.5 seconds.
    ticks_ = 0;
    Timer1->start();
}

void frmSplazsh::Timer1_Timer()
{
    // Pre-increment: the 25th timeout, at 2.5 s, stops the timer and dismisses.
    if (++ticks_ >= kTicksShown) {
        Timer1->stop();
        dismiss();
    }
}

void frmSplazsh::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void frmSplazsh::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    dismiss();
}

void frmSplazsh::keyPressEvent(QKeyEvent* event)
{
    // Keys such as Shift alone go to the base class and leave the splash up.
    if (isModifierOnly(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    dismiss();
}

void frmSplazsh::dismiss()
{
    // A second call, for example a click after the timer has fired, does nothing.
    if (closingByProgram_)
        return;
    // The place is taken before hiding, so dismissed carries where the splash last stood; the
    // music is left playing here.
    const QRect place = geometry();
    hide();
    Timer1->stop();
    closingByProgram_ = true;
    close();
    Q_EMIT dismissed(place);
}

void frmSplazsh::endProgram()
{
    Timer1->stop();
    platform_.music.stop();
    closingByProgram_ = true;
    close();
    Q_EMIT programEndWanted();
}

// Always accepts; a close started by dismiss or endProgram has already set the flag and emitted
// its own signal.
void frmSplazsh::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closingByProgram_)
        return;
    // The user closed the splash: the tune stops and the program ends.
    closingByProgram_ = true;
    Timer1->stop();
    platform_.music.stop();
    Q_EMIT programEndWanted();
}
