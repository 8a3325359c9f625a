# The windows of orba and the program itself.
add_library(orba_ui STATIC
  loader/Artwork.cpp
  loader/frmGetTime.cpp
  loader/frmFileInfo.cpp
  setup/FileCommands.cpp
  setup/SharedMenus.cpp
  setup/PreviousFilesMenu.cpp
  setup/frmChapters.cpp
  setup/OrbaApp.cpp
  prefs/frmTip.cpp
  prefs/QtCatalogue.cpp
  setup/Autopilot.cpp
  runner/QuizArt.cpp
  runner/PictureForm.cpp
  runner/QuizCountdown.cpp
  runner/QuizHelp.cpp
  runner/QuizKeys.cpp
  runner/panels/QuestionPanel.cpp
  runner/panels/ChoicesPanel.cpp
  runner/panels/BlankPanel.cpp
  runner/panels/DragDropPanel.cpp
  runner/panels/EssayPanel.cpp
  runner/panels/FlashCardPanel.cpp
  runner/frmSplazsh.cpp
  runner/frmQuiz.cpp
  runner/frmQuizControls.cpp
  runner/frmQuizLanguage.cpp
  runner/frmQuizPrint.cpp
  runner/frmQuizOptions.cpp
  runner/frmQuizShell.cpp
  runner/frmUpdate.cpp
  results/frmSummary.cpp
  print/frmPrintHeader.cpp
  print/PrintQuiz.cpp
  prefs/frmUserFont.cpp
  prefs/SavedSkin.cpp)
target_include_directories(orba_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The window headers include core headers and name a settings key.
target_link_libraries(orba_ui PUBLIC Qt6::Widgets orba_core settings PRIVATE platform platform_qt shared_ui quizfile)
set_target_properties(orba_ui PROPERTIES AUTOMOC ON)

add_executable(orba main.cpp)
target_link_libraries(orba PRIVATE orba_ui orba_core platform platform_qt settings program_icon)
