#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the build needs (Debian 12), then configures and builds Zorbelin in ./build.
# Sourced by scripts/run and scripts/test; quick when everything is already there.
set -euo pipefail

ZORBELIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZORBELIN_BUILD="${ZORBELIN_BUILD:-$ZORBELIN_ROOT/build}"

# Debian packages the program needs to build and run: compiler and CMake, Qt 6 (widgets, XML, SVG, charts,
# image formats, and Qt's own translations, for its dialogs in the interface language), the metafile
# converters it reads reward pictures with, libhyphen with Dutch hyphenation patterns (to split words
# into syllables), Qt TextToSpeech with speech-dispatcher and its espeak-ng voices (to say a word;
# CMake finds Qt's TextToSpeech only with qt6-declarative-dev beside it, for Qt6QmlIntegration),
# Debian's Dutch word list (the word finder's dictionary), a font, and the fonts made for beginning
# readers that the font list shows first (Andika, the first run's font). Each by the name Debian 12
# installs it under (not a name another package provides), so that dpkg-query finds it and nothing
# is installed again.
ZORBELIN_PACKAGES=(
  g++ make cmake
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-image-formats-plugins qt6-translations-l10n
  libwmf-bin emf2svg
  libhyphen-dev hyphen-nl wdutch
  qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng qt6-declarative-dev
  fonts-dejavu-core fonts-sil-andika fonts-opendyslexic
)
# What the tests need besides: a virtual X server with a window manager, tools that drive and
# photograph the program in it, the desktop's validators of the menu entry and the metadata, the
# checker of every file's copyright and licence (reuse; python3-debian for scripts/spdx-headers),
# what packs the .deb (dpkg-dev and file, for dpkg-shlibdeps) and checks it (lintian), and
# pdftotext, which reads the results page's overview back from its PDF.
ZORBELIN_TEST_PACKAGES=(
  xvfb xauth xdotool imagemagick openbox
  desktop-file-utils appstream
  reuse python3-debian
  dpkg-dev file lintian
  poppler-utils
)

zorbelin_install_missing() {
  local missing=()
  local pkg
  for pkg in "${ZORBELIN_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# zorbelin_build [folder [cmake options...]]: configures (quick when nothing changed) and builds
# everything, or only the targets named in ZORBELIN_TARGETS.
zorbelin_build() {
  local folder="${1:-$ZORBELIN_BUILD}"
  shift || true
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S "$ZORBELIN_ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  elif [ $# -gt 0 ]; then
    cmake -S "$ZORBELIN_ROOT" -B "$folder" "$@" > /dev/null
  fi
  local targets=()
  local target
  for target in ${ZORBELIN_TARGETS:-}; do
    targets+=(--target "$target")
  done
  cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
}
