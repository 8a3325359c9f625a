/*
 * Drives and inspects windows under test. A timer-driven watch finds the active modal window and
 * either acts on it or fails once its time runs out. Screenshots are saved only when an
 * environment variable names a folder. A scan of every visible descendant compares each caption's
 * measured need with the room its control gives, and returns one message for each caption that
 * does not fit.
 */
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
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
        // Time is counted in ticks, not measured, so a slow event loop stretches the real wait
        // beyond timeoutMs_.
        waited_ += 10;
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && matches_(modal);
        // Keeps polling while nothing matches and the budget lasts; with timeoutMs 5000 the watch
        // gives up on the 501st tick, when waited_ reaches 5010.
        if (!found && waited_ <= timeoutMs_)
            return;
        // Stopped before acting: the act may open a window of its own.
        poll->stop();
        // deleteLater only queues the deletion, so the act below still runs on a live watch.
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

namespace {

// The caption as drawn: the access-key ampersands are not shown.
QString drawnText(QString text)
{
    // Doubled ampersands are parked as \x01 first so that removing single ones spares them; "&Save
    // && Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

std::vector<std::string> clippedCaptions(QWidget* window)
{
    std::vector<std::string> clipped;
    auto report = [&](const QWidget* w, const QString& text, int need, int room) {
        clipped.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                          std::to_string(need) + " px, has " + std::to_string(room));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        // Check and option boxes are judged by their own size hint, which includes the indicator
        // beside the text.
        if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                report(w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QString text = drawnText(button->text());
            if (text.trimmed().isEmpty())
                continue;
            // A button opts into wrapped captions through a dynamic property; the text is then
            // laid out in the shrunk rectangle and both dimensions are checked.
            if (button->property("wrapsCaption").toBool()) {
                // Broken into lines at spaces, inside the button's frame.
                const QRect room = button->contentsRect().adjusted(4, 4, -4, -4);
                const QRect need = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
                if (need.width() > room.width() || need.height() > room.height())
                    report(w, text, need.height(), room.height());
                continue;
            }
            // Four pixels of slack are added to the widest drawn line and compared with the
            // content width; a 60 px line needs 64.
            const int need = widestLine(metrics, text) + 4;
            if (need > button->contentsRect().width())
                report(w, text, need, button->contentsRect().width());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Rich text is skipped because its markup would be measured as plain characters.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
            if (label->wordWrap()) {
                // Wrapped labels are checked by the height they need at their current width, not
                // by width.
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    report(w, label->text(), need, label->height());
            } else {
                const int need = widestLine(metrics, label->text());
                if (need > room.width())
                    report(w, label->text(), need, room.width());
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            // The title needs its drawn width plus 8 px against the whole frame width; an empty
            // title is never reported.
            const int need = metrics.horizontalAdvance(drawnText(frame->title())) + 8;
            if (!frame->title().isEmpty() && need > frame->width())
                report(w, frame->title(), need, frame->width());
        }
    }
    return clipped;
}
