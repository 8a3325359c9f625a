/*
 * Computes the twips rectangles of the quiz window's controls from its scale width and height.
 * quizMeasures derives the shared measures: H is half the width, W the question width, Q the
 * question-area height and B the top of the button row. Every other layout function takes that
 * result, so it must be recomputed whenever the size changes. Results are plain rectangle values,
 * and nothing is kept between calls.
 */
#include "orba/runner/logic/QuizLayout.h"

#include "quizfile/Numbers.h"

#include <algorithm>

namespace {

constexpr int kMargin = 240;
constexpr int kQuestionLeft = 105;
constexpr int kMarkSize = 375;
constexpr int kStepButtonSize = 495;
constexpr int kBlankWidth = 11400;
constexpr int kBlankHeight = 465;
constexpr int kFlashWidth = 8415;
constexpr int kFlashHeight = 1575;

// Goes through quizfile::roundHalfEven for every position and size that involves a division.
int rounded(double value) { return static_cast<int>(quizfile::roundHalfEven(value)); }

} // namespace

QuizMeasures quizMeasures(int scaleWidth, int scaleHeight)
{
    QuizMeasures m;
    m.scaleWidth = scaleWidth;
    m.scaleHeight = scaleHeight;
    // For a scale of 12000 × 9000: H = 6000, W = 11760, Q = 3375 and B = 8310.
    m.H = rounded(scaleWidth / 2.0);
    m.W = scaleWidth - 240;
    m.Q = rounded(scaleHeight * 0.375);
    m.B = scaleHeight - 690;
    return m;
}

TwipsRect questionBoxRect(const QuizMeasures& m) { return {kQuestionLeft, 0, m.W, m.Q}; }

ButtonRowLayout buttonRowLayout(const QuizMeasures& m)
{
    ButtonRowLayout l;
    // The small buttons sit 120 twips below the top of the taller Submit button.
    const int row = m.B + 120;
    l.cmdSubmit = {kMargin, m.B, 2415, 615};
    l.cmdHelp = {kMargin + 2415 + 120, row, kStepButtonSize, kStepButtonSize};
    l.cmdPic = {l.cmdHelp.left + kStepButtonSize + 60, row, kStepButtonSize, kStepButtonSize};
    // The four step buttons are placed around the centre H at offsets -1327, -647, +32 and +713,
    // about 680 twips apart.
    l.cmdBack = {m.H - 1327, row, kStepButtonSize, kStepButtonSize};
    l.cmdOneBack = {m.H - 647, row, kStepButtonSize, kStepButtonSize};
    l.cmdOneUp = {m.H + 32, row, kStepButtonSize, kStepButtonSize};
    l.cmdUp = {m.H + 713, row, kStepButtonSize, kStepButtonSize};
    // The timer sits over the blank start of the tally's score line. Both
    // keep a 60-twip margin to the window's right and bottom edges, so that
    // neither looks cut off.
    l.txtTally = {m.scaleWidth - 3960, m.B - 30, 3900, 660};
    // The countdown sits in the seven spaces that open the tally's second
    // line; any wider and it covers the start of "Your Score:".
    l.txtTimr = {m.scaleWidth - 3960 + 30, m.B + 330, 960, 300};
    return l;
}

ChoicesLayout choicesLayout(const QuizMeasures& m, const AnswerSlots& choices)
{
    ChoicesLayout l;
    int rows = 4;
    int columns = 2;
    int gaps = 300;
    // The first empty slot picks the grid: 4 choices give one column of 4, 5 give one column of 5,
    // 6 give two columns of 3, and 7 or 8 give two columns of 4.
    if (choices[4].empty()) {
        columns = 1;
        l.lastChoice = 3;
    } else if (choices[5].empty()) {
        columns = 1;
        rows = 5;
        gaps = 360;
        l.lastChoice = 4;
    } else if (choices[6].empty()) {
        rows = 3;
        gaps = 240;
        l.lastChoice = 5;
    } else {
        l.lastChoice = choices[7].empty() ? 6 : 7;
    }
    // With B = 8310, Q = 3375, 4 rows and gaps of 300: (4935 - 300) / 4 = 1158.75, which rounds to
    // 1159.
    const int r = rounded((m.B - m.Q - gaps) / static_cast<double>(rows));
    const int width = columns == 1 ? m.scaleWidth - 480 : m.H - 270;
    for (int c = 0; c < columns; ++c) {
        const int boxLeft = c == 0 ? kMargin : m.H + 30;
        const int markLeft = c == 0 ? 160 : m.H - 50;
        for (int d = 0; d < rows; ++d) {
            const int top = m.Q + 60 + d * (r + 60);
            // Slots fill column by column, so with two columns of 4, slots 0..3 are on the left
            // and slots 4..7 on the right.
            const auto j = static_cast<std::size_t>(c * rows + d);
            l.chk[j] = {boxLeft, top, width, r};
            // The tick mark is placed from the row's centre: top 3435 and r 1159 give 3435 + 579.5
            // - 476 = 3538.5.
            l.picYes[j] = {markLeft, rounded(top + r / 2.0 - 476), kMarkSize, kMarkSize};
        }
    }
    return l;
}

