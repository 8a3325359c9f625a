#pragma once

#include <QImage>
#include <QWidget>

struct Platform;
class QTimer;

// The splash picture: the orb beside a panel with the program's name, on
// magenta where the window is to be cut away.
QImage splashPicture();

// The intro screen shown at start: borderless, centred, shaped to its
// picture, with the intro tune when "Music" is on. It goes by itself after
// 2.5 s or at a click or key, and then hands over (tips or chapter window);
// closed by the user, it ends the program.
class frmSplazsh final : public QWidget {
    Q_OBJECT
public:
    explicit frmSplazsh(Platform& platform, QWidget* parent = nullptr);

    // Shapes, places and shows the window and starts the tune and the
    // timer. A screen `screenWidth` pixels wide that is only 640 wide is too
    // small for orba: the message, then the program ends.
    void load(int screenWidth);

    // One tick of Timer1 (100 ms); the 25th dismisses the splash.
    void Timer1_Timer();

    QTimer* Timer1;

Q_SIGNALS:
    // The splash has gone by click, key or time: tips or the chapter window
    // are next. `place` is where the splash stood.
    void dismissed(const QRect& place);
    // The program is to end (the user closed the splash, or the screen is
    // too small).
    void programEndWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void dismiss();
    void endProgram();

    Platform& platform_;
    QImage picture_;
    int ticks_ = 0;
    bool closingByProgram_ = false;
};
