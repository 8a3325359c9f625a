/*
 * Each dialog call first records its arguments, then takes the front answer from its own queue.
 * When that queue is empty it adds a non-fatal gtest failure and returns Cancel, an empty string,
 * an empty list or nullopt, so the code under test keeps running. Queues of different kinds are
 * independent, so only the order within one kind matters. Message answers are also checked against
 * the buttons the box offers, and the destructor reports answers never taken.
 */
#include "support/ScriptedDialogs.h"

#include "quizfile/Ansi.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Whether the box's buttons include the answer; YesNoCancel accepts anything except Ok, and the
// final false is only reached for a value outside the enum.
bool offers(MsgButtons buttons, MsgAnswer answer)
{
    switch (buttons) {
    case MsgButtons::Ok: return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel: return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo: return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel: return answer != MsgAnswer::Ok;
    }
    return false;
}

// The result wraps the queue's own element type, so an empty queue is told apart from a queued
// empty answer: for the input queue T is optional<string>, and a queued nullopt comes back as an
// engaged optional holding nullopt.
template <typename T>
std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

const char* toString(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return "Ok";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
    }
    // "?" covers a value outside the enum.
    return "?";
}

const char* toString(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return "Ok";
    case MsgButtons::OkCancel: return "OkCancel";
    case MsgButtons::YesNo: return "YesNo";
    case MsgButtons::YesNoCancel: return "YesNoCancel";
    }
    return "?";
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Left-over answers mean some kind of dialog was shown fewer times than the test queued for.
    if (pending() != 0)
        ADD_FAILURE() << pending() << " queued dialog answer(s) were never asked for";
}

void ScriptedDialogs::expectMessage(MsgAnswer answer) { messageAnswers_.push_back(answer); }
void ScriptedDialogs::expectInput(std::optional<std::string> answer) { inputAnswers_.push_back(std::move(answer)); }
void ScriptedDialogs::expectOpenFile(std::string path) { openFileAnswers_.push_back(std::move(path)); }
void ScriptedDialogs::expectSaveFile(std::string path) { saveFileAnswers_.push_back(std::move(path)); }
void ScriptedDialogs::expectOpenFiles(std::vector<std::string> paths) { openFilesAnswers_.push_back(std::move(paths)); }
void ScriptedDialogs::expectFont(std::optional<FontChoice> answer) { fontAnswers_.push_back(std::move(answer)); }
void ScriptedDialogs::expectFolder(std::optional<std::string> answer) { folderAnswers_.push_back(std::move(answer)); }

std::vector<std::string> ScriptedDialogs::messageTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(messages_.size());
    for (const Message& m : messages_)
        texts.push_back(m.text);
    return texts;
}

std::size_t ScriptedDialogs::pending() const
{
    // Sums all seven queues, so one number covers every kind of dialog.
    return messageAnswers_.size() + inputAnswers_.size() + openFileAnswers_.size() + saveFileAnswers_.size()
        + openFilesAnswers_.size() + fontAnswers_.size() + folderAnswers_.size();
}

MsgAnswer ScriptedDialogs::message(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title)
{
    // Recorded before answering, so messages() lists unexpected boxes too.
    messages_.push_back({text, icon, buttons, title});
    const auto answer = takeFront(messageAnswers_);
    if (!answer) {
        // Texts go through ansiToUtf8 so the failure output reads properly.
        ADD_FAILURE() << "Unexpected message box: \"" << quizfile::ansiToUtf8(text) << '"';
        return MsgAnswer::Cancel;
    }
    // A mismatched answer is still returned after the failure, so the code under test goes on with
    // the test's answer.
    if (!offers(buttons, *answer)) {
        ADD_FAILURE() << "Message box \"" << quizfile::ansiToUtf8(text) << "\" has buttons " << toString(buttons)
                      << ", the test answers " << toString(*answer);
    }
    return *answer;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText)
{
    inputs_.push_back({prompt, title, defaultText});
    auto answer = takeFront(inputAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected input box: \"" << quizfile::ansiToUtf8(prompt) << '"';
        // An unexpected input box answers as if cancelled.
        return std::nullopt;
    }
    return *answer;
}

std::string ScriptedDialogs::openFile(const std::string& title, const std::string& filter, const std::string& startFolder)
{
    openFiles_.push_back({title, filter, startFolder});
    auto answer = takeFront(openFileAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected open dialog: \"" << quizfile::ansiToUtf8(title) << "\" filter \""
                      << quizfile::ansiToUtf8(filter) << '"';
        // An empty path reads as a cancelled dialog to the caller.
        return {};
    }
    return *answer;
}

std::vector<std::string> ScriptedDialogs::openFiles(const std::string& title, const std::string& filter)
{
    // This dialog takes no start folder, so the third field stays empty.
    openFilesDialogs_.push_back({title, filter, {}});
    auto answer = takeFront(openFilesAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected open dialog for several files: \"" << quizfile::ansiToUtf8(title)
                      << "\" filter \"" << quizfile::ansiToUtf8(filter) << '"';
        return {};
    }
    return *answer;
}

std::string ScriptedDialogs::saveFile(const std::string& title, const std::string& filter,
                                      const std::string& suggestedName)
{
    // For save dialogs the third field holds the suggested name.
    saveFiles_.push_back({title, filter, suggestedName});
    auto answer = takeFront(saveFileAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected save dialog: \"" << quizfile::ansiToUtf8(title) << "\" filter \""
                      << quizfile::ansiToUtf8(filter) << '"';
        return {};
    }
    return *answer;
}

std::optional<FontChoice> ScriptedDialogs::pickFont(const FontChoice& initial)
{
    // The offered font is recorded even when no answer is queued.
    fontsOffered_.push_back(initial);
    auto answer = takeFront(fontAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected font picker, offering \"" << quizfile::ansiToUtf8(initial.name) << '"';
        return std::nullopt;
    }
    return *answer;
}

std::optional<std::string> ScriptedDialogs::browseFolder(const std::string& title)
{
    folderTitles_.push_back(title);
    auto answer = takeFront(folderAnswers_);
    if (!answer) {
        ADD_FAILURE() << "Unexpected folder browser: \"" << quizfile::ansiToUtf8(title) << '"';
        return std::nullopt;
    }
    return *answer;
}
