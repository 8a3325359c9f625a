#pragma once

// A print job's pages on a Qt paint device (a printer, a PDF): page units are
// mapped onto the device's printable area, and texts are measured with the
// device's own font metrics, so that what the layout measured is what prints.

#include "platform/PrintTarget.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>
#include <string>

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
    const QFontMetricsF& metrics(const std::string& fontName, double size) const;

    QPagedPaintDevice& device_;
    QPainter* painter_;
    double unitX_; // device pixels per page unit across
    double unitY_; // and down
    bool failed_ = false;
    // The font last asked for: a layout asks for the same few fonts over and over.
    mutable std::string fontName_;
    mutable double fontSize_ = -1;
    mutable QFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
};
