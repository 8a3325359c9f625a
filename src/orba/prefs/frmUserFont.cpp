/*
 * Builds a modal dialog with one row per font setting: a read-only sample, read-only name, style
 * and size boxes, "change" and "default" buttons and, on every row but ChoicesRow, a
 * Left/Right/Center group. The boxes hold the dialog's state: loadRows fills them from the
 * settings store when the dialog is built, changeFont and defaultFont rewrite them, and applyRow
 * rebuilds each sample's font from them. rows() reads the boxes and radio buttons back, and
 * saveFonts writes savedEntries of that into "FontSet" before accepting. Cancel rejects without
 * writing anything.
 */
#include "orba/prefs/frmUserFont.h"

#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "quizfile/Numbers.h"
#include "settings/Keys.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

using namespace userfonts;
using quizfile::fromQString;
using quizfile::toQString;

namespace {

// rows() stores a button's index as the row's alignment and qtAlignment maps it back, so this
// order has to match the values of AlignRight and AlignCentre.
constexpr std::array<const char*, 3> kAlignCaptions{"Left", "Right", "Center"};

// Any value that is neither AlignRight nor AlignCentre, out-of-range ones included, gives left.
Qt::Alignment qtAlignment(int alignment)
{
    return alignment == AlignRight ? Qt::AlignRight : alignment == AlignCentre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Turns a row or option index into the size_t the std::array members are indexed by; callers pass
// only 0..RowCount-1 or 0..2.
std::size_t at(int row) { return static_cast<std::size_t>(row); }

} // namespace

frmUserFont::frmUserFont(Platform& platform, QWidget* quizWindow)
    : QDialog(quizWindow), platform_(platform), quizWindow_(quizWindow)
{
    setObjectName(QStringLiteral("frmUserFont"));
    setWindowTitle(QStringLiteral("Choose Your Own Fonts!"));
    setModal(true);

    auto* grid = new QGridLayout;
    // Every widget has to exist before loadRows at the end, because showRow writes into all of
    // them.
    for (int row = 0; row < RowCount; ++row)
        buildRow(row, grid);

    cmdCancelFontChange = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancelFontChange->setObjectName(QStringLiteral("cmdCancelFontChange"));
    cmdSaveFontChange = new QPushButton(QStringLiteral("Change 'em! "), this);
    cmdSaveFontChange->setObjectName(QStringLiteral("cmdSaveFontChange"));
    // Enter cancels: a stray key never changes the fonts.
    cmdSaveFontChange->setAutoDefault(false);
    cmdCancelFontChange->setDefault(true);
    // Cancel writes nothing, so whatever the rows show is dropped.
    connect(cmdCancelFontChange, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSaveFontChange, &QPushButton::clicked, this, &frmUserFont::saveFonts);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancelFontChange);
    buttons->addWidget(cmdSaveFontChange);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);

    // Last, because it fills the boxes and radio buttons that buildRow made.
    loadRows();
}

