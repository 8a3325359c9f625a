/*
 * Helpers for screen readers and keyboard order: spoken strips a caption down to what should be
 * said, nameAfter gives a control its label's spoken caption, and tabChain links the Tab order.
 */
#include "shared_ui/Accessible.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace accessible {

QString spoken(const QString& caption)
{
    QString s = caption;
    // "&&" is parked as \x01, so removing the single mnemonic marks keeps a literal ampersand.
    // "R&&D:" becomes "R&D", and "Font &size:" becomes "Font size".
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    s = s.simplified();
    while (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s.trimmed();
}

void nameAfter(QWidget* control, const QLabel* label)
{
    control->setAccessibleName(spoken(label->text()));
}

void tabChain(std::initializer_list<QWidget*> controls)
{
    QWidget* before = nullptr;
    // Null entries are skipped, and the chain continues from the last non-null control.
    for (QWidget* w : controls) {
        if (before && w)
            QWidget::setTabOrder(before, w);
        if (w)
            before = w;
    }
}

} // namespace accessible
