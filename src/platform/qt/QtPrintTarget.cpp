#include "platform/qt/QtPrintTarget.h"

#include "platform/Dialogs.h"
#include "platform/qt/QtPrintCanvas.h"
#include "platform/qt/SafeFile.h"
#include "quizfile/Ansi.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

using quizfile::Result;
using quizfile::Status;

namespace {

// A PDF has no unprintable edge; give it the edge of an ordinary printer so
// that margin option 0 does not print at the very edge of the paper.
constexpr double PdfEdgeMm = 6.35;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Messages are built from UTF-8 paths and Qt's words, and shown as
// Windows-1252 like every other message.
Status failed(const std::string& utf8Message)
{
    return Status::failure(quizfile::utf8ToAnsi(utf8Message));
}

// Draws the job on a printer that is set up; what went wrong, if anything.
Status paintJob(QPrinter& printer, const PaintPages& paint, const std::string& failedStart)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(failedStart);
    QtPrintCanvas canvas(printer, &painter);
    paint(canvas);
    const bool ended = painter.end();
    if (!ended || canvas.failed() || printer.printerState() == QPrinter::Error)
        return failed("The printer reported an error, so the printout may be incomplete.");
    return quizfile::success();
}

void setUpPdf(QPrinter& printer, const QString& file, const std::string& jobName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(quizfile::toQString(jobName));
    printer.setPageMargins(QMarginsF(PdfEdgeMm, PdfEdgeMm, PdfEdgeMm, PdfEdgeMm), QPageLayout::Millimeter);
}

} // namespace

QtPrintTarget::QtPrintTarget(Dialogs& dialogs) : dialogs_(dialogs) {}

bool QtPrintTarget::hasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

Result<PrintDone> QtPrintTarget::print(const std::string& jobName, const PaintPages& paint)
{
    if (!hasPrinter()) {
        std::string path = dialogs_.saveFile("Print to a PDF File", "PDF Files (*.pdf)|*.pdf", jobName + ".pdf");
        if (path.empty())
            return PrintDone::Cancelled;
        if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty())
            path += ".pdf";
        const Status written = printToPdf(path, jobName, paint);
        if (!written)
            return Result<PrintDone>::failure(written.error());
        return PrintDone::Printed;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(quizfile::toQString(jobName));
    QPrintDialog dialog(&printer, dialogs_.owner());
    if (dialog.exec() != QDialog::Accepted)
        return PrintDone::Cancelled;
    // The dialog's "print to file": written like any other PDF of ours.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const Status written = printToPdf(utf8(printer.outputFileName()), jobName, paint);
        if (!written)
            return Result<PrintDone>::failure(written.error());
        return PrintDone::Printed;
    }
    const Status printed = paintJob(printer, paint,
                                    "The printer " + utf8(printer.printerName()) + " could not start the print job.");
    if (!printed)
        return Result<PrintDone>::failure(printed.error());
    return PrintDone::Printed;
}

Status QtPrintTarget::printToDefaultPrinter(const std::string& jobName, const PaintPages& paint)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return failed("There is no printer to print on.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(quizfile::toQString(jobName));
    return paintJob(printer, paint, "The printer " + utf8(info.printerName()) + " could not start the print job.");
}

Status QtPrintTarget::printToPdf(const std::string& path, const std::string& jobName, const PaintPages& paint)
{
    // Written whole to a scratch file first, then put in place in one step,
    // so a failed job never leaves half a PDF where the user asked for one.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("orba-print-XXXXXX.pdf")));
    if (!scratch.open())
        return failed("The PDF file could not be made: " + utf8(scratch.errorString()));
    scratch.close();

    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, scratch.fileName(), jobName);
    const Status painted = paintJob(printer, paint, "The PDF file could not be started.");
    if (!painted)
        return painted;
    const auto bytes = readFileBytes(utf8(scratch.fileName()));
    if (!bytes)
        return failed(bytes.error());
    const Status written = writeFileSafely(path, bytes.value());
    if (!written)
        return failed("The PDF file " + path + " could not be written: " + written.error());
    return quizfile::success();
}

void QtPrintTarget::preview(const std::string& jobName, const PaintPages& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(quizfile::toQString(jobName));
    if (!hasPrinter())
        setUpPdf(printer, QString(), jobName);
    QPrintPreviewDialog dialog(&printer, dialogs_.owner());
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* device) {
        QPainter painter(device);
        QtPrintCanvas canvas(*device, &painter);
        paint(canvas);
    });
    dialog.exec();
}
