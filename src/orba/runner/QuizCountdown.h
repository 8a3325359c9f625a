#pragma once

#include <QObject>
#include <QRect>

class QLabel;
class QTimer;
class QWidget;

// The quiz's time limit counting down once a second in txtTimr. The seconds
// left are the quiz state's (TimerSeconds), so a retake goes on from them.
class QuizCountdown final : public QObject {
    Q_OBJECT
public:
    QuizCountdown(int& secondsLeft, QWidget& body);

    // Starts counting from the seconds left and shows them; with none left,
    // hides the clock.
    void start();
    // The quiz has ended or been left: no further second is counted.
    void stop();
    // One second has passed (Timer1's tick).
    void tick();
    bool counting() const;
    void place(const QRect& r);

Q_SIGNALS:
    // The time has run out; sent once.
    void expired();
    // A second was counted; secondsLeft is what remains.
    void ticked(int secondsLeft);

private:
    int& secondsLeft_;
    QLabel* txtTimr;
    QTimer* Timer1;
    bool running_ = false;
};
