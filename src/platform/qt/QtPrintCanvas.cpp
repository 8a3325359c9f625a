/*
 * Maps layout page units onto a paged device, 200 across and 280 down, through unitX_ and unitY_.
 * textWidth, lineHeight and drawText all get their font through fontFor, which caches fonts by
 * name and size along with per-byte advances.
 */
#include "platform/qt/QtPrintCanvas.h"

#include "quizfile/Ansi.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The page is always 200 units across and 280 down, whatever the paper's shape: a device 4800
// pixels wide gives unitX_ of 24 pixels per unit.
constexpr double PageUnitsAcross = 200;
constexpr double PageUnitsDown = 280;

} // namespace

QtPrintCanvas::QtPrintCanvas(QPagedPaintDevice& device, QPainter* painter)
    : device_(device), painter_(painter), unitX_(device.width() / PageUnitsAcross),
      unitY_(device.height() / PageUnitsDown)
{
}

QtPrintCanvas::Font& QtPrintCanvas::fontFor(const std::string& fontName, double size) const
{
    // Needs an exact match of name and size. Fonts sit behind unique_ptr, so references already
    // returned stay valid as the vector grows.
    for (const auto& f : fonts_)
        if (f->name == fontName && f->size == size)
            return *f;
    QFont font;
    // An empty name, or a size of zero or less, keeps QFont's default for it.
    if (!fontName.empty())
        font.setFamily(quizfile::toQString(fontName));
    if (size > 0)
        font.setPointSizeF(size);
    // Without kerning a text is exactly as wide as its characters, so it is
    // measured character by character, and printed no wider than measured.
    font.setKerning(false);
    auto f = std::make_unique<Font>(Font{fontName, size, font, QFontMetricsF(font, &device_), {}});
    f->advance.fill(-1);
    fonts_.push_back(std::move(f));
    return *fonts_.back();
}

double QtPrintCanvas::textWidth(std::string_view text, const std::string& fontName, double size) const
{
    Font& f = fontFor(fontName, size);
    double width = 0;
    for (const char c : text) {
        double& advance = f.advance[static_cast<unsigned char>(c)];
        // -1 marks a byte not yet measured; each byte is converted from Windows-1252 and measured
        // once per font.
        if (advance < 0)
            advance = f.metrics.horizontalAdvance(QChar(quizfile::ansiToUnicode(static_cast<unsigned char>(c))));
        width += advance;
    }
    return width / unitX_;
}

double QtPrintCanvas::lineHeight(const std::string& fontName, double size) const
{
    return fontFor(fontName, size).metrics.height() / unitY_;
}

void QtPrintCanvas::drawText(double x, double y, std::string_view text, const std::string& fontName, double size)
{
    // Without a painter the canvas only measures, so a layout can run on it without drawing.
    if (!painter_)
        return;
    const Font& f = fontFor(fontName, size);
    painter_->setFont(f.font);
    // y is the top of the line; adding the ascent puts the baseline below it.
    painter_->drawText(QPointF(x * unitX_, y * unitY_ + f.metrics.ascent()), quizfile::toQString(text));
}

void QtPrintCanvas::newPage()
{
    // A page the device will not start marks the job failed, and drawing carries on.
    if (!device_.newPage())
        failed_ = true;
}
