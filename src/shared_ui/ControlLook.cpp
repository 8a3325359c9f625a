#include "shared_ui/ControlLook.h"

#include "platform/units.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace {

QString sheetColour(const QColor& c) { return c.name(QColor::HexRgb); }

// The control's own style sheet. A skin is the window's sheet, and Qt
// prefers the sheet nearest the control over any sheet of its window,
// whatever the skin's selectors: this is what keeps a right answer green
// under every skin. The property selector keeps the rules off the
// control's children (a text box's scroll bars stay the skin's), except a
// scroll area's viewport, which must show the control's colour, not the skin's.
QString meaningSheet(const QWidget& w, const QColor& back, const QColor& text)
{
    QString sheet = QStringLiteral("*[meaningColours=\"true\"] { background: %1; color: %2; }\n"
                                   "*[meaningColours=\"true\"] > QWidget#qt_scrollarea_viewport { background: %1; }\n")
                        .arg(sheetColour(back), sheetColour(text));
    if (qobject_cast<const QAbstractButton*>(&w) != nullptr) {
        // A sheet's background takes the native bevel away: draw one.
        sheet += QStringLiteral("*[meaningColours=\"true\"] { border: 1px solid #5a5a5a; border-radius: 2px; padding: 1px 3px; }\n"
                                "*[meaningColours=\"true\"]:pressed { border: 2px inset #5a5a5a; }\n"
                                "*[meaningColours=\"true\"]:disabled { color: #7a7a7a; border-color: #a8a8a8; }\n");
    }
    return sheet;
}

} // namespace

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
    w->setProperty("meaningColours", true);
    const QString sheet = meaningSheet(*w, back, text);
    // Setting the same sheet again would restyle the control for nothing.
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

QFont namedFont(const char* family, double points, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
