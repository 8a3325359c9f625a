#include "platform/qt/QtTrayIcon.h"

#include "quizfile/Ansi.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTrayIcon::show(const std::string& tip, std::function<void()> clicked)
{
    clicked_ = std::move(clicked);
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        // Any button, single or double: the user wants the window back.
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(), [this](QSystemTrayIcon::ActivationReason) {
            // The callback may hide (or even destroy) the icon: call a copy.
            if (std::function<void()> call = clicked_)
                call();
        });
    }
    QIcon icon = QApplication::windowIcon();
    // An icon the desktop can show, should the program have set none.
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    icon_->setIcon(icon);
    icon_->setToolTip(quizfile::toQString(tip));
    icon_->show();
}

void QtTrayIcon::hide()
{
    clicked_ = nullptr;
    if (icon_)
        icon_->hide();
}