void frmUserFont::buildRow(int row, QGridLayout* grid)
{
    const int line = row * 2;
    const QString sample = toQString(sampleText(row));
    // ChoicesRow's sample is a check box, so its txtSample entry stays null; applyRow and
    // alignSample depend on that.
    if (row == ChoicesRow) {
        chkSample = new QCheckBox(sample, this);
        chkSample->setObjectName(QStringLiteral("chkSample"));
        grid->addWidget(chkSample, line, 0, 1, 5);
    } else {
        auto* box = new QLineEdit(sample, this);
        box->setObjectName(QStringLiteral("txtSample%1").arg(row));
        box->setReadOnly(true);
        if (row == HelpCommentRow)
            setColours(box, colours::PaleCyan, Qt::black);
        else if (row == EssayRow)
            setColours(box, colours::Black, QColor(0x00, 0xff, 0x00));
        else
            setColours(box, colours::White, Qt::black);
        box->setAccessibleName(sample);
        txtSample[at(row)] = box;
        grid->addWidget(box, line, 0, 1, 5);
    }

    auto readOnlyBox = [this, row](const char* name, int width) {
        auto* box = new QLineEdit(this);
        // Gives names such as "txtFontName1", built from the prefix and the row.
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(row));
        box->setReadOnly(true);
        box->setMinimumWidth(width);
        return box;
    };
    txtFontName[at(row)] = readOnlyBox("txtFontName", 160);
    txtFontStyle[at(row)] = readOnlyBox("txtFontStyle", 90);
    txtFontSize[at(row)] = readOnlyBox("txtFontSize", 40);
    txtFontName[at(row)]->setAccessibleName(sample + QStringLiteral(": font"));
    txtFontStyle[at(row)]->setAccessibleName(sample + QStringLiteral(": style"));
    txtFontSize[at(row)]->setAccessibleName(sample + QStringLiteral(": size"));
    txtFontSize[at(row)]->setMaximumWidth(60);
    cmdChangeF[at(row)] = new QPushButton(QStringLiteral("change"), this);
    cmdChangeF[at(row)]->setObjectName(QStringLiteral("cmdChangeF%1").arg(row));
    cmdDefaultF[at(row)] = new QPushButton(QStringLiteral("default"), this);
    cmdDefaultF[at(row)]->setObjectName(QStringLiteral("cmdDefaultF%1").arg(row));
    // Not auto-default, so Enter still reaches Cancel after one of these has had focus.
    for (QPushButton* b : {cmdChangeF[at(row)], cmdDefaultF[at(row)]})
        b->setAutoDefault(false);
    // The row is captured by value, so each button acts only on its own row.
    connect(cmdChangeF[at(row)], &QPushButton::clicked, this, [this, row] { changeFont(row); });
    connect(cmdDefaultF[at(row)], &QPushButton::clicked, this, [this, row] { defaultFont(row); });
    grid->addWidget(txtFontName[at(row)], line + 1, 0);
    grid->addWidget(txtFontStyle[at(row)], line + 1, 1);
    grid->addWidget(txtFontSize[at(row)], line + 1, 2);
    grid->addWidget(cmdChangeF[at(row)], line + 1, 3);
    grid->addWidget(cmdDefaultF[at(row)], line + 1, 4);

    // ChoicesRow gets no alignment group, so its optAlign entries stay null; rows() tests the
    // first entry to tell.
    if (row == ChoicesRow)
        return;
    auto* frame = new QGroupBox(this);
    // Any row other than QuestionRow and HelpCommentRow takes the essay frame.
    const char* frameName = row == QuestionRow ? "fraAlignQ" : row == HelpCommentRow ? "fraAlignH" : "fraAlignE";
    frame->setObjectName(QLatin1String(frameName));
    (row == QuestionRow ? fraAlignQ : row == HelpCommentRow ? fraAlignH : fraAlignE) = frame;
    auto* options = new QVBoxLayout(frame);
    options->setContentsMargins(6, 2, 6, 2);
    options->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(QLatin1String(kAlignCaptions[at(i)]), frame);
        opt->setObjectName(QStringLiteral("%1_opt%2").arg(QLatin1String(frameName)).arg(i));
        // toggled fires for the button turned off as well as the one turned on; only the one now
        // checked realigns the sample.
        connect(opt, &QRadioButton::toggled, this, [this, row, i](bool on) {
            if (on)
                alignSample(row, i);
        });
        optAlign[at(row)][at(i)] = opt;
        options->addWidget(opt);
    }
    // The group spans both grid lines of the row, in column 5.
    grid->addWidget(frame, line, 5, 2, 1);
}

void frmUserFont::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a quiz window the dialog keeps the place Qt gives it.
    if (!quizWindow_)
        return;
    // Centred across the quiz window, just below its top edge.
    const QRect quiz = quizWindow_->frameGeometry();
    // For example, a quiz window at x 100 that is 800 wide, with a dialog 500 wide, puts the
    // dialog's left edge at 100 + 150 = 250.
    move(quiz.left() + (quiz.width() - frameGeometry().width()) / 2, quiz.top() + twipsToPixels(60));
}

void frmUserFont::loadRows()
{
    const SettingsStore& store = platform_.settings;
    for (int row = 0; row < RowCount; ++row) {
        const keys::FontKeys& k = dialogFontKeys(row);
        // Bold and italic become one style text and the size is shown through shortNumberText, the
        // same forms that changeFont writes.
        FontRow values{store.get(k.name), styleText(store.get(k.bold), store.get(k.italic)),
                       quizfile::shortNumberText(store.get(k.size)), std::nullopt};
        // Read as text: only "1" and "2" are anything but left.
        if (const auto align = dialogAlignKey(row))
            values.alignment = dialogAlignment(store.get(align->section, align->key, std::to_string(align->def)));
        // Rows for which dialogAlignKey gives nothing keep alignment unset, so showRow leaves
        // their radio buttons alone.
        showRow(row, values);
    }
}

