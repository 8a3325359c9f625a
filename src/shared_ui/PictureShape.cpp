#include "shared_ui/PictureShape.h"

#include <QRect>

#include <vector>

namespace {

bool outside(QRgb pixel) { return qAlpha(pixel) < 128 || (pixel & 0x00ffffffu) == 0x00ff00ffu; }

} // namespace

QRegion ShapeFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();

    // One region per row, each row its runs left to right.
    std::vector<QRegion> rows;
    rows.reserve(static_cast<std::size_t>(image.height()));
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        runs.clear();
        int x = 0;
        while (x < width) {
            while (x < width && outside(line[x]))
                ++x;
            if (x == width)
                break;
            const int start = x;
            while (x < width && !outside(line[x]))
                ++x;
            // The run ends before the next magenta pixel, or at the right edge.
            runs.emplace_back(start, y, x - start, 1);
        }
        if (!runs.empty()) {
            QRegion row;
            row.setRects(runs.data(), static_cast<int>(runs.size()));
            rows.push_back(row);
        }
    }
    if (rows.empty())
        return {};
    // Uniting neighbours pairwise keeps a tall picture from growing one
    // large region row by row.
    while (rows.size() > 1) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < rows.size(); i += 2)
            rows[out++] = i + 1 < rows.size() ? rows[i].united(rows[i + 1]) : rows[i];
        rows.resize(out);
    }
    return rows.front();
}
