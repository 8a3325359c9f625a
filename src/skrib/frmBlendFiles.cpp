/*
 * Builds the Blend Files window on FileListWindow. The base class keeps the list and the writing,
 * and this class adds a line-count spin box for each of the kBlendFileLimit places and a Yes/No
 * choice for a blank line after each loop. build reads those controls only when the file is
 * written, and passes them with the file bytes to skrib::blendFiles.
 */
#include "skrib/frmBlendFiles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmBlendFiles::frmBlendFiles(Platform& platform, QWidget* editor)
    : FileListWindow(platform, editor, skrib::kBlendFileLimit,
                     {.caption = "Choose Files to Blend, Line by Line",
                      .dropLabel = "Drag and Drop up to 8 text files:",
                      .action = "Blend Files",
                      .saveTitle = "Save Blended Files As",
                      .success = "Files successfully blended."})
{
    setObjectName(QStringLiteral("frmBlendFiles"));
    cmdAction->setObjectName(QStringLiteral("cmdBlend"));

    lblHowMany = new QLabel(QStringLiteral("How many lines from each file?"), this);
    lblHowMany->setObjectName(QStringLiteral("lblHowMany"));
    auto* counts = new QHBoxLayout;
    // One spin box for each possible file, however many files are listed. The labels count from 1,
    // while the object names count from 0.
    for (std::size_t k = 0; k < lstFile.size(); ++k) {
        auto* label = new QLabel(QString::number(k + 1) + QStringLiteral(" -"), this);
        label->setObjectName(QStringLiteral("lblFile%1").arg(k));
        lstFile[k] = new QSpinBox(this);
        lstFile[k]->setObjectName(QStringLiteral("lstFile%1").arg(k));
        lstFile[k]->setRange(1, 50);
        lstFile[k]->setValue(1);
        label->setBuddy(lstFile[k]);
        counts->addWidget(label);
        counts->addWidget(lstFile[k]);
    }
    counts->addStretch(1);

    fraBlank = new QGroupBox(QStringLiteral("Blank line after each loop?"), this);
    fraBlank->setObjectName(QStringLiteral("fraBlank"));
    // Both radio buttons have the group box as parent, so checking one unchecks the other.
    optYes = new QRadioButton(QStringLiteral("Yes"), fraBlank);
    optYes->setObjectName(QStringLiteral("optYes"));
    optYes->setChecked(true);
    optNo = new QRadioButton(QStringLiteral("No"), fraBlank);
    optNo->setObjectName(QStringLiteral("optNo"));
    auto* blankRow = new QHBoxLayout(fraBlank);
    blankRow->addWidget(optYes);
    blankRow->addWidget(optNo);
    blankRow->addStretch(1);

    extras->addWidget(lblHowMany);
    extras->addLayout(counts);
    extras->addWidget(fraBlank);
}

std::string frmBlendFiles::build(const std::vector<std::string>& contents) const
{
    std::vector<int> each;
    // Takes the value of every spin box, kBlendFileLimit of them, even when fewer files are
    // listed; blendFiles gets all of them alongside contents.
    for (const QSpinBox* count : lstFile)
        each.push_back(count->value());
    return skrib::blendFiles(contents, each, optYes->isChecked());
}
