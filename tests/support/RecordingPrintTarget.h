#pragma once

// A print target that keeps the pages it is given instead of printing them.
// Every character is measured alike (a third of the font size wide, two
// fifths high), so a layout through it can be checked by hand.

#include "platform/PrintTarget.h"

#include <string>
#include <vector>

struct RecordedText {
    double x = 0;
    double y = 0;
    std::string text;
    std::string font;
    double size = 0;
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    // The page's texts, one per line, in the order they were drawn.
    std::string joined() const;
};

class RecordingCanvas final : public PrintCanvas {
public:
    double textWidth(std::string_view text, const std::string& fontName, double size) const override;
    double lineHeight(const std::string& fontName, double size) const override;
    void drawText(double x, double y, std::string_view text, const std::string& fontName, double size) override;
    void newPage() override;

    std::vector<RecordedPage> pages{RecordedPage{}};
};

class RecordingPrintTarget final : public PrintTarget {
public:
    enum class Where { Nowhere, Dialog, DefaultPrinter, Pdf, Preview };

    bool hasPrinter() const override { return printerPresent; }
    quizfile::Result<PrintDone> print(const std::string& jobName, const PaintPages& paint) override;
    quizfile::Status printToDefaultPrinter(const std::string& jobName, const PaintPages& paint) override;
    quizfile::Status printToPdf(const std::string& path, const std::string& jobName, const PaintPages& paint) override;
    void preview(const std::string& jobName, const PaintPages& paint) override;

    // Set by the test.
    bool printerPresent = false;
    bool cancel = false;        // the user backs out of the print dialog
    std::string failWith;       // every job fails with this reason when set

    // What happened.
    Where where = Where::Nowhere;
    std::string pdfPath;
    std::string jobName;
    std::vector<RecordedPage> pages; // of the last job that printed

private:
    quizfile::Status run(Where where, const std::string& jobName, const PaintPages& paint);
};
