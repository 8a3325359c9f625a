#include "support/WindowHelpers.h"

#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

ModalWatch::ModalWatch(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act, int timeoutMs,
                       bool deleteWhenDone)
    : matches_(std::move(matches))
    , act_(std::move(act))
    , timeoutMs_(timeoutMs)
    , deleteWhenDone_(deleteWhenDone)
{
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, this, [this, poll] {
        waited_ += 10;
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && matches_(modal);
        if (!found && waited_ <= timeoutMs_)
            return;
        // Stopped before acting: the act may open a window of its own.
        poll->stop();
        if (deleteWhenDone_)
            deleteLater();
        if (found) {
            acted_ = true;
            act_(modal);
            return;
        }
        ADD_FAILURE() << "the expected modal window did not appear";
        if (modal)
            modal->close();
    });
    poll->start();
}

void saveScreenshot(QWidget* window, const std::string& name)
{
    const QString dir = qEnvironmentVariable("ORBA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(dir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}
