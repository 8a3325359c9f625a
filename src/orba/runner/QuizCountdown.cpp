/*
 * Counts the quiz time limit down once a second in a label on the quiz body, writing each step
 * straight into the caller's seconds count. start() shows the time and starts the one-second
 * timer. tick() takes one second off and emits ticked; on reaching zero it stops and emits expired
 * instead.
 */
#include "orba/runner/QuizCountdown.h"

#include "orba/runner/logic/QuizProgress.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"

#include <QLabel>
#include <QTimer>

QuizCountdown::QuizCountdown(int& secondsLeft, QWidget& body) : QObject(&body), secondsLeft_(secondsLeft)
{
    txtTimr = new QLabel(&body);
    txtTimr->setObjectName(QStringLiteral("txtTimr"));
    txtTimr->setFont(namedFont("Courier New", 12, true));
    txtTimr->setAlignment(Qt::AlignCenter);
    setColours(txtTimr, colours::Black, QColor(0x00, 0xff, 0x00));
    txtTimr->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &QuizCountdown::tick);
}

void QuizCountdown::start()
{
    if (secondsLeft_ <= 0) {
        stop();
        txtTimr->hide();
        return;
    }
    txtTimr->setText(QString::fromStdString(timerText(secondsLeft_)));
    txtTimr->show();
    running_ = true;
    Timer1->start();
}

void QuizCountdown::stop()
{
    running_ = false;
    Timer1->stop();
}

bool QuizCountdown::counting() const { return Timer1->isActive(); }

void QuizCountdown::place(const QRect& r) { txtTimr->setGeometry(r); }

// Called while stopped or at zero, it only stops the timer. Starting from 3 seconds, the ticks
// give ticked(2), ticked(1), then expired.
void QuizCountdown::tick()
{
    if (secondsLeft_ <= 0 || !running_) {
        stop();
        return;
    }
    secondsLeft_ -= 1;
    txtTimr->setText(QString::fromStdString(timerText(secondsLeft_)));
    if (secondsLeft_ == 0) {
        stop();
        Q_EMIT expired();
        return;
    }
    Q_EMIT ticked(secondsLeft_);
}
