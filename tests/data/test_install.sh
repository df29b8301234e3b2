#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix as a user would, checks what lands where and
# that the desktop files are valid, runs the installed programs, then makes the Debian
# package and looks inside it.
#   test_install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
app_id=$2
version=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log" >&2
  fail "cmake --install"
}

expected=(
  bin/p3t
  bin/p3t-studio
  libexec/p3t-studio/p3t-pictures
  libexec/p3t-studio/p3t-sound
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/mime/packages/$app_id.xml
  share/thumbnailers/p3t-studio.thumbnailer
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/man/man1/p3t.1
  share/man/man1/p3t-studio.1
  share/bash-completion/completions/p3t
  share/p3t-studio/sample.p3t
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/installed.txt"
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected.txt"
if ! diff -u "$scratch/expected.txt" "$scratch/installed.txt"; then
  fail "the installed files differ from the list above (- expected, + installed)"
fi
for size in 16 48 512; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=p3t-studio %F' "$prefix/share/applications/$app_id.desktop" || fail "Exec= of the desktop file"
grep -qx 'MimeType=application/x-p3t-theme;' "$prefix/share/applications/$app_id.desktop" ||
  fail "MimeType= of the desktop file"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"

# The file type: a theme is known by its name and, whatever it is called, by its magic.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$app_id.xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q '^application/x-p3t-theme:\*\.p3t$' "$mime/globs" || fail "the glob *.p3t"
grep -q 'application/x-p3t-theme' "$mime/magic" || fail "the magic P3TF"
head -c 4 "$prefix/share/p3t-studio/sample.p3t" | grep -q '^P3TF$' || fail "the sample begins with P3TF"

for page in p3t p3t-studio; do
  man -l "$prefix/share/man/man1/$page.1" 2>/dev/null | grep -q . || fail "man page $page(1) does not format"
done
bash -n "$prefix/share/bash-completion/completions/p3t" || fail "the bash completion"

# The installed programs run from their new place, the editor without a display.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/p3t" --version) == "p3t $version" ]] ||
  fail "p3t --version"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/p3t-studio" --version) == "p3t-studio $version" ]] ||
  fail "p3t-studio --version"
"$prefix/bin/p3t" check "$prefix/share/p3t-studio/sample.p3t" || fail "p3t check of the installed sample"

# The package: stripped programs, the same files under /usr, dependencies from the libraries.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack"
}
package=$(find "$scratch/package" -maxdepth 1 -name '*.deb')
[[ -n $package ]] || fail "cpack made no .deb"
dpkg-deb -c "$package" | tee "$scratch/contents.txt"
for path in "${expected[@]}"; do
  grep -q " \./usr/$path\$" "$scratch/contents.txt" || fail "the package lacks /usr/$path"
done
dpkg-deb -f "$package" Package Version Depends
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 zlib1g libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done
dpkg-deb -x "$package" "$scratch/unpacked"
for program in bin/p3t bin/p3t-studio libexec/p3t-studio/p3t-pictures libexec/p3t-studio/p3t-sound; do
  file "$scratch/unpacked/usr/$program" | grep -q ', stripped' || fail "$program in the package is not stripped"
done
echo "install: ${#expected[@]} files, package $(basename "$package")"
