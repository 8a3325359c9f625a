#pragma once

#include "orba/runner/panels/QuestionPanel.h"

#include <QObject>

#include <memory>
#include <string>

class QPushButton;
class QRect;
class QTextEdit;
class frmHelpPicForm;
class frmPicForm;

// Help comments and pictures of the quiz window: the "?" button cmdHelp and
// the comment txtHelpComment, the "pic" button cmdPic and the two picture
// windows (the question's picture, and the one explaining the answer).
class QuizHelp final : public QObject {
    Q_OBJECT
public:
    explicit QuizHelp(const QuizParts& parts);
    ~QuizHelp() override;
    // The help and picture buttons and the picture windows.
    void addButtons();
    void placeButtons(const TwipsRect& help, const TwipsRect& pic);

    // Closes the pictures and the comment and hides the help button.
    void clear();
    // Where the comment goes while it is open: returns the question box,
    // shrunk for it unless a flash card is shown.
    TwipsRect layOut(const QuizMeasures& m, bool flashCard, TwipsRect question);
    void setFont(const QFont& font);
    void alignText(Qt::Alignment alignment);

    // The question shown: its picture button, and its picture opened by option.
    void findQuestionPicture();
    // After an answer, or an answered question shown again: the help button
    // when there is help, the explanation picture and the comment by option.
    void showHelpButton();
    // A flash card seen again: its back is at hand at once.
    void showFlashCardBack();
    // Opens or closes the comment.
    void toggleHelp();
    // Escape, or the "pic" button: the question's picture.
    void openQuestionPicture();
    bool pictureButtonShown() const;
    void closePictures();

Q_SIGNALS:
    // The comment opened or closed: the question box changes size.
    void layoutChanged();
    // A picture window opens over the quiz, or has closed again.
    void pictureOpening();
    void pictureClosed();

private:
    void findHelpPicture();
    void togglePicture();
    void openPicture(bool help);

    QuizState& state_;
    Platform& platform_;
    QWidget& body_;
    const QuizView& view_;
    QTextEdit* txtHelpComment;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdPic = nullptr;
    std::unique_ptr<frmPicForm> picForm_;
    std::unique_ptr<frmHelpPicForm> helpPicForm_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    // Picture file names from the tags, Windows-1252 like the script.
    std::string questionPictureName_;
    std::string helpPictureName_;
    bool helpOpen_ = false;
};
