/*
 * Builds the tip-of-the-day dialog, reads tips.txt from the program's data folder and steps
 * through its tips with a TipNavigator that decides which buttons are enabled and what number goes
 * under "TipNum". The constructor shows a fixed message instead of a tip when the file is missing
 * or holds no tips; otherwise it shows the current tip and stores the navigator's number at once.
 * Key events that closesOnAnyKey accepts, the Good Tip button and the title bar all end in reject,
 * which emits chaptersWanted once.
 */
#include "orba/prefs/frmTip.h"

#include "orba/prefs/TipsText.h"
#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/AnyKey.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>
#include <iterator>
#include <optional>

using quizfile::toQString;

namespace {

// Reads the whole file as bytes; none only when it cannot be opened, so an empty file gives an
// empty text.
std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

frmTip::frmTip(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("ORBA - Tip of the Day"));

    picTip = new QFrame(this);
    picTip->setObjectName(QStringLiteral("picTip"));
    picTip->setFrameShape(QFrame::Box);
    picTip->setFrameShadow(QFrame::Plain);
    // The panel's fixed size, together with SetFixedSize below, keeps the dialog from being
    // resized.
    picTip->setFixedSize(600, 240);
    QPalette white = picTip->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::darkGray); // the panel's border
    picTip->setPalette(white);
    picTip->setAutoFillBackground(true);

    Label1 = new QLabel(toQString(tips::FirstHeading), picTip);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QPalette ink = Label1->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(ink);
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSize(14);
    headingFont.setBold(true);
    Label1->setFont(headingFont);

    lblTipText = new QLabel(picTip);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setPalette(ink);
    QFont tipFont(QStringLiteral("Courier New"));
    tipFont.setStyleHint(QFont::Monospace);
    tipFont.setPointSizeF(9.75);
    lblTipText->setFont(tipFont);
    // Stays hidden until one of the paths at the end of the constructor gives it a text.
    lblTipText->hide();

    auto* panel = new QVBoxLayout(picTip);
    panel->setContentsMargins(16, 12, 12, 12);
    panel->setSpacing(10);
    panel->addWidget(Label1);
    panel->addWidget(lblTipText, 1);

    cmdPreviousTip = new QPushButton(QStringLiteral("&Previous Tip"), this);
    cmdPreviousTip->setObjectName(QStringLiteral("cmdPreviousTip"));
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdLastViewed = new QPushButton(QStringLiteral("&Mark as Last Tip Viewed"), this);
    cmdLastViewed->setObjectName(QStringLiteral("cmdLastViewed"));
    // Starts disabled; updateButtons enables it when the navigator allows marking.
    cmdLastViewed->setEnabled(false);
    cmdGoodTip = new QPushButton(QStringLiteral("Good Tip!!! "), this);
    cmdGoodTip->setObjectName(QStringLiteral("cmdGoodTip"));
    // Its click goes to reject, the same path as every other way of closing.
    cmdGoodTip->setDefault(true);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->setChecked(platform_.settings.get(keys::Tips));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPreviousTip);
    buttons->addWidget(cmdNextTip);
    buttons->addWidget(cmdLastViewed);
    buttons->addStretch(1);
    buttons->addWidget(cmdGoodTip);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(picTip);
    layout->addLayout(buttons);
    layout->addWidget(chkLoadTipsAtStartup);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(cmdPreviousTip, &QPushButton::clicked, this, &frmTip::cmdPreviousTip_Click);
    connect(cmdLastViewed, &QPushButton::clicked, this, &frmTip::cmdLastViewed_Click);
    connect(cmdGoodTip, &QPushButton::clicked, this, &frmTip::reject);
    // Each toggle writes "Tips" at once, so the choice is kept however the dialog is left.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this,
            [this](bool on) { platform_.settings.set(keys::Tips, on); });
    // The window sees every key before its controls do.
    installEventFilter(this);
    // Children are collected once here, so only widgets created above get the filter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Read after the widgets and filters are set up, so each early return below still leaves a
    // complete dialog.
    const std::optional<std::string> file = readFile(platform_.dataFile("tips.txt"));
    if (!file) {
        // Stepping through tips that are not there would go nowhere.
        cmdNextTip->setEnabled(false);
        cmdPreviousTip->setEnabled(false);
        lblTipText->setText(toQString(tips::MissingFileText));
        lblTipText->show();
        return;
    }
    tips_ = quizfile::tipLines(*file);
    // The navigator takes the tip count and the stored number and decides from them which tip
    // comes first.
    nav_ = quizfile::TipNavigator(static_cast<int>(tips_.size()), platform_.settings.get(keys::TipNum));
    if (!nav_.hasTips()) {
        // "TipNum" stays as it is: a file that gets its tips back goes on there.
        updateButtons();
        lblTipText->setText(toQString(tips::NoTipsText));
        lblTipText->show();
        return;
    }
    showTip();
    // Stores the number the navigator gives for this showing before the user presses anything.
    platform_.settings.set(keys::TipNum, nav_.numberToStore());
}

void frmTip::updateButtons()
{
    cmdNextTip->setEnabled(nav_.canGoNext());
    cmdPreviousTip->setEnabled(nav_.canGoPrevious());
    cmdLastViewed->setEnabled(nav_.canMark());
}

void frmTip::showTip()
{
    updateButtons();
    // current() is 1-based, hence the minus one; showTip runs only once hasTips() has held.
    const std::string& tip = tips_[static_cast<std::size_t>(nav_.current() - 1)];
    Label1->setText(toQString(tips::heading(nav_.current(), nav_.tipCount(), tip)));
    // A label breaks lines at LF alone.
    lblTipText->setText(toQString(tip).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblTipText->show();
}

void frmTip::cmdNextTip_Click()
{
    // next() and previous() report whether the position moved; nothing is redrawn when it did not.
    if (nav_.next())
        showTip();
}

void frmTip::cmdPreviousTip_Click()
{
    if (nav_.previous())
        showTip();
}

void frmTip::cmdLastViewed_Click()
{
    // Returns without writing when the navigator refuses marking, so "TipNum" changes here only
    // through markAsLastViewed.
    if (!nav_.canMark())
        return;
    platform_.settings.set(keys::TipNum, nav_.markAsLastViewed());
    // Refreshes the buttons, since marking may change what the navigator allows.
    updateButtons();
}

bool frmTip::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true swallows the event, so the focused control never sees the key.
    if (closesOnAnyKey(e)) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Every way out, the title bar's close included, comes here.
void frmTip::reject()
{
    // Closes first, then hands over; handedOver_ limits chaptersWanted to one emission even when
    // reject runs again.
    QDialog::reject();
    if (handedOver_)
        return;
    handedOver_ = true;
    Q_EMIT chaptersWanted();
}
