/*
 * Builds the print options window and turns its controls into PrintOptions for printing or
 * preview. buildControls creates and wires every widget once. load then hides the parts the print
 * mode has no use for and fills the controls from the default settings. The settings buttons move
 * values between the controls and the settings store, and loadSettings and saveSettings walk the
 * same rows in the same order. Preview and Print each emit a signal carrying options(), read from
 * the controls at the moment of the click, and the margin choice is kept in marginIndex_ and
 * margin_ as its radio buttons toggle.
 */
#include "orba/print/frmPrintHeader.h"

#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "quizfile/Numbers.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "shared_ui/Accessible.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using quizfile::fromQString;
using quizfile::toQString;

namespace {

// Caption i belongs to margin option i, in the same order as MarginByIndex.
constexpr const char* kMarginCaptions[10] = {
    "Printer Default", "1/4\" (0.6 cm)", "1/3\" (0.8 cm)", "3/8\" (1.0 cm)", "1/2\" (1.3 cm)",
    "5/8\" (1.6 cm)",  "3/4\" (2.0 cm)", "1\" (2.5 cm)",   "1.25\" (3.2 cm)", "1.5\" (3.8 cm)"};

// A sketch of a wrapped question: with the indent on, the second line starts
// under the text, not under the number.
QPixmap wrapIndentSketch(bool indentOn)
{
    // In a 112 by 44 picture the number sits at x 4 and the first text bar at x 24; the two bars
    // below start at 24 with the indent and at 4 without it.
    QPixmap pic(112, 44);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(QRect(4, 4, 16, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1."));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::darkGray);
    p.drawRect(24, 8, 82, 4);
    // The second bar ends at 106 either way, the same right end as the first bar (24 + 82), while
    // the third bar is a fixed 60 wide.
    const int x2 = indentOn ? 24 : 4;
    p.drawRect(x2, 20, 106 - x2, 4);
    p.drawRect(x2, 32, 60, 4);
    return pic;
}

// The button is owned by the frame, and Qt makes radio buttons with one parent exclusive, so each
// group box holds exactly one choice.
QRadioButton* option(const QString& caption, QGroupBox* frame, QLayout* layout, const QString& name)
{
    auto* b = new QRadioButton(caption, frame);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

// Callers turn the current index into a value as index + 1, so the order of the entries is the
// order of the values.
QComboBox* oneRowList(const QStringList& entries, const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(0);
    return list;
}

// indexed("optM", 3) gives "optM(3)", the object name of the fourth margin button.
QString indexed(const char* base, int i)
{
    return QLatin1String(base) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

} // namespace

// Controls come out of this without loaded values; load fills them from the default settings.
frmPrintHeader::frmPrintHeader(const QuizState& state, Platform& platform, QWidget* owner)
    : ToolWindow(owner), state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmPrintHeader"));
    setWindowTitle(QStringLiteral("Print Header & Print Options"));
    buildControls();
}

void frmPrintHeader::buildControls()
{
    auto* grid = new QGridLayout(this);

    // Header lines and their fonts.
    auto* header = new QGridLayout;
    // Header rows 2..4 are the student blanks, which share the single lblStudentBlanks label
    // instead of having captions of their own.
    const QString rowCaptions[5] = {QStringLiteral("Title:"), QStringLiteral("Subtitle:"), {}, {}, {}};
    lblStudentBlanks = new QLabel(QStringLiteral("Student Blanks:"), this);
    lblStudentBlanks->setObjectName(QStringLiteral("lblStudentBlanks"));
    for (int i = 0; i < 5; ++i) {
        chkTitle[i] = new QCheckBox(rowCaptions[i], this);
        chkTitle[i]->setObjectName(indexed("chkTitle", i));
        txtTitle[i] = new QLineEdit(this);
        txtTitle[i]->setObjectName(indexed("txtTitle", i));
        // The student blank lines show no caption of their own.
        const QString lineName =
            i < 2 ? accessible::spoken(rowCaptions[i]) : QStringLiteral("Student Blank %1").arg(i - 1);
        txtTitle[i]->setAccessibleName(lineName);
        chkTitle[i]->setAccessibleName(QStringLiteral("Print ") + lineName);
        txtTitle[i]->setMinimumWidth(340);
        // Whatever changes a line's text (typing or loading) means to print it.
        QCheckBox* tick = chkTitle[i];
        // setText emits textChanged whenever it changes the text, so loading a text ticks its box
        // too; loadSettings depends on this.
        connect(txtTitle[i], &QLineEdit::textChanged, this, [tick] { tick->setChecked(true); });
        const int row = i < 2 ? i : i + 1;
        header->addWidget(chkTitle[i], row, 0);
        header->addWidget(txtTitle[i], row, 1, 1, 3);
    }
    header->addWidget(lblStudentBlanks, 2, 0, 1, 2);

    const QString fontCaptions[4] = {QStringLiteral("Title Font:"), QStringLiteral("Subtitle Font:"),
                                     QStringLiteral("Student Blanks Font:"), QStringLiteral("Body Font:")};
    // Font row i matches FontPart i (Title, Subtitle, StudentBlanks, Body), which lets options()
    // copy each row straight into fonts[i].
    for (int i = 0; i < 4; ++i) {
        lblFont[i] = new QLabel(fontCaptions[i], this);
        lblFont[i]->setObjectName(indexed("lblFont", i));
        txtFontName[i] = new QLineEdit(this);
        txtFontName[i]->setObjectName(indexed("txtFontName", i));
        // Name and size fields are read-only, so they change only through changeFont's font dialog
        // or through loaded settings.
        txtFontName[i]->setReadOnly(true);
        txtFontSize[i] = new QLineEdit(this);
        txtFontSize[i]->setObjectName(indexed("txtFontSize", i));
        txtFontName[i]->setAccessibleName(accessible::spoken(fontCaptions[i]));
        txtFontSize[i]->setAccessibleName(accessible::spoken(fontCaptions[i]) + QStringLiteral(" size"));
        txtFontSize[i]->setReadOnly(true);
        txtFontSize[i]->setMaximumWidth(48);
        cmdChangeF[i] = new QPushButton(QStringLiteral("change"), this);
        cmdChangeF[i]->setObjectName(indexed("cmdChangeF", i));
        cmdChangeF[i]->setAutoDefault(false);
        // i is captured by value, so each button opens the dialog for its own row.
        connect(cmdChangeF[i], &QPushButton::clicked, this, [this, i] { changeFont(i); });
        // Font rows take grid rows 6..9, below the header lines in rows 0..5.
        header->addWidget(lblFont[i], 6 + i, 0);
        header->addWidget(txtFontName[i], 6 + i, 1);
        header->addWidget(txtFontSize[i], 6 + i, 2);
        header->addWidget(cmdChangeF[i], 6 + i, 3);
    }
    grid->addLayout(header, 0, 0, 1, 3);

    // Left column: blanks, blank lines, wrap indent and lengths.
    auto* left = new QVBoxLayout;
    fraSBA = new QGroupBox(QStringLiteral("Student Blanks Align"), this);
    fraSBA->setObjectName(QStringLiteral("fraSBA"));
    auto* sba = new QVBoxLayout(fraSBA);
    optSBA[0] = option(QStringLiteral("Left Side of Page"), fraSBA, sba, indexed("optSBA", 0));
    optSBA[1] = option(QStringLiteral("Right Side of Page"), fraSBA, sba, indexed("optSBA", 1));
    left->addWidget(fraSBA);

    fraBLF = new QGroupBox(QStringLiteral("Blank Line Format"), this);
    fraBLF->setObjectName(QStringLiteral("fraBLF"));
    auto* blf = new QVBoxLayout(fraBLF);
    optBLF[0] = option(QStringLiteral("single blank line after entire Q && A"), fraBLF, blf, indexed("optBLF", 0));
    optBLF[1] = option(QStringLiteral("blank line between Q && A, two after"), fraBLF, blf, indexed("optBLF", 1));
    left->addWidget(fraBLF);

    fraWI = new QGroupBox(QStringLiteral("Wrap Indent"), this);
    fraWI->setObjectName(QStringLiteral("fraWI"));
    auto* wi = new QHBoxLayout(fraWI);
    auto* wiOptions = new QVBoxLayout;
    optWI[0] = option(QStringLiteral("On"), fraWI, wiOptions, indexed("optWI", 0));
    optWI[1] = option(QStringLiteral("Off"), fraWI, wiOptions, indexed("optWI", 1));
    wi->addLayout(wiOptions);
    for (int i = 0; i < 2; ++i) {
        WIPic[i] = new QLabel(fraWI);
        WIPic[i]->setObjectName(indexed("WIPic", i));
        WIPic[i]->setPixmap(wrapIndentSketch(i == 0));
        WIPic[i]->setFrameShape(QFrame::Box);
        wi->addWidget(WIPic[i]);
    }
    // Only optWI[0]'s toggled signal switches the sketches, so both stay visible until that button
    // first changes state.
    connect(optWI[0], &QRadioButton::toggled, this, [this](bool on) {
        WIPic[0]->setVisible(on);
        WIPic[1]->setVisible(!on);
    });
    left->addWidget(fraWI);

    auto* lengths = new QGridLayout;
    // Index + 1 is the fill-in length in quarters of a line: "full line" (index 3) gives
    // fillInQuarters 4.
    lstABL[0] = oneRowList({QStringLiteral("1/4 line"), QStringLiteral("1/2 line"), QStringLiteral("3/4 line"),
                            QStringLiteral("full line")},
                           indexed("lstABL", 0), this);
    QStringList essayLines;
    // Entries run from "1 line" to "8 lines", and index + 1 is essayLines.
    for (int n = 1; n <= 8; ++n)
        essayLines << QString::number(n) + (n == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
    lstABL[1] = oneRowList(essayLines, indexed("lstABL", 1), this);
    lengths->addWidget(new QLabel(QStringLiteral("Fill in the Blank length:"), this), 0, 0);
    lengths->addWidget(lstABL[0], 0, 1);
    lengths->addWidget(new QLabel(QStringLiteral("Flash Card / Essay length:"), this), 1, 0);
    lengths->addWidget(lstABL[1], 1, 1);
    left->addLayout(lengths);
    left->addStretch();
    grid->addLayout(left, 1, 0);

    // Middle: the margins.
    fraM = new QGroupBox(QStringLiteral("Margins"), this);
    fraM->setObjectName(QStringLiteral("fraM"));
    auto* margins = new QVBoxLayout(fraM);
    for (int i = 0; i < 10; ++i) {
        optM[i] = option(QLatin1String(kMarginCaptions[i]), fraM, margins, indexed("optM", i));
        // Both the newly checked button and the unchecked one emit toggled, but only the checked
        // one acts, so one click calls selectMargin once.
        connect(optM[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                selectMargin(i);
        });
    }
    grid->addWidget(fraM, 1, 1, Qt::AlignTop);

    // Right: answer key, copies, the settings buttons and printing.
    auto* right = new QVBoxLayout;
    fraAK = new QGroupBox(QStringLiteral("Answer Key"), this);
    fraAK->setObjectName(QStringLiteral("fraAK"));
    auto* ak = new QVBoxLayout(fraAK);
    optAK[0] = option(QStringLiteral("Print just the answers."), fraAK, ak, indexed("optAK", 0));
    optAK[1] = option(QStringLiteral("Print both the questions and the answers."), fraAK, ak, indexed("optAK", 1));
    right->addWidget(fraAK);

    fraCopies = new QGroupBox(QStringLiteral("Copies"), this);
    fraCopies->setObjectName(QStringLiteral("fraCopies"));
    auto* copies = new QGridLayout(fraCopies);
    QStringList counts;
    // Entries run 1..50, and index + 1 is the copy count.
    for (int n = 1; n <= 50; ++n)
        counts << QString::number(n);
    lstC = oneRowList(counts, QStringLiteral("lstC"), fraCopies);
    copies->addWidget(new QLabel(QStringLiteral("Number of Copies:"), fraCopies), 0, 0);
    copies->addWidget(lstC, 0, 1);
    chkCAK = new QCheckBox(QStringLiteral("Print only one answer key"), fraCopies);
    chkCAK->setObjectName(QStringLiteral("chkCAK"));
    // This box, the copy list and the two length lists are never read or written by loadSettings
    // or saveSettings, so they keep whatever the user chose while the window exists.
    chkCAK->setChecked(true);
    copies->addWidget(chkCAK, 1, 0, 1, 2);
    right->addWidget(fraCopies);

    const QString settingCaptions[3] = {QStringLiteral("Load User Settings"), QStringLiteral("Save User Settings"),
                                        QStringLiteral("Load Default Settings")};
    for (int i = 0; i < 3; ++i) {
        cmdSetting[i] = new QPushButton(settingCaptions[i], this);
        cmdSetting[i]->setObjectName(indexed("cmdSetting", i));
        cmdSetting[i]->setAutoDefault(false);
        right->addWidget(cmdSetting[i]);
    }
    // Load User Settings reads the settings store, while Load Default Settings takes each key's
    // own default without touching the store.
    connect(cmdSetting[0], &QPushButton::clicked, this, [this] { loadSettings(true); });
    connect(cmdSetting[1], &QPushButton::clicked, this, &frmPrintHeader::askToSaveSettings);
    connect(cmdSetting[2], &QPushButton::clicked, this, [this] { loadSettings(false); });
    right->addStretch();
    // The pages as they will print, before paper is spent.
    cmdPreview = new QPushButton(QStringLiteral("Print Preview..."), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setAutoDefault(false);
    // The options are read from the controls at click time, and KeepOpen stays in scope while the
    // signal's receivers run.
    connect(cmdPreview, &QPushButton::clicked, this, [this] {
        KeepOpen keep(*this);
        Q_EMIT previewRequested(options());
    });
    right->addWidget(cmdPreview);
    cmdPrintItUp = new QPushButton(QStringLiteral("Print It Up!!! "), this);
    cmdPrintItUp->setObjectName(QStringLiteral("cmdPrintItUp"));
    // Of all the window's push buttons, this is the only one marked as default; the others have
    // autoDefault turned off.
    cmdPrintItUp->setDefault(true);
    QFont big = cmdPrintItUp->font();
    big.setBold(true);
    cmdPrintItUp->setFont(big);
    cmdPrintItUp->setMinimumHeight(40);
    connect(cmdPrintItUp, &QPushButton::clicked, this, &frmPrintHeader::printItUp);
    right->addWidget(cmdPrintItUp);
    grid->addLayout(right, 1, 2);
}

void frmPrintHeader::load()
{
    // Key-only printing hides everything about student blanks. The answer key box shows for
    // key-only and for both, and the one-key check box shows only for both, the only mode where
    // copies of tests and keys are printed together.
    const bool keyOnly = state_.PrintMode == modes::Print::AnswerKey;
    const bool both = state_.PrintMode == modes::Print::Both;
    // An answer key carries no student blanks.
    for (int i = 2; i < 5; ++i) {
        chkTitle[i]->setVisible(!keyOnly);
        txtTitle[i]->setVisible(!keyOnly);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblFont[2]), static_cast<QWidget*>(txtFontName[2]),
                       static_cast<QWidget*>(txtFontSize[2]), static_cast<QWidget*>(cmdChangeF[2]),
                       static_cast<QWidget*>(fraSBA), static_cast<QWidget*>(lblStudentBlanks)})
        w->setVisible(!keyOnly);
    fraAK->setVisible(keyOnly || both);
    chkCAK->setVisible(both);
    // Each load starts from the default settings and overwrites what was there before; adjustSize
    // then fits the window around the parts still visible.
    loadSettings(false);
    adjustSize();
}

void frmPrintHeader::loadSettings(bool user)
{
    using namespace keys::printSet;
    const SettingsStore& store = platform_.settings;
    // With user false the store is never read, and each value is the key's own default.
    auto number = [&](const Setting<int>& k) { return user ? store.get(k) : k.def; };
    auto text = [&](const Setting<std::string_view>& k) { return toQString(user ? store.get(k) : std::string(k.def)); };
    // A stored index no option has leaves the choice as it is.
    auto select = [](auto& options, int index) {
        if (index >= 0 && index < static_cast<int>(options.size()))
            options[static_cast<std::size_t>(index)]->setChecked(true);
    };

    // Never stored: the quiz names its own title.
    txtTitle[0]->setText(toQString(state_.QuizTitle.empty() ? state_.QuizName : state_.QuizTitle));
    // In the order they are saved: a loaded text ticks its line after the
    // line's check box was set, as typing it would.
    for (int row = 0; row < 5; ++row) {
        chkTitle[row]->setChecked(number(chkT[row]) != 0);
        if (row >= 1 && row <= 3)
            txtTitle[row]->setText(text(txtT[row - 1]));
        if (row < 4) {
            txtFontName[row]->setText(text(txtFN[row]));
            txtFontSize[row]->setText(text(txtFS[row]));
        }
        if (row == 1)
            optSBA[(user ? store.get(optSBA1) : optSBA1.def) ? 1 : 0]->setChecked(true);
    }
    // Checking a different margin button runs selectMargin through its toggled signal, which keeps
    // marginIndex_ and margin_ in step with the buttons.
    select(optM, number(keys::printSet::optM));
    select(optBLF, number(optBLF0));
    select(optAK, number(optAK0));
    select(optWI, number(optWI0));
}

void frmPrintHeader::saveSettings()
{
    using namespace keys::printSet;
    SettingsStore& store = platform_.settings;
    // A two-button group is stored as 0 when its first button is checked and as 1 otherwise, so a
    // group with neither button checked is saved as 1.
    auto chosen = [](const auto& options) { return options[0]->isChecked() ? 0 : 1; };
    for (int row = 0; row < 5; ++row) {
        store.set(chkT[row], chkTitle[row]->isChecked() ? 1 : 0);
        if (row >= 1 && row <= 3)
            store.set(txtT[row - 1], fromQString(txtTitle[row]->text()));
        if (row < 4) {
            store.set(txtFN[row], fromQString(txtFontName[row]->text()));
            store.set(txtFS[row], fromQString(txtFontSize[row]->text()));
        }
        if (row == 1)
            store.set(optSBA1, optSBA[1]->isChecked());
    }
    // The margin is saved from marginIndex_ rather than read back from the buttons.
    store.set(keys::printSet::optM, marginIndex_);
    store.set(optBLF0, chosen(optBLF));
    store.set(optAK0, chosen(optAK));
    store.set(optWI0, chosen(optWI));
}

void frmPrintHeader::askToSaveSettings()
{
    KeepOpen keep(*this);
    // Settings are written only when the answer is Ok, and KeepOpen stays in scope while the
    // question is up.
    if (platform_.dialogs.message("Overwrite User Print Settings?", MsgIcon::Question, MsgButtons::OkCancel) ==
        MsgAnswer::Ok)
        saveSettings();
}

void frmPrintHeader::changeFont(int row)
{
    const auto r = static_cast<std::size_t>(row);
    FontChoice initial;
    initial.name = fromQString(txtFontName[r]->text());
    initial.size = quizfile::leadingNumber(fromQString(txtFontSize[r]->text()));
    std::optional<FontChoice> chosen;
    {
        KeepOpen keep(*this);
        chosen = platform_.dialogs.pickFont(initial);
    }
    // A cancelled dialog, or a font name shorter than two characters, leaves the row as it was.
    if (!chosen || chosen->name.size() < 2)
        return;
    txtFontName[r]->setText(toQString(chosen->name));
    // QString::number gives the shortest form of the size, so 12.0 is written as "12" and 10.5 as
    // "10.5".
    txtFontSize[r]->setText(QString::number(chosen->size));
}

void frmPrintHeader::selectMargin(int index)
{
    marginIndex_ = index;
    // index comes only from the ten margin buttons, so it stays within MarginByIndex; option 4,
    // for example, gives a margin of 13.
    margin_ = print::MarginByIndex[static_cast<std::size_t>(index)];
}

print::PrintOptions frmPrintHeader::options() const
{
    print::PrintOptions o;
    for (std::size_t i = 0; i < 5; ++i) {
        o.lineOn[i] = chkTitle[i]->isChecked();
        o.lineText[i] = fromQString(txtTitle[i]->text());
    }
    for (std::size_t i = 0; i < 4; ++i) {
        o.fonts[i].name = fromQString(txtFontName[i]->text());
        // 0 (or less) leaves the size alone; anything else is held to a size a page can hold.
        const double size = quizfile::leadingNumber(fromQString(txtFontSize[i]->text()));
        o.fonts[i].size = size > 0 ? std::clamp(size, keys::MinFontSize, keys::MaxFontSize) : 0;
    }
    // When neither button of a pair is checked, the fields fall back as follows: blanks align
    // Left, blank lines AfterEach, key form AnswersOnly, and wrapIndent false.
    o.blanksAlign = optSBA[1]->isChecked() ? print::StudentBlanksAlign::Right : print::StudentBlanksAlign::Left;
    // These come from the fields selectMargin keeps, not from the buttons.
    o.marginIndex = marginIndex_;
    o.margin = margin_;
    o.blankLines = optBLF[1]->isChecked() ? print::BlankLineForm::BetweenAndTwo : print::BlankLineForm::AfterEach;
    o.wrapIndent = optWI[0]->isChecked();
    // Combo indices start at 0, so the third entry (index 2) gives 3 quarters, 3 essay lines or 3
    // copies.
    o.fillInQuarters = lstABL[0]->currentIndex() + 1;
    o.essayLines = lstABL[1]->currentIndex() + 1;
    o.keyForm = optAK[1]->isChecked() ? print::AnswerKeyForm::QuestionsAndAnswers : print::AnswerKeyForm::AnswersOnly;
    o.copies = lstC->currentIndex() + 1;
    o.onlyOneAnswerKey = chkCAK->isChecked();
    return o;
}

void frmPrintHeader::printItUp()
{
    {
        // The printer's own dialogs come up over this window.
        KeepOpen keep(*this);
        // The options are read before close(), while the controls still hold the user's choices.
        Q_EMIT printRequested(options());
    }
    // The window closes once the receivers return, whatever happened to the printout.
    close();
}
