#pragma once

#include <QWidget>

struct Platform;
struct QuizState;
class QLabel;
class QPushButton;

// The offer to update, over the quiz window that owns it: "DOWNLOAD" starts
// renovo, which replaces the programs, and orba makes way for it. Shown
// without blocking; it keeps its place in the store.
class frmUpdate final : public QWidget {
    Q_OBJECT
public:
    frmUpdate(QuizState& state, Platform& platform, QWidget* owner);

    // Shows the window where it was left (centred the first time) and
    // brings it to the front.
    void showUpdate();

    QLabel* lblStatus;
    QLabel* Label1;
    QPushButton* cmdDownload;

Q_SIGNALS:
    // renovo is running: orba must end so that it can replace the programs.
    void updateStarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdDownload_Click();
    void restoreFormPlace();
    void saveFormPlace();

    QuizState& state_;
    Platform& platform_;
    bool placed_ = false;
};
