/*
 * Base of the question panels. It holds the references from QuizParts and is parented to body so
 * it is deleted with body. measuresOf converts the body's pixel size into twips measures.
 */
#include "orba/runner/panels/QuestionPanel.h"

#include "orba/state/QuizState.h"
#include "platform/units.h"

#include <QWidget>

QuizMeasures measuresOf(const QWidget& body)
{
    return quizMeasures(static_cast<int>(pixelsToTwips(body.width())), static_cast<int>(pixelsToTwips(body.height())));
}

QuestionPanel::QuestionPanel(const QuizParts& parts)
    : QObject(&parts.body), state_(parts.state), platform_(parts.platform), lang_(parts.lang), body_(parts.body),
      keyWatcher_(parts.keyWatcher), view_(parts.view)
{
}

bool QuestionPanel::showGraded()
{
    // The default shows the question first, so showChecked marks controls that are already filled
    // in.
    show();
    return showChecked();
}

std::size_t QuestionPanel::shown() const { return static_cast<std::size_t>(state_.ShownNumber); }

bool QuestionPanel::windowVisible() const { return body_.window()->isVisible(); }
