#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the real window on a virtual screen, as a theme maker would, with the keyboard:
# a whole theme from a folder of the maker's own files (ten icons of the maker's names,
# two uncut photographs, cursor files) with texts in English and four more locales, saved
# and checked clean, in at most 30 actions. Then the same folder imported again needs no
# choice: the summary's OK alone gives the same payloads.
# Usage: drive_whole_theme.sh BUILD_DIR. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
studio=$build/app/p3t-studio
p3t=$build/cli/p3t
most_actions=30
for tool in Xvfb xdotool convert python3; do
  command -v "$tool" >/dev/null || { echo "drive: $tool is missing (scripts/install-deps screen)"; exit 77; }
done

work=$(mktemp -d)
app=
server=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The maker's folder: icons named in the order of the settings column, two photographs of
# other sizes than a background's, Windows cursors with their hot spots.
folder=$work/maker
mkdir -p "$folder"
colours=(red orange gold green teal blue navy purple pink brown)
for i in "${!colours[@]}"; do
  convert -size 96x96 "xc:${colours[$i]}" -fill white -draw "circle 48,48 48,20" "$folder/setting-$(printf %02d $((i + 1))).png"
done
convert -size 3000x3000 gradient:skyblue-darkblue "$folder/bg_hd01.jpg"
convert -size 2400x1200 gradient:orange-purple "$folder/bg02.jpg"
python3 - "$folder" <<'EOF'
import struct, sys
def cursor(path, hot_x, hot_y, side=32):
    # A 32-bit cursor image: the icon header, then the BMP of twice the height with its mask.
    dib = struct.pack('<IiiHHIIiiII', 40, side, side * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(struct.pack('<BBBB', 40, 40, 40, 255 if x + y < side else 0)
                      for y in range(side) for x in range(side))
    image = dib + pixels + b'\0' * (4 * side)
    head = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', side, side, 0, 0, hot_x, hot_y, len(image), 22)
    open(path, 'wb').write(head + image)
cursor(sys.argv[1] + '/pointer_arrow.cur', 1, 1)
cursor(sys.argv[1] + '/pointer_hand.cur', 9, 3)
EOF

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 QT_QPA_PLATFORMTHEME=
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

actions=0
# One user action: a key, or a text typed.
key() { actions=$((actions + 1)); xdotool key --clearmodifiers "$@"; sleep 0.4; shot; }
type_text() { actions=$((actions + 1)); xdotool type --delay 15 "$1"; sleep 0.4; shot; }
# With DRIVE_SHOTS set to a folder, the screen after each action goes there.
shot() { [[ -z ${DRIVE_SHOTS:-} ]] || import -window root "$DRIVE_SHOTS/$(printf %02d $actions).png"; }
# Waits for a window whose title is `$1` and gives it the keyboard.
window() {
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | tail -1)
  [[ -n $id ]] || { echo "drive: no window \"$1\" appeared within 60 s" >&2; exit 1; }
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.3
}

# The first start opens the sample with its information panel, which the maker closes.
start() {
  "$studio" >"$work/studio.log" 2>&1 &
  app=$!
  window 'P3T Theme Studio'
  sleep 1
  if xdotool search --onlyvisible --name 'Theme Information' >/dev/null; then
    window 'Theme Information'
    key Escape
  fi
}

# Makes a new theme and fills it from the folder; with choices, the maker's files are
# given the empty slots of the settings column in name order.
import_folder() {
  window 'P3T Theme Studio'
  key ctrl+n
  window 'Theme Information'
  key Escape
  window 'P3T Theme Studio'
  key ctrl+i
  window 'Choose Folder to Import'
  type_text "$folder"
  key Return
  window '^Import Folder$'
  if [[ $1 == choose ]]; then
    key ctrl+a
    # The settings column is the second category.
    key alt+e
    key Down
    key alt+r
  fi
  key Return
  window 'P3T Theme Studio'
}

save_as() {
  key ctrl+s
  window 'Save Theme As'
  type_text "$1"
  key Return
  for _ in $(seq 100); do [[ -s $1 ]] && break; sleep 0.1; done
  sleep 0.5
}

start
import_folder choose
# Every locale in one table: English, then four locales below it, each its own comment.
key alt+t
key t
window '^Texts$'
type_text 'A theme of circles'
for comment in 'Maru no tema' 'Un thème de cercles' 'Un tema de círculos' 'Ein Thema aus Kreisen'; do
  key Down
  type_text "$comment"
done
key ctrl+Return
window 'P3T Theme Studio'
save_as "$work/whole.p3t"
echo "drive: the whole theme took $actions actions"

checked=$("$p3t" check "$work/whole.p3t" 2>&1) || { echo "drive: p3t check is not clean:"; echo "$checked"; exit 1; }
"$p3t" export "$work/whole.p3t" "$work/whole" >/dev/null
python3 - "$work/whole" <<'EOF'
import json, os, sys
folder = sys.argv[1]
manifest = json.load(open(os.path.join(folder, 'theme.json')))
files = set(os.listdir(folder))
faults = []
icons = [f for f in files if f.startswith('icon_') and f.endswith('.png')]
if len(icons) < 10:
    faults.append('%d icons, not the 10 of the folder' % len(icons))
for name in ('bg_hd01.jpg', 'bg_sd01.jpg', 'bg_hd02.jpg', 'bg_sd02.jpg', 'pointer_arrow.png', 'pointer_hand.png'):
    if name not in files:
        faults.append(name + ' is missing')
hot = {p['id']: (p.get('base_x', 0), p.get('base_y', 0)) for p in manifest.get('pointer', [])}
if hot.get('pointer_hand') != (9, 3):
    faults.append('the hand pointer has hot spot %s, not the file\'s 9,3' % (hot.get('pointer_hand'),))
texts = json.dumps(manifest, ensure_ascii=False)
for comment in ('A theme of circles', 'Maru no tema', 'Un thème de cercles', 'Un tema de círculos', 'Ein Thema aus Kreisen'):
    if comment not in texts:
        faults.append('no locale has the comment ' + comment)
if faults:
    print('drive: ' + '\ndrive: '.join(faults))
    sys.exit(1)
EOF
[[ $actions -le $most_actions ]] || { echo "drive: more than $most_actions actions"; exit 1; }

# The same folder again: the choices were kept, the summary's OK alone does it all.
before=$actions
import_folder again
save_as "$work/again.p3t"
echo "drive: the import again took $((actions - before)) actions"
"$p3t" export "$work/again.p3t" "$work/again" >/dev/null
for file in "$work"/whole/*; do
  name=${file##*/}
  [[ $name == theme.json || $name == preview.png ]] && continue
  cmp -s "$file" "$work/again/$name" || { echo "drive: $name differs after the import again"; exit 1; }
done
echo "drive: the import again gives the same payloads"
