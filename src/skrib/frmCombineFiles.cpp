/*
 * Builds the Combine Files window with no file limit and its own texts. Its build hands the listed
 * files' bytes, in list order, to skrib::combineFiles.
 */
#include "skrib/frmCombineFiles.h"

#include <QPushButton>

frmCombineFiles::frmCombineFiles(Platform& platform, QWidget* editor)
    : FileListWindow(platform, editor, skrib::kNoFileLimit,
                     {.caption = "Choose Files to Combine, File After File",
                      .dropLabel = "Drag and Drop Text Files to Combine:",
                      .action = "Combine Files",
                      .saveTitle = "Save Combined Files As",
                      .success = "Files successfully Combined."})
{
    setObjectName(QStringLiteral("frmCombineFiles"));
    cmdAction->setObjectName(QStringLiteral("cmdCombine"));
}

std::string frmCombineFiles::build(const std::vector<std::string>& contents) const
{
    return skrib::combineFiles(contents);
}
