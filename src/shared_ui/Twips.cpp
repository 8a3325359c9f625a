/*
 * Sets a control's pixel geometry from a twips rectangle through twipsToRect.
 */
#include "shared_ui/Twips.h"

#include "platform/units.h"

#include <QWidget>

void placeTwips(QWidget* control, const TwipsRect& r)
{
    control->setGeometry(twipsToRect(r.left, r.top, r.width, r.height));
}
