/*
 * Draws each toolbar icon at run time on a transparent 24-pixel pixmap. tileIcon paints a rounded,
 * coloured tile and then calls a mark function to draw the white sign on it. Every icon except
 * find is short text drawn through glyphIcon; find draws a magnifying glass with lines. The tile
 * colour groups the commands by kind.
 */
#include "skrib/ToolbarIcons.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace skrib::icons {

namespace {

const QColor kNavyBlue(0x1f, 0x4e, 0x8c);  // moving about the script
const QColor kDarkTeal(0x1b, 0x7a, 0x6e);  // searching it
const QColor kAmber(0xb0, 0x6a, 0x00);     // marking lines
const QColor kBrickRed(0xa8, 0x32, 0x2a);  // deleting them
const QColor kPlum(0x6d, 0x3b, 0x8c);      // reshaping text
const QColor kForest(0x2e, 0x6b, 0x2e);    // checking the script

template <class Mark>
QIcon tileIcon(const QColor& colour, Mark mark)
{
    // The tile keeps a 1.5-pixel margin on each side (21 of 24 pixels), and anti-aliasing smooths
    // its rounded corners.
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 5, 5);
    mark(p);
    return QIcon(pix);
}

// A few characters on the tile.
QIcon glyphIcon(const QString& text, const QColor& colour)
{
    return tileIcon(colour, [&text](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // As large as fits on the tile: a lone "^" needs the room.
        for (int size = text.size() > 1 ? 12 : 16; size > 6; --size) {
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(text) <= 18)
                break;
        }
        p.setFont(f);
        p.setPen(Qt::white);
        // The text is centred on the whole 24-pixel square, not on the inset tile.
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, text);
    });
}

} // namespace

QIcon fileInfo() { return glyphIcon(QStringLiteral("i"), kNavyBlue); }

QIcon jumpToQuestion1() { return glyphIcon(QStringLiteral("Q1"), kNavyBlue); }

// A magnifying glass.
QIcon find()
{
    return tileIcon(kDarkTeal, [](QPainter& p) {
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(6, 5.5, 9, 9));
        // The handle runs from the lower right of the circle toward the tile's corner.
        p.drawLine(QPointF(13.8, 13.3), QPointF(18, 17.5));
    });
}

QIcon replace() { return glyphIcon(QStringLiteral("a>b"), kDarkTeal); }

QIcon markText() { return glyphIcon(QStringLiteral("^"), kAmber); }

QIcon doubleMarkText() { return glyphIcon(QStringLiteral("^^"), kAmber); }

QIcon deleteMarkedStretches() { return glyphIcon(QStringLiteral("^-^^"), kBrickRed); }

QIcon deleteMarked() { return glyphIcon(QStringLiteral("\u00d7^"), kBrickRed); }

QIcon deleteUnmarked() { return glyphIcon(QStringLiteral("\u00d7a"), kBrickRed); }

QIcon deleteExtraBlankLines() { return glyphIcon(QStringLiteral("\u00b6\u00b6"), kBrickRed); }

QIcon deleteAllBlankLines() { return glyphIcon(QStringLiteral("\u00d7\u00b6"), kBrickRed); }

QIcon unifySelection() { return glyphIcon(QStringLiteral("\u2192|"), kPlum); }

QIcon convertAnswerStyle() { return glyphIcon(QStringLiteral("*A"), kPlum); }

QIcon scriptChecker() { return glyphIcon(QStringLiteral("\u2713"), kForest); }

QIcon poolAnswers() { return glyphIcon(QStringLiteral("[P]"), kPlum); }

QIcon insertTrim() { return glyphIcon(QStringLiteral("+/-"), kPlum); }

QIcon splitLines() { return glyphIcon(QStringLiteral("|\u21b5"), kPlum); }

QIcon fileNames() { return glyphIcon(QStringLiteral("<f>"), kNavyBlue); }

} // namespace skrib::icons
