/*
 * The Pool Answers window, which runs the pool command on the editor's text, either for all
 * questions or for those with one tag from [PA] to [PE]. TagList is a spin box that shows tag
 * strings instead of numbers. start() resets and shows the window. cmdPool_Click gets the command
 * text, adds the chosen tag, runs the command under a busy cursor and hands the result to the
 * editor.
 */
#include "skrib/frmPoolSel.h"

#include "skrib/BusyCursor.h"
#include "skrib/ToolPlace.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/commands/Pools.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kTags = 5; // the window offers pools A to E

// Example: 0 gives "[PA]" and 4 gives "[PE]".
std::string tagText(int index) { return std::string("[P") + static_cast<char>('A' + index) + "]"; }

// The pool tags as a list that shows one item: the arrows, the wheel and
// the arrow keys move through them; nothing can be typed in.
class TagList final : public QSpinBox {
public:
    explicit TagList(QWidget* parent) : QSpinBox(parent)
    {
        // Values 0 to 4 stand for the five tags. The read-only line edit allows changes only by
        // stepping.
        setRange(0, kTags - 1);
        lineEdit()->setReadOnly(true);
        setAlignment(Qt::AlignCenter);
    }

protected:
    QString textFromValue(int value) const override { return QString::fromLatin1(tagText(value)); }
    // Text that is no tag keeps the current value.
    int valueFromText(const QString& text) const override
    {
        for (int i = 0; i < kTags; ++i)
            if (text == QString::fromLatin1(tagText(i)))
                return i;
        return value();
    }
    // Only a complete tag string is acceptable, so partial edits are rejected.
    QValidator::State validate(QString& text, int&) const override
    {
        for (int i = 0; i < kTags; ++i)
            if (text == QString::fromLatin1(tagText(i)))
                return QValidator::Acceptable;
        return QValidator::Invalid;
    }
};

} // namespace

frmPoolSel::frmPoolSel(frmSkrib& editor) : ToolWindow(&editor), editor_(editor)
{
    setObjectName(QStringLiteral("frmPoolSel"));
    setWindowTitle(QStringLiteral(" Pool Answers from Selected Text"));

    fraPool = new QGroupBox(QStringLiteral("Pool Answers from"), this);
    fraPool->setObjectName(QStringLiteral("fraPool"));
    optAll = new QRadioButton(QStringLiteral("all questions"), fraPool);
    optAll->setObjectName(QStringLiteral("optAll"));
    optTagged = new QRadioButton(QStringLiteral("questions tagged"), fraPool);
    optTagged->setObjectName(QStringLiteral("optTagged"));
    lstTag = new TagList(fraPool);
    lstTag->setObjectName(QStringLiteral("lstTag"));
    auto* options = new QGridLayout(fraPool);
    options->addWidget(optAll, 0, 0);
    options->addWidget(optTagged, 1, 0);
    options->addWidget(lstTag, 1, 1);
    options->setColumnStretch(2, 1);

    cmdPool = new QPushButton(QStringLiteral("Pool Selected"), this);
    cmdPool->setObjectName(QStringLiteral("cmdPool"));
    cmdPool->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPool);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    lblInfo = new QLabel(QStringLiteral("Answers will be pooled either from the cursor down to the end of the quiz or "
                                        "from any area of the script which you select (highlight).  Make sure that "
                                        "the cursor or the selection area begins on the line with the QUESTION "
                                        "PRECEEDING the answers you want pooled."),
                         this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(fraPool, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblInfo);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A fixed width lets the word-wrapped label work out its height, which the fixed-size layout
    // then takes on.
    lblInfo->setFixedWidth(380);

    connect(cmdPool, &QPushButton::clicked, this, &frmPoolSel::cmdPool_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmPoolSel::start()
{
    // Each start resets the choice to all questions. The chosen tag is kept.
    optAll->setChecked(true);
    adjustSize();
    placeAtEditorRight(*this, editor_);
    show();
    raise();
    activateWindow();
}

std::string frmPoolSel::chosenTag() const { return tagText(lstTag->value()); }

void frmPoolSel::cmdPool_Click()
{
    std::optional<frmSkrib::CommandText> text;
    {
        // The editor may ask about characters a quiz file cannot hold.
        KeepOpen open(*this);
        text = editor_.commandText();
    }
    if (!text)
        return;
    skrib::CommandInput input = text->input();
    // An empty tag means all questions.
    input.choices.poolTag = optTagged->isChecked() ? chosenTag() : std::string();
    skrib::CommandResult result;
    {
        // The busy cursor lasts only while the command runs, and returns before the result is
        // applied.
        BusyCursor busy;
        result = skrib::poolAnswers(input);
    }
    // The window is closed before the editor applies the result.
    close();
    editor_.applyCommandResult(*text, result);
}
