#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix as a user would, checks what lands where and
# that the desktop files are valid, runs the installed programs, then makes the Debian
# package and looks inside it.
#   test_install.sh SOURCE_DIR BUILD_DIR APP_ID VERSION JOBS
set -euo pipefail
source=$1
build=$2
app_id=$3
version=$4
jobs=$5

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
  libexec/p3t-studio/p3t-audio.so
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
  share/p3t-studio/p3t.magic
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
# The metainfo is clean even to the pedantic check; this AppStream predates <developer>,
# which it notes as an unknown tag (and reads <developer_name> beside it).
appstreamcli validate --no-net --pedantic --no-color "$prefix/share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream.txt" ||
  { cat "$scratch/appstream.txt" >&2; fail "appstreamcli validate"; }
if grep -E '^[EWIP]: ' "$scratch/appstream.txt" | grep -v 'unknown-tag developer$'; then
  fail "appstreamcli validate --pedantic notes the lines above"
fi
release=$(grep -o '<release [^>]*>' "$prefix/share/metainfo/$app_id.metainfo.xml")
[[ $release == "<release version=\"$version\" date=\"$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%F)\"/>" ]] ||
  fail "the metainfo's release ($release) is not the changelog's version and date"

# The file type: a theme is known by its name and, whatever it is called, by its magic.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$app_id.xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q '^application/x-p3t-theme:\*\.p3t$' "$mime/globs" || fail "the glob *.p3t"
# Its name in file dialogs is in every language the window speaks.
for ts in "$source"/translations/p3t-studio_*.ts; do
  language=${ts##*/p3t-studio_}
  language=${language%.ts}
  [[ $language == en ]] || grep -q "<comment xml:lang=\"$language\">" "$mime/packages/$app_id.xml" ||
    fail "the file type has no name in $language"
done
grep -q 'application/x-p3t-theme' "$mime/magic" || fail "the magic P3TF"
head -c 4 "$prefix/share/p3t-studio/sample.p3t" | grep -q '^P3TF$' || fail "the sample begins with P3TF"
# file(1) names a theme by the installed entry, and nothing else by it.
magic=$prefix/share/p3t-studio/p3t.magic:/usr/share/misc/magic
[[ $(file -b -m "$magic" "$prefix/share/p3t-studio/sample.p3t") == "P3T menu theme" ]] || fail "file names no P3T theme"
[[ $(file -b --mime-type -m "$magic" "$prefix/share/p3t-studio/sample.p3t") == application/x-p3t-theme ]] ||
  fail "file gives the sample another MIME type"
printf 'P3T' >"$scratch/short.p3t"
[[ $(file -b -m "$magic" "$scratch/short.p3t") != "P3T menu theme" ]] || fail "file names three bytes a theme"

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

# The package, built the Debian way from a copy of the source tree (what git tracks and what
# it does not ignore), so that nothing of the build lands in the tree itself.
tree=$scratch/source/p3t-studio
mkdir -p "$tree"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && tar --null -T - -cf - 2>/dev/null) | tar -C "$tree" -xf -
else
  cp -a "$source/." "$tree/"
fi
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -b -us -uc) >"$scratch/package.log" 2>&1 || {
  tail -n 60 "$scratch/package.log" >&2
  fail "dpkg-buildpackage"
}
package=$(find "$scratch/source" -maxdepth 1 -name "p3t-studio_${version}_*.deb")
[[ -n $package ]] || fail "dpkg-buildpackage made no p3t-studio_${version}_*.deb"
lintian --fail-on error,warning "$package" || fail "lintian on $(basename "$package")"

dpkg-deb -c "$package" >"$scratch/contents.txt"
for path in "${expected[@]}"; do
  [[ $path == share/man/* ]] && path+=.gz
  grep -q " \./usr/$path\$" "$scratch/contents.txt" || fail "the package lacks /usr/$path"
done
dpkg-deb -f "$package" Package Version Depends Recommends
[[ $(dpkg-deb -f "$package" Version) == "$version" ]] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
# The audio module's libraries too, which the editor loads only once a sound is needed.
for library in libqt6widgets6 libqt6gui6 libqt6core6 zlib1g libc6 libqt6multimedia6 libsndfile1 libsamplerate0; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done
recommends=$(dpkg-deb -f "$package" Recommends)
for wanted in qt6-translations-l10n "fonts-noto-cjk | fonts-wqy-microhei" bash-completion; do
  [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted"
done
dpkg-deb -x "$package" "$scratch/unpacked"
for program in bin/p3t bin/p3t-studio libexec/p3t-studio/p3t-audio.so libexec/p3t-studio/p3t-pictures \
  libexec/p3t-studio/p3t-sound; do
  file "$scratch/unpacked/usr/$program" | grep -q ', stripped' || fail "$program in the package is not stripped"
done
grep -q 'Permission is hereby granted, free of charge' "$scratch/unpacked/usr/share/doc/p3t-studio/copyright" ||
  fail "the package's copyright file lacks the MIT licence"
echo "install: ${#expected[@]} files, package $(basename "$package")"
