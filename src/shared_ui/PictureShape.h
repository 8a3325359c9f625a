#pragma once

#include <QImage>
#include <QRegion>

// The outline of a shaped window, taken from its picture: every pixel that
// is not magenta (255, 0, 255) belongs to the window. A pixel less than half
// opaque counts as magenta too, so a picture drawn on a transparent ground
// is shaped the same way as one painted on magenta.
QRegion ShapeFromPicture(const QImage& picture);
