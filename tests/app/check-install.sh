#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-install.sh <build folder> <tst_installed> <version>: installs the build as a package would
# (prefix /usr, into a temporary DESTDIR), validates its desktop entry and software metadata with the
# desktop's own tools, checks that the changelog and the manual page are of this version, and runs
# tst_installed on the installed tree. Then installs under a home folder's ~/.local, where the shared
# folder is the user's own data folder, and checks that the user's word lists stay.
set -euo pipefail
build="$1"
check="$2"
version="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
desktop-file-validate "$root/usr/share/applications/org.zorbelin.zorbelin.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.zorbelin.zorbelin.metainfo.xml"
newest="$(gzip -dc "$root/usr/share/doc/zorbelin/changelog.gz" | sed -n 1p)"
case "$newest" in
  "zorbelin ($version) "*) ;;
  *) echo "The changelog's newest entry is not of version $version: $newest" >&2; exit 1 ;;
esac
if ! gzip -dc "$root/usr/share/man/man1/zorbelin.1.gz" | grep -q "^\.TH ZORBELIN 1 .*\"Zorbelin $version\""; then
  echo "The manual page is not of version $version" >&2
  exit 1
fi
ZORBELIN_INSTALLED="$root/usr" "$check"

home="$root/home"
mkdir -p "$home/.local/share/zorbelin"
printf '<zorbelin><niveau naam="mijn"/></zorbelin>' > "$home/.local/share/zorbelin/zorbelin.xml"
env -u XDG_DATA_HOME -u DESTDIR HOME="$home" cmake --install "$build" --prefix "$home/.local" > /dev/null
if [ "$(cat "$home/.local/share/zorbelin/zorbelin.xml")" != '<zorbelin><niveau naam="mijn"/></zorbelin>' ]; then
  echo "An install under ~/.local replaced the user's word lists" >&2
  exit 1
fi
[ -f "$home/.local/share/zorbelin/zorbelin Resources.xml" ] && [ -x "$home/.local/bin/zorbelin" ]
echo "An install under ~/.local kept the user's word lists"
