# SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sample content that Zorbelin reads from the folder it runs in:
#
#   zorbelin.xml              the word lists            (from data/)
#   zorbelin Resources.xml    the interface texts       (from data/)
#   klankgroepen.txt          the table of sound groups (from data/)
#   plaatjes/                 the reward pictures       (drawn by tools/plaatjes/makeplaatjes)
#
# zorbelin_stage_sample_content(<program>) makes building the program also lay out this content in
# the folder it is built into (CMAKE_RUNTIME_OUTPUT_DIRECTORY). The two XML files are placed only
# where they are missing: once there they are the user's files, which the program edits and saves,
# and a rebuild must never overwrite a teacher's word lists. The pictures are drawn again only when
# makeplaatjes changes. The table of sound groups is a teacher's to edit too, and is placed the same
# way.

include_guard(GLOBAL)

set(_zorbelin_sample_root "${CMAKE_CURRENT_LIST_DIR}/..")
get_filename_component(_zorbelin_sample_root "${_zorbelin_sample_root}" ABSOLUTE)

function(zorbelin_stage_sample_content exe_target)
  if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    message(FATAL_ERROR "zorbelin_stage_sample_content needs CMAKE_RUNTIME_OUTPUT_DIRECTORY")
  endif()
  set(root "${_zorbelin_sample_root}")
  set(beside "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(NOT TARGET makeplaatjes)
    add_subdirectory("${root}/tools/plaatjes" "${CMAKE_BINARY_DIR}/tools/plaatjes")
  endif()

  get_target_property(picture_names makeplaatjes ZORBELIN_PICTURES)
  set(picture_dir "${CMAKE_BINARY_DIR}/${exe_target}_plaatjes")
  set(pictures "")
  foreach(name IN LISTS picture_names)
    list(APPEND pictures "${picture_dir}/${name}")
  endforeach()
  add_custom_command(
    OUTPUT ${pictures}
    COMMAND makeplaatjes "${picture_dir}"
    DEPENDS makeplaatjes
    COMMENT "Drawing the reward pictures"
    VERBATIM)

  add_custom_target(${exe_target}_sample_content
    COMMAND "${CMAKE_COMMAND}" -DSOURCE=${root}/data/zorbelin.xml -DDESTINATION=${beside}/zorbelin.xml
            -P "${root}/cmake/PlaceIfMissing.cmake"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${root}/data/zorbelin Resources.xml"
            "-DDESTINATION=${beside}/zorbelin Resources.xml" -P "${root}/cmake/PlaceIfMissing.cmake"
    COMMAND "${CMAKE_COMMAND}" -DSOURCE=${root}/data/klankgroepen.txt -DDESTINATION=${beside}/klankgroepen.txt
            -P "${root}/cmake/PlaceIfMissing.cmake"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${beside}/plaatjes"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${pictures} "${beside}/plaatjes"
    DEPENDS ${pictures}
    COMMENT "Placing the sample word lists, texts and pictures beside ${exe_target}"
    VERBATIM)
  add_dependencies(${exe_target} ${exe_target}_sample_content)
endfunction()

# zorbelin_install_sample_content(<program> <destination>) installs the sample word lists, texts
# and table of sound groups (as they are in data/, never the copies beside the built program, which
# may hold a developer's edits) and the reward pictures into <destination>.
function(zorbelin_install_sample_content exe_target destination)
  set(root "${_zorbelin_sample_root}")
  # Installed under ~/.local, the shared folder is the user's own data folder, which holds the
  # lists and texts the teacher edits: there they are placed only where they are missing.
  foreach(file "zorbelin.xml" "zorbelin Resources.xml" "klankgroepen.txt")
    install(CODE "
      set(_source \"${root}/data/${file}\")
      set(_target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${file}\")
      set(_own \"\$ENV{XDG_DATA_HOME}\")
      if(NOT _own)
        set(_own \"\$ENV{HOME}/.local/share\")
      endif()
      get_filename_component(_own \"\${_own}/zorbelin/${file}\" ABSOLUTE)
      get_filename_component(_target \"\${_target}\" ABSOLUTE)
      if(_target STREQUAL _own AND EXISTS \"\${_target}\")
        message(STATUS \"Kept (the user's own): \${_target}\")
      else()
        file(INSTALL \"\${_source}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\")
      endif()")
  endforeach()
  get_target_property(picture_names makeplaatjes ZORBELIN_PICTURES)
  set(pictures "")
  foreach(name IN LISTS picture_names)
    list(APPEND pictures "${CMAKE_BINARY_DIR}/${exe_target}_plaatjes/${name}")
  endforeach()
  install(FILES ${pictures} DESTINATION "${destination}/plaatjes")
endfunction()
