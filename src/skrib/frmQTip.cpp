/*
 * Builds the tip-of-the-day window and reads QTips.txt from the program's data folder once, in the
 * constructor, into tips_. A skrib::TipNavigator, made from the tip count and the stored
 * "QTipNum", decides which tip shows and which of Previous, Next and Mark may be used. Each button
 * asks the navigator to move, and when it does, showTip redraws the title and text and refreshes
 * the buttons. The constructor and Mark write "QTipNum", and the check box writes "QTips", which
 * frmSkrib::start reads to decide whether to open this window.
 */
#include "skrib/frmQTip.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/AnyKey.h"
#include "skrib/ScriptBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>
#include <iterator>

using quizfile::toQString;

const char* const frmQTip::MissingFileText =
    "if you go into the folder where you installed the ORBA and move or delete the file called QTips.txt, you end "
    "up stuck with this message.  (But you probably just figured that out right now, didn't you?)";

namespace {

constexpr const char* kNoTipsText = "The file QTips.txt holds no tips.";

// Reads the whole file as raw bytes with no line-end translation. An empty optional means the file
// could not be opened; an empty string means it opened and held nothing.
std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

frmQTip::frmQTip(Platform& platform, QWidget* owner)
    : ToolWindow(owner), platform_(platform)
{
    setObjectName(QStringLiteral("frmQTip"));
    setWindowTitle(QStringLiteral("Quiz Script Editor - Tip of the Day"));

    picTip = new QFrame(this);
    picTip->setObjectName(QStringLiteral("picTip"));
    picTip->setFrameShape(QFrame::Box);
    picTip->setFrameShadow(QFrame::Plain);
    picTip->setFixedSize(600, 250);
    QPalette white = picTip->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::WindowText, Qt::darkGray); // the panel's border

    white.setColor(QPalette::Text, Qt::black);
    picTip->setPalette(white);
    picTip->setAutoFillBackground(true);

    lblTitle = new QLabel(toQString(skrib::DefaultTipTitle), picTip);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->setWordWrap(true);
    // The title would inherit picTip's dark grey text colour, which is there for the border, so it
    // is set back to black here.
    QPalette ink = lblTitle->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(ink);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    txtTip = new QPlainTextEdit(picTip);
    txtTip->setObjectName(QStringLiteral("txtTip"));
    txtTip->setAccessibleName(lblTitle->text());
    txtTip->setReadOnly(true);
    txtTip->setFrameShape(QFrame::NoFrame);
    txtTip->setFocusPolicy(Qt::NoFocus);
    txtTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTip->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont tipFont(QStringLiteral("Courier New"));
    tipFont.setStyleHint(QFont::Monospace);
    tipFont.setPointSizeF(9.75);
    txtTip->setFont(tipFont);
    // Stays hidden until one of the constructor's three paths gives it text: the missing-file
    // message, the no-tips message or a tip.
    txtTip->hide();

    auto* panel = new QVBoxLayout(picTip);
    panel->setContentsMargins(16, 12, 12, 12);
    panel->setSpacing(10);
    panel->addWidget(lblTitle);
    panel->addWidget(txtTip, 1);
    panel->addStretch(0);

    cmdPrevious = new QPushButton(QStringLiteral("&Previous Tip"), this);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdMark = new QPushButton(QStringLiteral("&Mark as Last Tip Viewed"), this);
    cmdMark->setObjectName(QStringLiteral("cmdMark"));
    cmdMark->setEnabled(false);
    cmdOK = new QPushButton(QStringLiteral("Good Tip!!! "), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    chkShowTips = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkShowTips->setObjectName(QStringLiteral("chkShowTips"));
    chkShowTips->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdMark);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(picTip);
    layout->addLayout(buttons);
    layout->addWidget(chkShowTips);
    // With a fixed-size constraint the window takes the layout's size and cannot be resized.
    // Activating now gives it that size before it is centred.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    connect(cmdNext, &QPushButton::clicked, this, &frmQTip::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmQTip::cmdPrevious_Click);
    connect(cmdMark, &QPushButton::clicked, this, &frmQTip::cmdMark_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // Writes the setting as soon as the box is ticked or cleared, not when the window closes.
    connect(chkShowTips, &QCheckBox::toggled, this, [this](bool on) {
        platform_.settings.set(keys::QTips, on);
    });
    // The window sees every key before its controls do.
    installEventFilter(this);
    // Covers the children made above; a widget added after this loop would not pass its keys
    // through this filter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    centreOnOwner(*this, owner);

    const std::optional<std::string> file = readFile(platform_.dataFile("QTips.txt"));
    if (!file) {
        // Stepping through tips that are not there would go nowhere.
        cmdNext->setEnabled(false);
        cmdPrevious->setEnabled(false);
        txtTip->setPlainText(QString::fromLatin1(MissingFileText));
        txtTip->show();
        return;
    }
    tips_ = skrib::parseTips(*file);
    // The navigator gets the stored "QTipNum" and the count of parsed tips, and decides from them
    // which tip is current.
    nav_ = skrib::TipNavigator(static_cast<int>(tips_.size()),
                               platform_.settings.get(keys::QTipNum));
    // The file opened but held no tip. The buttons still follow the navigator here, unlike the
    // missing-file path, which turns off Next and Previous by hand.
    if (!nav_.hasTips()) {
        updateButtons();
        txtTip->setPlainText(QString::fromLatin1(kNoTipsText));
        txtTip->show();
        return;
    }
    showTip();
    // Stored once per opening, right after the first tip shows, using the number the navigator
    // gives. The next opening of the window reads it back through "QTipNum".
    platform_.settings.set(keys::QTipNum, nav_.numberToStore());
}

void frmQTip::updateButtons()
{
    cmdNext->setEnabled(nav_.canGoNext());
    cmdPrevious->setEnabled(nav_.canGoPrevious());
    cmdMark->setEnabled(nav_.canMark());
}

void frmQTip::showTip()
{
    updateButtons();
    // current() counts from 1, so tip 3 is tips_[2].
    const skrib::Tip& tip = tips_[static_cast<std::size_t>(nav_.current() - 1)];
    lblTitle->setText(toQString(tip.title));
    txtTip->setPlainText(skrib::shownFromAnsi(tip.text));
    txtTip->show();
}

void frmQTip::cmdNext_Click()
{
    if (nav_.next())
        showTip();
}

void frmQTip::cmdPrevious_Click()
{
    if (nav_.previous())
        showTip();
}

void frmQTip::cmdMark_Click()
{
    if (!nav_.canMark())
        return;
    // Stores whatever markAsLastViewed returns as "QTipNum". The buttons are then refreshed,
    // because the navigator's state after marking decides which stay enabled.
    platform_.settings.set(keys::QTipNum, nav_.markAsLastViewed());
    updateButtons();
}

bool frmQTip::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sits on the window and every child, so a key aimed at a button closes the window
    // instead. The event is consumed and the control never sees it; other events go on to the base
    // filter.
    if (closesOnAnyKey(e)) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
