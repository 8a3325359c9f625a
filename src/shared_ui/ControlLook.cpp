#include "shared_ui/ControlLook.h"

#include "platform/units.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

void setColours(QWidget* w, std::uint32_t backBgr, const QColor& text)
{
    QPalette pal = w->palette();
    const QColor back = colorFromBgr(backBgr);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont namedFont(const char* family, double points, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
