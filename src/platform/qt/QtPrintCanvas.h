#pragma once

// A print job's pages on a Qt paint device (a printer, a PDF): page units are
// mapped onto the device's printable area, and texts are measured with the
// device's own font metrics, so that what the layout measured is what prints.

#include "platform/PrintTarget.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

class QtPrintCanvas final : public PrintCanvas {
public:
    // The painter must be active on the device for drawing; measuring alone
    // needs no painter.
    QtPrintCanvas(QPagedPaintDevice& device, QPainter* painter);

    double textWidth(std::string_view text, const std::string& fontName, double size) const override;
    double lineHeight(const std::string& fontName, double size) const override;
    void drawText(double x, double y, std::string_view text, const std::string& fontName, double size) override;
    void newPage() override;

    // A page the device would not start: the job is not whole.
    bool failed() const { return failed_; }

private:
    struct Font {
        std::string name;
        double size;
        QFont font;
        QFontMetricsF metrics;
        // Advance of each Windows-1252 byte, measured when first needed.
        std::array<double, 256> advance;
    };
    Font& fontFor(const std::string& fontName, double size) const;

    QPagedPaintDevice& device_;
    QPainter* painter_;
    double unitX_; // device pixels per page unit across
    double unitY_; // and down
    bool failed_ = false;
    // A layout asks for the same few fonts, and measures the same
    // characters, over and over.
    mutable std::vector<std::unique_ptr<Font>> fonts_;
};
