/*
 * Connects the layout to a print job. CanvasMeasurer answers the layout's measuring through the
 * job's canvas, paintQuiz lays out with it, and paintPrintout draws the result page by page;
 * printJobName names the job.
 */
#include "orba/print/PrintoutPainter.h"

#include "orba/print/PrintLayout.h"

namespace print {

double CanvasMeasurer::width(std::string_view text, const PrintFont &font) const
{
    return canvas_.textWidth(text, font.name, font.size);
}

double CanvasMeasurer::lineHeight(const PrintFont &font) const
{
    return canvas_.lineHeight(font.name, font.size);
}

void paintPrintout(const Printout &printout, PrintCanvas &canvas)
{
    // The first page needs no newPage call, so N pages give N-1 page breaks, and an empty printout
    // draws nothing.
    bool first = true;
    for (const Page &page : printout.pages) {
        // The job starts on its first page already.
        if (!first)
            canvas.newPage();
        first = false;
        for (const TextOp &op : page.ops)
            canvas.drawText(op.x, op.y, op.text, op.font.name, op.font.size);
    }
}

void paintQuiz(const QuizState &quiz, const PrintOptions &options, modes::Print mode, PrintCanvas &canvas)
{
    const CanvasMeasurer measurer(canvas);
    paintPrintout(layoutPrintout(quiz, options, mode, measurer), canvas);
}

std::string printJobName(const QuizState &quiz, modes::Print mode)
{
    // An empty title falls back to the quiz name, and an empty name to "Quiz"; a quiz titled
    // "Verbs" in Both mode gives "Verbs - Test and Answer Key".
    const std::string &quizName = quiz.QuizTitle.empty() ? quiz.QuizName : quiz.QuizTitle;
    const char *what = mode == modes::Print::AnswerKey ? " - Answer Key"
                       : mode == modes::Print::Both ? " - Test and Answer Key"
                                                   : " - Test";
    return (quizName.empty() ? std::string("Quiz") : quizName) + what;
}

} // namespace print
