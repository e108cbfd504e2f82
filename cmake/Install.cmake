# SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Zorbelin as an installed desktop program (cmake --install, and cpack -G DEB, which packs the same
# files under /usr):
#
#   bin/zorbelin
#   lib/<arch>/zorbelin/zorbelinresults.so  the results page's chart and print dialog (Qt Charts,
#                                         Qt Print Support), loaded when the page first needs them
#   share/zorbelin/                       the sample word lists, interface texts and reward pictures:
#                                         a first start copies the lists and texts into the user's
#                                         data folder; the pictures are read from here
#   share/applications/org.zorbelin.zorbelin.desktop     the menu entry
#   share/metainfo/org.zorbelin.zorbelin.metainfo.xml    the software centre's description
#   share/icons/hicolor/*/apps/org.zorbelin.zorbelin.*   the icon, scalable and in pixel sizes
#   share/man/man1/zorbelin.1.gz          the manual page
#   share/doc/zorbelin/copyright          the copyright and licences, in Debian's machine-readable
#                                         format
#   share/doc/zorbelin/changelog.gz       the changes of each version, as Debian's changelog of a
#                                         native package
#
# zorbelin_install(<program>) adds these install rules and the build of the icon files.

include_guard(GLOBAL)
include(GNUInstallDirs)

set(_zorbelin_install_root "${CMAKE_CURRENT_LIST_DIR}/..")
get_filename_component(_zorbelin_install_root "${_zorbelin_install_root}" ABSOLUTE)

function(zorbelin_install exe_target)
  set(root "${_zorbelin_install_root}")
  set(id org.zorbelin.zorbelin)

  # The icon, drawn by the program's own code into the hicolor theme's folders.
  add_subdirectory("${root}/tools/icon" "${CMAKE_BINARY_DIR}/tools/icon")
  set(icon_sizes 16 22 24 32 48 64 128 256)
  set(icon_dir "${CMAKE_BINARY_DIR}/icons/hicolor")
  set(icons "${icon_dir}/scalable/apps/${id}.svg")
  foreach(size IN LISTS icon_sizes)
    list(APPEND icons "${icon_dir}/${size}x${size}/apps/${id}.png")
  endforeach()
  add_custom_command(
    OUTPUT ${icons}
    COMMAND makeicon "${icon_dir}" ${icon_sizes}
    DEPENDS makeicon
    COMMENT "Drawing the program's icon"
    VERBATIM)
  add_custom_target(${exe_target}_icons DEPENDS ${icons})
  add_dependencies(${exe_target} ${exe_target}_icons)

  configure_file("${root}/data/desktop/${id}.metainfo.xml" "${CMAKE_BINARY_DIR}/${id}.metainfo.xml" @ONLY)

  # The manual page and the changelog, compressed as Debian wants them: gzip -9n, which stores no
  # name and no time, so that the same sources give the same package.
  configure_file("${root}/docs/zorbelin.1" "${CMAKE_BINARY_DIR}/zorbelin.1" @ONLY)
  set(manual "${CMAKE_BINARY_DIR}/zorbelin.1.gz")
  set(changelog "${CMAKE_BINARY_DIR}/changelog.gz")
  add_custom_command(
    OUTPUT "${manual}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${CMAKE_BINARY_DIR}/zorbelin.1" "${manual}"
    DEPENDS "${CMAKE_BINARY_DIR}/zorbelin.1"
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_command(
    OUTPUT "${changelog}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${root}/data/debian/changelog" "${changelog}"
    DEPENDS "${root}/data/debian/changelog"
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(${exe_target}_documents DEPENDS "${manual}" "${changelog}")
  add_dependencies(${exe_target} ${exe_target}_documents)

  install(TARGETS ${exe_target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # The results page's chart and print dialog, loaded when the page first needs them.
  install(TARGETS zorbelinresults LIBRARY DESTINATION "${ZORBELIN_MODULE_DIR}")
  zorbelin_install_sample_content(${exe_target} "${CMAKE_INSTALL_DATADIR}/zorbelin")
  install(FILES "${root}/data/desktop/${id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${CMAKE_BINARY_DIR}/${id}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  install(DIRECTORY "${icon_dir}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
  install(FILES "${manual}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  # The package's name, not the project's (CMAKE_INSTALL_DOCDIR would be share/doc/Zorbelin).
  install(FILES "${root}/data/debian/copyright" "${changelog}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/zorbelin")

  # cpack -G DEB: a package of these files under /usr, depending on the libraries the program links
  # (found by dpkg-shlibdeps) and on the data it reads at run time (a font, Qt's translations of its
  # own dialogs, the Dutch hyphenation patterns), and recommending what reads the rarer picture
  # formats, the fonts for beginning readers, and xdg-open, with which the info button opens the
  # folder of the word lists and the website button the browser.
  set(CPACK_PACKAGE_NAME zorbelin)
  set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
  set(CPACK_PACKAGE_VENDOR "The Zorbelin developers")
  set(CPACK_PACKAGE_CONTACT "The Zorbelin developers <info@zorbelin.org>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "help children learn to read by flashing words")
  # The lines of the description stay under 80 characters, as Debian's tools show them.
  set(CPACK_PACKAGE_DESCRIPTION
      "A teacher or parent keeps word lists, grouped in levels; the child picks a\n\
level and a list and the words appear one at a time, at the chosen speed,\n\
size, font, colours and motion, and a reward picture ends the list. With full\n\
screen and the teacher's pace for the classroom.")
  set(CPACK_PACKAGE_HOMEPAGE_URL "https://zorbelin.org/")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n, hyphen-nl, libqt6charts6")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "qt6-image-formats-plugins, libwmf-bin, emf2svg, fonts-sil-andika, fonts-opendyslexic, xdg-utils, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, wdutch")
  include(CPack)
endfunction()
