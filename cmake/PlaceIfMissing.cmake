# SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE=<file> -DDESTINATION=<file> -P PlaceIfMissing.cmake
# Copies SOURCE to DESTINATION only when DESTINATION does not exist yet.
if(NOT EXISTS "${DESTINATION}")
  configure_file("${SOURCE}" "${DESTINATION}" COPYONLY)
endif()
