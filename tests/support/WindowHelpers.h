#pragma once

// Helpers of the tests that drive windows: readable Qt strings in failure
// messages, answering a modal window as a person would, and pictures of
// windows for a person to look at.

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Watches for the next modal window that `matches`, polling every 10 ms, and
// then stops watching and hands it to `act`. A window that never comes fails
// the test and whatever is modal then is closed, so a wrong dialog never
// hangs the run.
class ModalWatch final : public QObject {
public:
    ModalWatch(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act, int timeoutMs,
               bool deleteWhenDone);
    bool acted() const { return acted_; }

private:
    std::function<bool(QWidget*)> matches_;
    std::function<void(QWidget*)> act_;
    int timeoutMs_;
    int waited_ = 0;
    bool deleteWhenDone_;
    bool acted_ = false;
};

template <class T>
bool isModalOfType(QWidget* modal)
{
    return dynamic_cast<T*>(modal) != nullptr;
}

// Acts on the next modal window of type T while this object lives:
//   WhenModalShown<QMessageBox> press([](QMessageBox* box) { box->accept(); });
template <class T>
class WhenModalShown final {
public:
    explicit WhenModalShown(std::function<void(T*)> act, int timeoutMs = 5000)
        : watch_(&isModalOfType<T>, [act = std::move(act)](QWidget* modal) { act(dynamic_cast<T*>(modal)); },
                 timeoutMs, false)
    {
    }
    bool acted() const { return watch_.acted(); }

private:
    ModalWatch watch_;
};

// Acts on the next modal window of type T once it is up, however long the
// test goes on; the watch removes itself when done.
template <class T>
void whenModalShown(std::function<void(T*)> act, int timeoutMs = 5000)
{
    new ModalWatch(&isModalOfType<T>, [act = std::move(act)](QWidget* modal) { act(dynamic_cast<T*>(modal)); },
                   timeoutMs, true);
}

// With ORBA_SCREENSHOT_DIR set, saves what the window shows as NAME.png there.
void saveScreenshot(QWidget* window, const std::string& name);

// The visible captions of `window` that do not fit their control: buttons,
// check and option boxes, labels and frame titles, each named with its object
// name and text. Text boxes are left out: they scroll.
std::vector<std::string> clippedCaptions(QWidget* window);