BlankLayout blankLayout(const QuizMeasures& m)
{
    BlankLayout l;
    // The box is centred on H, since 5700 is half of its 11400-twip width.
    l.txtBlankBack = {m.H - 5700, m.Q + 330, kBlankWidth, kBlankHeight};
    // The borderless input line sits inside the back box's frame.
    l.txtBlank = {l.txtBlankBack.left + 255, l.txtBlankBack.top + 52, kBlankWidth - 2 * 255, kBlankHeight - 2 * 52};
    for (int i = 0; i < 5; ++i)
        l.txtBlankAns[static_cast<std::size_t>(i)] = {l.txtBlankBack.left, l.txtBlankBack.top + 630 * (i + 1),
                                                      kBlankWidth, kBlankHeight};
    return l;
}

DragDropLayout dragDropLayout(const QuizMeasures& m, int items)
{
    DragDropLayout l;
    // The clamp keeps the box indices within 1..16 of the array.
    l.items = std::clamp(items, 2, 8);
    const int r = rounded((m.B - m.Q - 240) / static_cast<double>(l.items));
    for (int e = 1; e <= l.items; ++e) {
        // Each row starts 15 twips before the previous one ends, so neighbouring boxes overlap
        // slightly.
        const int top = m.Q + 120 + (e - 1) * (r - 15);
        l.txtDrop[static_cast<std::size_t>(e)] = {kMargin, top, m.H - 300, r};
        l.txtDrop[static_cast<std::size_t>(e + 8)] = {m.H + 60, top, m.H - 300, r};
    }
    return l;
}

int dropBoxOf(const std::array<std::uint8_t, 9>& dropSlot, int k, int items)
{
    // An item outside 1..8 gets 0, which is no box at all.
    if (k < 1 || k > 8)
        return 0;
    const int box = dropSlot[static_cast<std::size_t>(k)];
    // A saved test may name a box this question does not show.
    const bool shown = box >= 1 && box <= 16 && (box - 1) % 8 + 1 <= items;
    return shown ? box : k + 8;
}

int dropBoxAt(const DragDropLayout& layout, int left, int top)
{
    // Only an exact top-left match counts; any other position gives 0.
    for (int c = 1; c <= layout.items; ++c) {
        for (const int box : {c, c + 8}) {
            const TwipsRect& r = layout.txtDrop[static_cast<std::size_t>(box)];
            if (r.left == left && r.top == top)
                return box;
        }
    }
    return 0;
}

EssayLayout essayLayout(const QuizMeasures& m)
{
    // The space below the question is split into two equal boxes: the typed answer above and the
    // expected answer below.
    const int a = rounded((m.B - m.Q - 270) / 2.0);
    EssayLayout l;
    l.input = {kMargin, m.Q + 120, m.scaleWidth - 480, a};
    l.expected = {kMargin, m.Q + 120 + a, m.scaleWidth - 480, a};
    return l;
}

FlashCardLayout flashCardLayout(const QuizMeasures& m)
{
    FlashCardLayout l;
    l.txtHelpComment = {kQuestionLeft, m.Q, m.W, m.Q};
    // Centred between the question box and the button row.
    l.txtFlash = {m.H - 4207, rounded(m.Q + (m.B - m.Q) / 2.0 - 787), kFlashWidth, kFlashHeight};
    return l;
}

HelpBoxLayout helpBoxLayout(const QuizMeasures& m, bool flashCard)
{
    HelpBoxLayout l;
    // A flash card's help box is as tall as the whole question area; other help takes half of it.
    const double divisor = flashCard ? 1.0 : 2.0;
    const int height = rounded(m.Q / divisor);
    l.txtHelpComment = {kQuestionLeft, height, m.W, height};
    // The help takes the lower half of the question area; a flash card's
    // answer opens below its question.
    l.questionHeight = flashCard ? m.Q : rounded(0.1875 * m.scaleHeight);
    return l;
}

TwipsPoint firstPicturePlace(const TwipsRect& quizWindow, int pictureWindowWidth)
{
    // The picture window is right-aligned inside the quiz window with a 60-twip margin and never
    // placed left of 0.
    const int left = quizWindow.left + quizWindow.width - pictureWindowWidth - 60;
    return {std::max(left, 0), quizWindow.top + 60};
}

TwipsPoint missingPicturePlace(const TwipsRect& quizWindow, int pictureWindowWidth)
{
    // Centred across the quiz window; unlike the first place, this one is not kept at 0 or more.
    return {rounded(quizWindow.left + (quizWindow.width - pictureWindowWidth) / 2.0), quizWindow.top + 60};
}
