# Installation and the Debian package.
#
# The programs find their data beside themselves (the folder of the running
# executable), so everything that sits in build/bin goes into one program
# folder, <prefix>/lib/orba, whatever the distribution's usual library folder
# is. <prefix>/bin holds relative symlinks to the programs: Qt resolves
# /proc/self/exe, so a program started through its link still finds its data.

set(ORBA_PROGRAM_FOLDER lib/orba)
set(ORBA_UPDATE_KEY "" CACHE FILEPATH
    "update-key.pub to install beside the programs (the public half of the update signing key)")

install(TARGETS orba skrib renovo RUNTIME DESTINATION ${ORBA_PROGRAM_FOLDER})
# Tips, editor tips, help, the intro tune, sounds, skins and pictures, exactly
# as data/ lays them out beside the programs in the build tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${ORBA_PROGRAM_FOLDER})
if(ORBA_UPDATE_KEY)
  install(FILES ${ORBA_UPDATE_KEY} DESTINATION ${ORBA_PROGRAM_FOLDER} RENAME update-key.pub)
endif()

foreach(program orba skrib renovo)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"../${ORBA_PROGRAM_FOLDER}/${program}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ../${ORBA_PROGRAM_FOLDER}/${program}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")
endforeach()

# Desktop integration: menu entries, the file types and the icons.
# Both entries claim the quiz type (the editor for "Open with"); with no
# default set by the desktop, the first of them in the menu cache, in the order
# of their names, opens a quiz on a double-click. "orba.skrib" sorts after
# "orba", "orba-skrib" would not.
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/orba.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/orba-skrib.desktop DESTINATION share/applications
        RENAME orba.skrib.desktop)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/orba-mime.xml DESTINATION share/mime/packages RENAME orba.xml)
# dist/icons/<size>/ holds the pictures of one size (scalable for the SVGs);
# the icon theme wants them under <size>/apps.
file(GLOB orba_icon_sizes LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/icons/*)
foreach(dir IN LISTS orba_icon_sizes)
  if(IS_DIRECTORY ${dir})
    get_filename_component(size ${dir} NAME)
    install(DIRECTORY ${dir}/ DESTINATION share/icons/hicolor/${size}/apps)
  endif()
endforeach()

# The sample quizzes, for teachers to start from.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION share/doc/orba/examples)

# cpack -G DEB: orba_<version>_amd64.deb. The libraries the programs link come
# from dpkg-shlibdeps; what they load at run time is listed by hand.
set(CPACK_PACKAGE_NAME orba)
set(CPACK_PACKAGE_VENDOR "ORBA")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ORBA developers <orba@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz system: quiz taker, quiz script editor and updater")
set(CPACK_PACKAGE_DESCRIPTION
    "ORBA asks quizzes written as plain-text scripts: multiple choice, fill in the blank,\n"
    "drag into sequence, typed answers and flash cards, in chapters, with a score,\n"
    "reviews and retakes of the questions missed. The Quiz Script Editor (skrib)\n"
    "writes the scripts, plain or encrypted, and reshapes pasted questions into them.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orba.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Multimedia plays through GStreamer (and crashes without these plugins when
# a player is made); fonts-liberation gives the metric-compatible fonts the
# quizzes name; Qt's own dialogs need their translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
