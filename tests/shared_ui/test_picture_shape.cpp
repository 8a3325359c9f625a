/*
 * Tests ShapeFromPicture, which turns a picture into a QRegion outline of its pixels that are
 * neither magenta nor less than half opaque. Pictures are written as rows of characters and built
 * by picture(), and expected outlines are lists of rectangles joined by unionOf. Each comparison
 * XORs the two regions. The result is empty exactly when they cover the same pixels, however each
 * region happens to be split into rectangles.
 */
#include "shared_ui/PictureShape.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRegion>

#include <string>
#include <vector>

namespace {

// A picture drawn as rows of characters: '.' magenta, 'x' blue, 't' a blue
// pixel with no opacity, 'h' a magenta-looking pixel that is half opaque.
QImage picture(const std::vector<std::string>& rows, QImage::Format format = QImage::Format_ARGB32)
{
    // An empty row list gives a 0 by 0 image. The width comes from the first row, so every row
    // must be at least that long.
    const int w = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Pixels are always set on an ARGB32 image so the alpha of 't', 'h' and 'o' is kept, and only
    // at the end is the image converted to the requested format.
    QImage image(w, static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < w; ++x) {
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case '.': image.setPixel(x, y, qRgba(255, 0, 255, 255)); break;
            case 't': image.setPixel(x, y, qRgba(0, 0, 200, 0)); break;
            case 'h': image.setPixel(x, y, qRgba(120, 0, 120, 127)); break; // premultiplied-looking, still < 128
            case 'o': image.setPixel(x, y, qRgba(255, 0, 255, 200)); break; // opaque enough, but magenta
            // Any other character, 'x' included, is an opaque blue pixel.
            default: image.setPixel(x, y, qRgba(0, 0, 200, 255)); break;
            }
        }
    return image.convertToFormat(format);
}

QRegion unionOf(const std::vector<QRect>& rects)
{
    QRegion r;
    for (const QRect& rect : rects)
        r += rect;
    return r;
}

} // namespace

TEST(ShapeFromPicture, RunsOfNonMagentaPixelsMakeTheOutline)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<QRect> expected;
    };
    // Expected rectangles only have to cover the right pixels once joined; the "all opaque" case,
    // for example, gives a single 3 by 2 rectangle rather than two one-row runs.
    const Case cases[] = {
        {"all magenta", {"...", "..."}, {}},
        {"all opaque", {"xxx", "xxx"}, {QRect(0, 0, 3, 2)}},
        {"a single pixel", {"...", ".x.", "..."}, {QRect(1, 1, 1, 1)}},
        {"a run touching the right edge is kept", {"..xx", "...x"}, {QRect(2, 0, 2, 1), QRect(3, 1, 1, 1)}},
        {"a run from the left edge", {"xx..", "x..."}, {QRect(0, 0, 2, 1), QRect(0, 1, 1, 1)}},
        {"holes split a row into runs",
         {"xxxxx", "x.x.x", "xxxxx"},
         {QRect(0, 0, 5, 1), QRect(0, 1, 1, 1), QRect(2, 1, 1, 1), QRect(4, 1, 1, 1), QRect(0, 2, 5, 1)}},
        {"a magenta row between two opaque rows", {"xx", "..", "xx"}, {QRect(0, 0, 2, 1), QRect(0, 2, 2, 1)}},
        {"transparent pixels are outside", {"xtx", "ttt"}, {QRect(0, 0, 1, 1), QRect(2, 0, 1, 1)}},
        {"less than half opaque is outside", {"hxh"}, {QRect(1, 0, 1, 1)}},
        {"magenta is outside at any opacity", {"oxo"}, {QRect(1, 0, 1, 1)}},
    };
    for (const Case& c : cases) {
        const QRegion shape = ShapeFromPicture(picture(c.rows));
        const QRegion expected = unionOf(c.expected);
        EXPECT_TRUE((shape ^ expected).isEmpty()) << c.name;
        // The XOR check also passes when both regions are empty, so this line separately ties an
        // empty outline to an empty expectation.
        EXPECT_EQ(shape.isEmpty(), c.expected.empty()) << c.name;
    }
}

TEST(ShapeFromPicture, ReadsEveryImageFormatTheSame)
{
    const std::vector<std::string> rows = {"..xx.", "x...x", ".xxx."};
    // The ARGB32 outline is the reference that every other format must match; the check after the
    // loop ties this reference to hand-written runs.
    const QRegion expected = ShapeFromPicture(picture(rows));
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8}) {
        const QRegion shape = ShapeFromPicture(picture(rows, format));
        EXPECT_TRUE((shape ^ expected).isEmpty()) << format;
    }
    // Row by row: "..xx." gives the run at x 2 of width 2, "x...x" gives single pixels at x 0 and
    // x 4, and ".xxx." gives the run at x 1 of width 3. XORing all four away must leave nothing.
    EXPECT_TRUE((expected ^ QRegion(QRect(2, 0, 2, 1)) ^ QRegion(QRect(0, 1, 1, 1)) ^ QRegion(QRect(4, 1, 1, 1))
                 ^ QRegion(QRect(1, 2, 3, 1)))
                    .isEmpty());
}

TEST(ShapeFromPicture, NoPictureHasNoOutline)
{
    EXPECT_TRUE(ShapeFromPicture(QImage()).isEmpty());
    // A 0 by 5 image is not a null image, but it has no pixels, so it must also give an empty
    // outline.
    EXPECT_TRUE(ShapeFromPicture(QImage(0, 5, QImage::Format_RGB32)).isEmpty());
}

TEST(ShapeFromPicture, ALargePictureKeepsItsOutline)
{
    // A disc on magenta: the outline holds the disc's pixels and nothing else.
    QImage image(301, 203, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x - 150) * (x - 150) + (y - 101) * (y - 101) <= 100 * 100) {
                image.setPixel(x, y, qRgb(10, 60, 160));
                ++opaque;
            }
    const QRegion shape = ShapeFromPicture(image);
    int area = 0;
    // A QRegion's rectangles never overlap, so summing their areas counts each outline pixel once,
    // and the sum must equal the number of disc pixels drawn.
    for (const QRect& r : shape)
        area += r.width() * r.height();
    EXPECT_EQ(area, opaque);
    EXPECT_EQ(shape.boundingRect(), QRect(50, 1, 201, 201));
    EXPECT_TRUE(shape.contains(QPoint(150, 101)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
}
