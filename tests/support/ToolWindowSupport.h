#pragma once

// Small helpers of the tool-window tests.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

// Every control shown lies inside the window and gets at least the room it asks for.
inline void expectTidy(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&window))
            continue;
        const std::string name = child->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(child->geometry())) << name << " sticks out";
        EXPECT_GE(child->width(), child->minimumSizeHint().width()) << name << " is clipped";
        EXPECT_GE(child->height(), child->minimumSizeHint().height()) << name << " is clipped";
    }
}

// A window that deletes itself on closing is gone once the event loop gets to it.
template <class T>
bool gone(const QPointer<T>& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}
