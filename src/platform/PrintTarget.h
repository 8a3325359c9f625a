#pragma once

// Printing, as windows and the command line use it. A job is a run of pages
// on which texts are placed in page units: the printable area of every page
// is 200 units across and 280 down, origin at its top left, whatever the
// paper. The job measures texts too, so that a layout made for it fits the
// device it is drawn on. Texts are Windows-1252; paths are native paths.

#include "quizfile/Result.h"

#include <functional>
#include <string>
#include <string_view>

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Width of a text and height of one line, in page units, of the font
    // (name, size in points) on this job's device.
    virtual double textWidth(std::string_view text, const std::string& fontName, double size) const = 0;
    virtual double lineHeight(const std::string& fontName, double size) const = 0;

    // Draws a text with the top of its line at (x, y).
    virtual void drawText(double x, double y, std::string_view text, const std::string& fontName, double size) = 0;
    // Ends the current page and starts the next.
    virtual void newPage() = 0;
};

// Fills a job's pages: called once per job (and again whenever a preview
// needs its pages drawn afresh).
using PaintPages = std::function<void(PrintCanvas&)>;

enum class PrintDone { Printed, Cancelled };

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Whether the system knows any printer.
    virtual bool hasPrinter() const = 0;

    // Asks where to print: the system's print dialog when there is a printer
    // (which also offers a PDF file), else a save dialog for a PDF file.
    // Cancelled when the user backs out; a failure names its reason.
    virtual quizfile::Result<PrintDone> print(const std::string& jobName, const PaintPages& paint) = 0;

    // Prints on the default printer without asking; fails when there is none.
    virtual quizfile::Status printToDefaultPrinter(const std::string& jobName, const PaintPages& paint) = 0;

    // Writes the job as a PDF file at path, replacing the file only once the
    // whole document is written.
    virtual quizfile::Status printToPdf(const std::string& path, const std::string& jobName,
                                        const PaintPages& paint) = 0;

    // Shows the pages in the system's print preview, from which the user may
    // print them.
    virtual void preview(const std::string& jobName, const PaintPages& paint) = 0;
};
