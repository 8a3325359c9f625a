#include "platform/qt/QtTrayIcon.h"

#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

TEST(QtTrayIcon, AnyActivationCallsBackUntilTheIconIsHidden)
{
    QtTrayIcon tray;
    EXPECT_EQ(tray.available(), QSystemTrayIcon::isSystemTrayAvailable());
    tray.hide(); // nothing shown yet: nothing happens

    int clicks = 0;
    tray.show("Just hidin' out here. \xE9", [&] { ++clicks; });
    QSystemTrayIcon* icon = tray.qtIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Just hidin' out here. \u00e9"));
    EXPECT_FALSE(icon->icon().isNull());

    for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                        QSystemTrayIcon::MiddleClick})
        Q_EMIT icon->activated(reason);
    EXPECT_EQ(clicks, 4);

    // A callback that takes the icon away, as the quiz window's does.
    tray.show("again", [&] {
        ++clicks;
        tray.hide();
    });
    EXPECT_EQ(tray.qtIcon(), icon); // the same icon, shown again
    Q_EMIT icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks, 5);
    EXPECT_FALSE(icon->isVisible());
    Q_EMIT icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks, 5);
}

} // namespace
