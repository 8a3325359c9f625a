#include "renovo/frmZidaRe.h"

#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Window geometry in twips.
constexpr int kWidth = 4200;
constexpr int kHeight = 2430;
constexpr int kTrackWidth = 3045;
constexpr int kTrackHeight = 270;
constexpr int kPicture = 210;
constexpr int kTrackTop = 900;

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

QLabel* centredLabel(QWidget* parent, int top, int height)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(twipsToRect(120, top, kWidth - 240, height));
    return label;
}

} // namespace

frmZidaRe::frmZidaRe(Platform& platform, const std::string& server, std::int64_t ownVersion)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , platform_(platform)
    , run_(platform.downloader, {platform.folder.path(), server, ownVersion})
{
    setObjectName(QStringLiteral("frmZidaRe"));
    setWindowTitle(QStringLiteral(" ORBA Auto-Update"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    lblConnection = centredLabel(this, 120, 720);
    lblConnection->setObjectName(QStringLiteral("lblConnection"));

    picVolume = new QWidget(this);
    picVolume->setObjectName(QStringLiteral("picVolume"));
    picVolume->setAutoFillBackground(true);
    QPalette white = picVolume->palette();
    white.setColor(QPalette::Window, Qt::white);
    picVolume->setPalette(white);
    picVolume->setGeometry(twipsToRect((kWidth - kTrackWidth) / 2, kTrackTop, kTrackWidth, kTrackHeight));

    imgProgress = new QLabel(picVolume);
    imgProgress->setObjectName(QStringLiteral("imgProgress"));
    imgProgress->setPixmap(progressPicture());

    lblProgress = centredLabel(this, 1260, 255);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblStatus = centredLabel(this, 1560, 255);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    cmdRestart = new QPushButton(QStringLiteral("RESTART ORBA"), this);
    cmdRestart->setObjectName(QStringLiteral("cmdRestart"));
    cmdRestart->setGeometry(twipsToRect((kWidth - 1800) / 2, 1920, 1800, 375));
    cmdRestart->hide();
    connect(cmdRestart, &QPushButton::clicked, this, &frmZidaRe::cmdRestart_Click);

    run_.changed = [this] { showRun(); };
    showRun();
}

frmZidaRe::~frmZidaRe()
{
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
    const int top = twipsToPixels((kTrackHeight - kPicture) / 2.0);
    imgProgress->setGeometry(twipsToRect(run_.pictureOffset(), 0, kPicture, kPicture).translated(0, top));
    cmdRestart->setVisible(run_.state() == renovo::UpdateRun::State::Complete);
}

void frmZidaRe::cmdRestart_Click()
{
    if (!platform_.shell.startProgram("orba")) {
        platform_.dialogs.message("ORBA could not be started. Please start it yourself.", MsgIcon::Warning);
        return;
    }
    close();
}
