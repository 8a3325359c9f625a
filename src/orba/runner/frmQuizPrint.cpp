// The quiz window's print commands and its hand-over to the print options.

#include "orba/runner/frmQuiz.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/print/frmPrintHeader.h"
#include "orba/state/QuizState.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

void frmQuiz::buildPrintMenu()
{
    constexpr const char* captions[3] = {"Print &Test", "Print Answer &Key", "&Print Both"};
    // They follow the saved-test commands, a group of their own.
    QAction* before = menus_.mnuFile->actions().value(menus_.mnuFile->actions().indexOf(mnuFileSaveTIP) + 1);
    menus_.mnuFile->insertSeparator(before);
    for (int k = 0; k < 3; ++k) {
        auto* entry = new QAction(quizfile::toQString(lang_.text(captions[k])), menus_.mnuFile);
        entry->setObjectName(QStringLiteral("mnuFilePrint(%1)").arg(k));
        // Nothing to print until the quiz has started.
        entry->setEnabled(false);
        menus_.mnuFile->insertAction(before, entry);
        connect(entry, &QAction::triggered, this, [this, k] { openPrintWindow(k); });
        mnuFilePrint[static_cast<std::size_t>(k)] = entry;
    }
    mnuFilePrint[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void frmQuiz::enableQuizCommands()
{
    cmdSubmit->setEnabled(true);
    txtQuestion->setEnabled(true);
    mnuFileSaveTIP->setEnabled(true);
    for (QAction* entry : mnuFilePrint)
        entry->setEnabled(true);
}

void frmQuiz::openPrintWindow(int index)
{
    if (printHeader_)
        printHeader_->close();
    state_.PrintMode = static_cast<modes::Print>(index + 1);
    // No answering behind the print window's back.
    submitWasEnabled_ = cmdSubmit->isEnabled();
    cmdSubmit->setEnabled(false);

    auto* window = new frmPrintHeader(state_, platform_, this);
    printHeader_ = window;
    connect(window, &frmPrintHeader::printRequested, this, &frmQuiz::printRequested);
    connect(window, &frmPrintHeader::previewRequested, this, &frmQuiz::previewRequested);
    connect(window, &QDialog::finished, this, [this, window] {
        window->deleteLater();
        // The same hand-back as a closed picture: answering resumes where it was.
        pictureClosed();
    });
    window->load();
    // Centred across the quiz window, a little below its top.
    window->move(x() + (width() - window->width()) / 2, y() + twipsToPixels(600));
    window->show();
}
