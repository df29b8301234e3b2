#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads the window's accessible tree as a screen reader does: over AT-SPI, on a private
# D-Bus session and a virtual display, with a home of its own (so the first start opens
# the sample theme with its information panel). Usage: test_accessibility.sh P3T-STUDIO
set -eu
studio=$1
here=$(dirname "$0")
for tool in dbus-run-session xvfb-run; do
  command -v "$tool" >/dev/null || { echo "test_accessibility: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" \
  /usr/bin/python3 "$here/test_accessibility.py" "$studio" </dev/null
