#include "shared_ui/ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Both programs' icons come out of the resource in every drawn size, each a
// real picture of that size (not a scaled one, not an empty one).
TEST(ProgramIcon, HoldsEveryDrawnSizeOfBothPrograms)
{
    for (const char* name : {"orba", "orba-skrib"}) {
        const QIcon icon = programIcon(name);
        ASSERT_FALSE(icon.isNull()) << name;
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
            EXPECT_TRUE(sizes.contains(QSize(side, side))) << name << " at " << side;
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            EXPECT_EQ(image.size(), QSize(side, side)) << name << " at " << side;
            // Transparent round the card, opaque in the middle of it.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name << " at " << side;
            EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << name << " at " << side;
        }
    }
    EXPECT_NE(programIcon("orba").pixmap(32, 32).toImage(), programIcon("orba-skrib").pixmap(32, 32).toImage());
}

TEST(ProgramIcon, AnUnknownNameHasNoIcon)
{
    EXPECT_TRUE(programIcon("renovo").isNull());
}

} // namespace
