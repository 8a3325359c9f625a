/*
 * Drives the program from a list of commands for tests. It splits the list at commas, runs at most
 * one command on each 20 ms timer tick, and stands in for Dialogs so message boxes are answered
 * from the same queue. An application-wide event filter records the object name of every top-level
 * window that has been painted, and "shown" commands are matched against that record.
 * quizWindowReport reads the quiz window's widgets by object name.
 */
#include "orba/setup/Autopilot.h"

#include "orba/setup/OrbaApp.h"
#include "quizfile/Ansi.h"
#include "orba/runner/frmQuiz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include <iostream>
#include <sstream>

namespace {

std::string trimmed(const std::string& s)
{
    // Only spaces and tabs are trimmed. An all-blank part becomes empty, and autopilotCommands
    // drops it.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral(" / ")).toStdString();
}

} // namespace

std::deque<std::string> autopilotCommands(const std::string& text)
{
    std::deque<std::string> out;
    std::istringstream in(text);
    std::string part;
    // Splitting "click a, ,quit" gives two commands, "click a" and "quit".
    while (std::getline(in, part, ','))
        if (const std::string c = trimmed(part); !c.empty())
            out.push_back(c);
    return out;
}

std::string quizWindowReport(QWidget& quiz)
{
    std::string out;
    auto line = [&out](const char* name, const std::string& value) { out += std::string(name) + ": " + value + "\n"; };
    auto label = [&quiz](const char* name) {
        const auto* l = quiz.findChild<QLabel*>(QString::fromLatin1(name));
        // A label that is missing or hidden gives an empty value.
        return l && l->isVisible() ? oneLine(l->text()) : std::string();
    };
    line("title", oneLine(quiz.windowTitle()));
    const auto* question = quiz.findChild<QTextEdit*>(QStringLiteral("txtQuestion"));
    line("question", question ? oneLine(question->toPlainText()) : std::string());
    const auto* submit = quiz.findChild<QAbstractButton*>(QStringLiteral("cmdSubmit"));
    line("submit", submit ? oneLine(submit->text()) : std::string());
    line("timer", label("txtTimr"));
    line("tally", label("txtTally"));
    std::string ticks;
    // One character per box chk0..chk7, with '1' for ticked: "01000000" means only chk1 is ticked.
    for (int i = 0; i < 8; ++i) {
        const auto* box = quiz.findChild<QAbstractButton*>(QStringLiteral("chk") + QString::number(i));
        ticks += box && box->isChecked() ? '1' : '0';
    }
    line("ticked", ticks);
    return out;
}

Autopilot::Autopilot(std::deque<std::string> commands, Dialogs& real)
    : commands_(std::move(commands)), real_(real), timer_(new QTimer(this))
{
    // "startup" counts only as the first command. Anywhere else it becomes an unknown command.
    if (!commands_.empty() && commands_.front() == "startup") {
        throughStartUp_ = true;
        commands_.pop_front();
    }
    connect(timer_, &QTimer::timeout, this, &Autopilot::step);
}

void Autopilot::drive(OrbaApp& app)
{
    app_ = &app;
    // Sees every window drawn, so that "shown" answers the moment it is.
    QCoreApplication::instance()->installEventFilter(this);
    // step runs every 20 ms.
    timer_->start(20);
}

bool Autopilot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
        && !watched->objectName().isEmpty()) {
        // insert(...).second is true only on a window's first paint, so reportShown runs once per
        // new window.
        if (drawn_.insert(watched->objectName().toStdString()).second)
            reportShown();
    }
    return QObject::eventFilter(watched, event);
}

void Autopilot::reportShown()
{
    // rfind(x, 0) == 0 tests for a prefix, so this matches only "shown " at the front of the
    // queue.
    if (commands_.empty() || commands_.front().rfind("shown ", 0) != 0)
        return;
    const std::string name = trimmed(commands_.front().substr(6));
    // A window not drawn yet leaves the command waiting. step and the paint filter both retry it.
    if (!drawn_.count(name))
        return;
    commands_.pop_front();
    std::cout << "shown " << name << std::endl;
}

Autopilot::~Autopilot() = default;

MsgAnswer Autopilot::message(const std::string& text, MsgIcon, MsgButtons buttons, const std::string&)
{
    // Message boxes that only have OK never use up a command.
    if (buttons == MsgButtons::Ok) {
        std::cerr << "message: " << quizfile::toQString(text).toStdString() << std::endl;
        return MsgAnswer::Ok;
    }
    // With no yes or no at the front of the queue, the answer is No, or Cancel for OK/Cancel
    // boxes.
    bool yes = false;
    if (!commands_.empty() && (commands_.front() == "yes" || commands_.front() == "no")) {
        yes = commands_.front() == "yes";
        commands_.pop_front();
    }
    if (buttons == MsgButtons::OkCancel)
        return yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<std::string> Autopilot::inputBox(const std::string&, const std::string&, const std::string&)
{
    // Input boxes come back as cancelled.
    return std::nullopt;
}

std::string Autopilot::openFile(const std::string&, const std::string&, const std::string&) { return {}; }

std::string Autopilot::saveFile(const std::string&, const std::string&, const std::string&) { return {}; }

// At most one command is used up per tick.
void Autopilot::step()
{
    if (commands_.empty() || !app_)
        return;
    const std::string command = commands_.front();
    if (command == "quit") {
        commands_.clear();
        // The pending autosave is written to disk before the program exits.
        app_->flushAutosave();
        QCoreApplication::exit(0);
        return;
    }
    // Answers wait for their question box.
    if (command == "yes" || command == "no")
        return;
    if (command.rfind("shown ", 0) == 0) {
        reportShown();
        return;
    }
    if (command.rfind("click ", 0) == 0) {
        const QString name = QString::fromStdString(trimmed(command.substr(6)));
        // The button is searched for in each visible top-level window. If none shows it visible
        // and enabled, the command waits for a later tick.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            auto* b = top->findChild<QAbstractButton*>(name);
            if (b && b->isVisible() && b->isEnabled()) {
                commands_.pop_front();
                // Clicked after this tick: a click that opens a modal window
                // would otherwise run its event loop inside the tick, and the
                // ticking timer is never called again while it is running.
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
                return;
            }
        }
        return;
    }
    frmQuiz* quiz = app_->quiz();
    // report and unknown commands wait until the quiz window is visible. An unknown command is
    // then dropped with a message on standard error.
    if (!quiz || !quiz->isVisible())
        return;
    commands_.pop_front();
    if (command == "report")
        std::cout << quizWindowReport(*quiz) << std::flush;
    else
        std::cerr << "orba: unknown autopilot command: " << command << std::endl;
}