void frmUserFont::showRow(int row, const FontRow& values)
{
    txtFontName[at(row)]->setText(toQString(values.name));
    txtFontStyle[at(row)]->setText(toQString(values.style));
    txtFontSize[at(row)]->setText(toQString(values.size));
    applyRow(row);
    if (values.alignment) {
        // Checking a button that is already checked emits no toggled signal, so the sample is
        // aligned directly as well; the alignment must be 0, 1 or 2.
        optAlign[at(row)][at(*values.alignment)]->setChecked(true);
        alignSample(row, *values.alignment);
    }
}

void frmUserFont::applyRow(int row)
{
    QWidget* sample = row == ChoicesRow ? static_cast<QWidget*>(chkSample) : txtSample[at(row)];
    // Starts from the sample's own font, so anything not set here stays as it was.
    QFont font = sample->font();
    font.setFamily(txtFontName[at(row)]->text());
    // Empty or non-numeric text still ends up as a size between keys::MinFontSize and
    // keys::MaxFontSize, because of the clamp.
    const double size = quizfile::leadingNumber(fromQString(txtFontSize[at(row)]->text()));
    font.setPointSizeF(std::clamp(size, keys::MinFontSize, keys::MaxFontSize));
    // Any other style text leaves the sample's weight and slant as they are.
    if (const auto flags = styleFlags(fromQString(txtFontStyle[at(row)]->text()))) {
        font.setBold(flags->bold);
        font.setItalic(flags->italic);
    }
    sample->setFont(font);
}

void frmUserFont::alignSample(int row, int alignment)
{
    // Null for ChoicesRow, whose check-box sample is never aligned.
    if (QLineEdit* sample = txtSample[at(row)])
        sample->setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
}

void frmUserFont::changeFont(int row)
{
    // Read through rows(), so the picker starts from what the row shows now, changes not yet saved
    // included; a style it cannot read starts the picker as neither bold nor italic.
    const FontRow now = rows()[at(row)];
    const auto flags = styleFlags(now.style).value_or(StyleFlags{});
    const auto picked = platform_.dialogs.pickFont(
        {now.name, quizfile::leadingNumber(now.size), flags.bold, flags.italic});
    // A cancelled picker leaves the row as it was.
    if (!picked || picked->name.size() < 2)
        return;
    txtFontName[at(row)]->setText(toQString(picked->name));
    // Written in the same forms as loadRows, so applyRow and saving read them the same way.
    txtFontSize[at(row)]->setText(toQString(quizfile::shortNumberText(picked->size)));
    txtFontStyle[at(row)]->setText(toQString(styleText(picked->bold, picked->italic)));
    applyRow(row);
}

// Resets the alignment as well as the font where the row has one; nothing is stored until "Change
// 'em! ".
void frmUserFont::defaultFont(int row) { showRow(row, defaultRow(row)); }

FontRows frmUserFont::rows() const
{
    FontRows out;
    for (int row = 0; row < RowCount; ++row) {
        FontRow& r = out[at(row)];
        r.name = fromQString(txtFontName[at(row)]->text());
        r.style = fromQString(txtFontStyle[at(row)]->text());
        r.size = fromQString(txtFontSize[at(row)]->text());
        // Only rows with an alignment group get a value: centre when no button is checked,
        // otherwise the index of the checked one.
        if (optAlign[at(row)][0]) {
            r.alignment = AlignCentre;
            for (int i = 0; i < 3; ++i)
                if (optAlign[at(row)][at(i)]->isChecked())
                    r.alignment = i;
        }
    }
    return out;
}

void frmUserFont::saveFonts()
{
    // Every entry is written before accept(), so the dialog closes only after the store holds the
    // new fonts.
    for (const auto& [key, value] : savedEntries(rows()))
        platform_.settings.save(keys::FontSet, key, value);
    accept();
}
