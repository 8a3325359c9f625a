#include "platform/qt/QtPrintCanvas.h"

#include "quizfile/Ansi.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double PageUnitsAcross = 200;
constexpr double PageUnitsDown = 280;

} // namespace

QtPrintCanvas::QtPrintCanvas(QPagedPaintDevice& device, QPainter* painter)
    : device_(device), painter_(painter), unitX_(device.width() / PageUnitsAcross),
      unitY_(device.height() / PageUnitsDown)
{
}

const QFontMetricsF& QtPrintCanvas::metrics(const std::string& fontName, double size) const
{
    if (!metrics_ || fontName != fontName_ || size != fontSize_) {
        fontName_ = fontName;
        fontSize_ = size;
        font_ = QFont();
        if (!fontName.empty())
            font_.setFamily(quizfile::toQString(fontName));
        if (size > 0)
            font_.setPointSizeF(size);
        metrics_.emplace(font_, &device_);
    }
    return *metrics_;
}

double QtPrintCanvas::textWidth(std::string_view text, const std::string& fontName, double size) const
{
    return metrics(fontName, size).horizontalAdvance(quizfile::toQString(text)) / unitX_;
}

double QtPrintCanvas::lineHeight(const std::string& fontName, double size) const
{
    return metrics(fontName, size).height() / unitY_;
}

void QtPrintCanvas::drawText(double x, double y, std::string_view text, const std::string& fontName, double size)
{
    if (!painter_)
        return;
    const QFontMetricsF& fm = metrics(fontName, size);
    painter_->setFont(font_);
    painter_->drawText(QPointF(x * unitX_, y * unitY_ + fm.ascent()), quizfile::toQString(text));
}

void QtPrintCanvas::newPage()
{
    if (!device_.newPage())
        failed_ = true;
}
