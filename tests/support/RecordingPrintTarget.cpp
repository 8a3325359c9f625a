/*
 * Paints each job onto a fresh RecordingCanvas and, when it succeeds, keeps its pages, job name
 * and destination. Every print route goes through run, which refuses the job before any painting
 * when failWith is set.
 */
#include "support/RecordingPrintTarget.h"

std::string RecordedPage::joined() const
{
    std::string out;
    for (const RecordedText& t : texts)
        out += t.text + "\n";
    return out;
}

double RecordingCanvas::textWidth(std::string_view text, const std::string&, double size) const
{
    // Width is characters times size over three, e.g. 12 characters at size 9 give 36.
    return static_cast<double>(text.size()) * size / 3;
}

double RecordingCanvas::lineHeight(const std::string&, double size) const
{
    // Two fifths of the size, e.g. size 10 gives 4.
    return size * 0.4;
}

void RecordingCanvas::drawText(double x, double y, std::string_view text, const std::string& fontName, double size)
{
    // Draws onto the last page; the canvas starts with one page, so drawing before any newPage has
    // a page to land on.
    pages.back().texts.push_back(RecordedText{x, y, std::string(text), fontName, size});
}

void RecordingCanvas::newPage()
{
    pages.emplace_back();
}

quizfile::Status RecordingPrintTarget::run(Where to, const std::string& name, const PaintPages& paint)
{
    // A failing job paints nothing and leaves the record of the previous job untouched.
    if (!failWith.empty())
        return quizfile::Status::failure(failWith);
    RecordingCanvas canvas;
    paint(canvas);
    where = to;
    jobName = name;
    pages = std::move(canvas.pages);
    return quizfile::success();
}

quizfile::Result<PrintDone> RecordingPrintTarget::print(const std::string& name, const PaintPages& paint)
{
    // A cancelled dialog paints nothing and is not an error.
    if (cancel)
        return PrintDone::Cancelled;
    const quizfile::Status done = run(Where::Dialog, name, paint);
    if (!done)
        return quizfile::Result<PrintDone>::failure(done.error());
    return PrintDone::Printed;
}

quizfile::Status RecordingPrintTarget::printToDefaultPrinter(const std::string& name, const PaintPages& paint)
{
    // Without a printer nothing is painted and the earlier record stays.
    if (!printerPresent)
        return quizfile::Status::failure("There is no printer to print on.");
    return run(Where::DefaultPrinter, name, paint);
}

quizfile::Status RecordingPrintTarget::printToPdf(const std::string& path, const std::string& name,
                                                  const PaintPages& paint)
{
    const quizfile::Status done = run(Where::Pdf, name, paint);
    // pdfPath changes only when the job succeeds.
    if (done)
        pdfPath = path;
    return done;
}

void RecordingPrintTarget::preview(const std::string& name, const PaintPages& paint)
{
    // The status is dropped because preview reports nothing back.
    run(Where::Preview, name, paint);
}
