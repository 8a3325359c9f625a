#pragma once

// A way for the crash test to drive a real orba process that has no screen
// and no person in front of it. Inert unless the environment variable
// ORBA_AUTOPILOT is set; it is no user feature and is not shown in --help.
//
// ORBA_AUTOPILOT holds commands separated by ",", carried out in order:
//   startup      as the first command only: start the way a person's orba
//                does (splash, tips, as the settings say) rather than go
//                straight to the chapter window
//   shown NAME   waits until the window of that object name (frmSplazsh,
//                frmTip, frmChapters, frmQuiz ...) has first been drawn,
//                then writes "shown NAME" to standard output; the start-up
//                benchmark times this line
//   yes | no     the answer to the next question box (Yes/OK or No/Cancel)
//   click NAME   clicks the button (or check box) of that object name, in
//                whichever window shows it: cmdGoQuiz, cmdQuizMe, chk1,
//                cmdSubmit ...; waits until one is shown and enabled
//   report       writes what the quiz window shows to standard output
//   quit         ends the program
// A message box that is no question is answered OK and its text written to
// standard error.

#include "platform/Dialogs.h"

#include <QObject>

#include <deque>
#include <memory>
#include <set>
#include <string>

class OrbaApp;
class QTimer;
class QWidget;

// The commands of an ORBA_AUTOPILOT text, blanks trimmed.
std::deque<std::string> autopilotCommands(const std::string& text);

// What the quiz window shows, one "name: value" line each: shown question
// number, title, question, submit caption, timer, tally, ticked choices.
std::string quizWindowReport(QWidget& quiz);

class Autopilot final : public QObject, public Dialogs {
public:
    // Answers in place of `real`.
    Autopilot(std::deque<std::string> commands, Dialogs& real);
    // Starts driving `app`'s windows.
    void drive(OrbaApp& app);
    // The commands began with "startup".
    bool throughStartUp() const { return throughStartUp_; }
    ~Autopilot() override;

    void setOwner(QWidget* owner) override { real_.setOwner(owner); }
    QWidget* owner() const override { return real_.owner(); }
    MsgAnswer message(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override;
    std::string openFile(const std::string&, const std::string&, const std::string&) override;
    std::string saveFile(const std::string&, const std::string&, const std::string&) override;
    std::optional<FontChoice> pickFont(const FontChoice&) override { return std::nullopt; }
    std::optional<std::string> browseFolder(const std::string&) override { return std::nullopt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    // Writes the line of a pending "shown" command whose window has been drawn.
    void reportShown();

    std::deque<std::string> commands_;
    Dialogs& real_;
    OrbaApp* app_ = nullptr;
    QTimer* timer_;
    bool throughStartUp_ = false;
    std::set<std::string> drawn_; // object names of the windows drawn so far
};
