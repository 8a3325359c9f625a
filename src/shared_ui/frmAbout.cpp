/*
 * Gathers facts about the running system into text and builds the about window. currentSystemFacts
 * reads Qt's system and screen information, systemInfoText formats it, and cmdSysInfo_Click joins
 * them through the readSystemFacts hook and shows the text in a message box from
 * platform_.dialogs. The constructor lays out the labels and buttons at a fixed size before
 * centring, so the centring uses the window's final size.
 */
#include "shared_ui/frmAbout.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

using quizfile::fromQString;

SystemFacts currentSystemFacts()
{
    SystemFacts facts;
    facts.productName = fromQString(QSysInfo::prettyProductName());
    const QString kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    // trimmed drops the joining space when either the kernel type or its version is empty.
    facts.kernel = fromQString(kernel.trimmed());
    facts.cpu = fromQString(QSysInfo::currentCpuArchitecture());
    facts.qtVersion = qVersion();
    // Without a primary screen the sizes stay 0, and systemInfoText then leaves out the screen
    // line.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.screenWidth = screen->size().width();
        facts.screenHeight = screen->size().height();
    }
    return facts;
}

std::optional<std::string> systemInfoText(const SystemFacts& facts)
{
    // Only the system and kernel are tested: facts holding just a processor or Qt version still
    // count as unknown.
    if (facts.productName.empty() && facts.kernel.empty())
        return std::nullopt;
    std::string text;
    // An empty value is skipped without leaving a blank line, and CR LF goes only between lines,
    // never after the last one.
    auto line = [&text](const char* label, const std::string& value) {
        if (value.empty())
            return;
        if (!text.empty())
            text += "\r\n";
        text += label;
        text += value;
    };
    line("Operating system: ", facts.productName);
    line("Kernel: ", facts.kernel);
    line("Processor: ", facts.cpu);
    line("Qt: ", facts.qtVersion);
    if (facts.screenWidth > 0 && facts.screenHeight > 0)
        line("Screen: ", std::to_string(facts.screenWidth) + " x " + std::to_string(facts.screenHeight) + " pixels");
    // Not empty here: at least one of the first two lines was written.
    return text;
}

namespace {

QLabel* whiteLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so the text shows as written and is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

frmAbout::frmAbout(Platform& platform, QWidget* owner)
    : ToolWindow(owner), platform_(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(" About ORBA . . ."));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without autoFillBackground the black Window colour would not be painted behind the labels.
    setAutoFillBackground(true);

    lblTitle = whiteLabel(QStringLiteral("ORBA v%1.%2").arg(ORBA_VERSION_MAJOR).arg(ORBA_VERSION_MINOR), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QPalette gold = lblTitle->palette();
    gold.setColor(QPalette::WindowText, QColor(0xff, 0xcc, 0x33));
    lblTitle->setPalette(gold);

    lblAbout = whiteLabel(QStringLiteral("A quiz system for the desktop.\n\n"
                                         "orba asks the questions of a quiz script, keeps the\n"
                                         "score, and prints tests and answer keys.\n\n"
                                         "skrib, the Quiz Script Editor, writes and checks\n"
                                         "quiz scripts, plain or encrypted.\n\n"
                                         "renovo keeps both programs up to date."),
                          this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));

    lblBuilt = whiteLabel(QStringLiteral("Built with Qt " QT_VERSION_STR ". Thanks to everyone who\n"
                                         "writes a quiz and passes it on."),
                          this);
    lblBuilt->setObjectName(QStringLiteral("lblBuilt"));
    QPalette grey = lblBuilt->palette();
    grey.setColor(QPalette::WindowText, QColor(0xbb, 0xbb, 0xbb));
    lblBuilt->setPalette(grey);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Not auto-default, so Enter goes to cmdOK, the default button, even when the focus is on this
    // one.
    cmdSysInfo->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("okay! "), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(lblTitle);
    layout->addWidget(lblAbout);
    layout->addWidget(lblBuilt);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize fixes the window at the layout's size hint; activate applies it now, so size()
    // is already final for centreOnOwner below.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    // "okay! " is the way out for Escape too, which rejects the dialog.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    centreOnOwner(*this, owner);
}

void frmAbout::showAbout()
{
    // Centred again on each call, since the owner may have moved since the window was built.
    centreOnOwner(*this, parentWidget());
    show();
    raise();
    activateWindow();
}

void frmAbout::cmdSysInfo_Click()
{
    // KeepOpen holds off the auto-close for as long as the message box is up, and restarts it when
    // the handler returns if the window is still visible.
    const KeepOpen keepOpen(*this);
    ScopedDialogOwner owner(platform_.dialogs, this);
    // An empty readSystemFacts gives the unavailable message, as do facts with neither system nor
    // kernel.
    const std::optional<std::string> text = readSystemFacts ? systemInfoText(readSystemFacts()) : std::nullopt;
    if (text)
        platform_.dialogs.message(*text, MsgIcon::Information, MsgButtons::Ok, "System Info");
    else
        platform_.dialogs.message("System Information Is Unavailable At This Time", MsgIcon::Information);
}
