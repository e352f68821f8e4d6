#!/usr/bin/env bash
# Drives the built Quarrix on a real X server of its own (Xvfb) with real pointer and key
# events (xdotool), as a person would, and reads the results from what the program writes:
# the working design store project.ini in its program folder, the source it saves, and the
# windows it shows. Each start has its own HOME, program folder and wine prefix.
#   tests/gui/xserver-gestures.sh [build folder]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/install-deps.sh installs it)"; exit 1; }
done
[ -x "$build/Quarrix/Quarrix" ] || { echo "FAIL: $build/Quarrix/Quarrix is not built"; exit 1; }

tmp=$(mktemp -d)
xvfb_pid=""
qx_pid=""
failures=0

stop_quarrix() {
  [ -n "$qx_pid" ] || return 0
  kill "$qx_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$qx_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$qx_pid" 2>/dev/null
  wait "$qx_pid" 2>/dev/null
  qx_pid=""
}
cleanup() {
  stop_quarrix
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# ---------------------------------------------------------------- the X server

# -displayfd picks a free display and writes its number once the server accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "FAIL: Xvfb could not start:"; cat "$tmp/xvfb.log"; exit 1
  fi
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start within 10 s:"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

# ---------------------------------------------------------------- checks

pass() { echo "ok - $*"; }
fail() {
  echo "FAIL - $*"
  echo "  visible windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
    printf '[%s] ' "$(xdotool getwindowname "$w")"; done)"
  failures=$((failures + 1))
}
# The keys of a section of the working design store, joined by commas; as the program
# writes the store in its own time, the expected text is waited for up to 5 s.
store_keys() {  # section key...
  local section=$1 k
  shift
  for k in "$@"; do ini_get "$store" "$section" "$k"; done | paste -sd,
}
expect_store() {  # what, expected, section, key...
  local what=$1 expected=$2 got=""
  shift 2
  for _ in $(seq 50); do
    got=$(store_keys "$@" 2>/dev/null)
    [ "$got" == "$expected" ] && { pass "$what = $expected"; return; }
    sleep 0.1
  done
  fail "$what: got '$got', expected '$expected'"
}

# A key of an INI file, section and key matched without regard to case.
ini_get() {  # file section key
  tr -d '\r' <"$1" | awk -v s="$2" -v k="$3" '
    /^\[/ { insec = (tolower($0) == "[" tolower(s) "]"); next }
    insec && index(tolower($0), tolower(k) "=") == 1 { print substr($0, length(k) + 2); exit }'
}
ini_has_section() { tr -d '\r' <"$1" | grep -qix "\[$2\]"; }

# ---------------------------------------------------------------- the program

# The visible window whose name matches, the first of them; waits up to 10 s.
wait_window() {
  local w
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_no_window() {
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}
window_origin() {  # window -> "x y"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

app="$tmp/app"
work="$tmp/work"
start_quarrix() {
  stop_quarrix
  rm -rf "$app" "$work" "$tmp/home" "$tmp/prefix"
  cp -r "$build/Quarrix" "$app"
  mkdir -p "$work" "$tmp/home" "$tmp/prefix/drive_c/masm32/bin" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  # The program draws on this X server whatever platform the caller chose for Qt
  # (headless runs often set QT_QPA_PLATFORM=offscreen for the in-process tests).
  (cd "$app" && HOME="$tmp/home" WINEPREFIX="$tmp/prefix" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
     exec ./Quarrix >"$tmp/quarrix.log" 2>&1) &
  qx_pid=$!
  surface=$(wait_window '^Form$') || { echo "FAIL: the design surface did not appear"; cat "$tmp/quarrix.log"; exit 1; }
  strip=$(wait_window '^Quarrix$') || { echo "FAIL: the main window did not appear"; exit 1; }
  editor=$(wait_window '^Main Code$') || { echo "FAIL: the code editor did not appear"; exit 1; }
  read -r sx sy < <(window_origin "$surface")
  read -r mx my < <(window_origin "$strip")
  read -r ex ey < <(window_origin "$editor")
  sleep 0.5
}

# Pointer and keys. Points on the surface are in its client coordinates.
click_screen() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
click_surface() { click_screen $((sx + $1)) $((sy + $2)); }
palette() {  # the palette buttons' places on the main strip
  case "$1" in
    Button) click_screen $((mx + 29)) $((my + 36)) ;;
    Label) click_screen $((mx + 64)) $((my + 36)) ;;
    Edit) click_screen $((mx + 99)) $((my + 36)) ;;
    Memo) click_screen $((mx + 141)) $((my + 36)) ;;
    CheckBox) click_screen $((mx + 211)) $((my + 36)) ;;
  esac
}
# Presses at a surface point, moves by (dx, dy) in small motion events, releases.
drag_surface() {  # x y dx dy steps
  local x=$((sx + $1)) y=$((sy + $2)) i
  xdotool mousemove "$x" "$y"; sleep 0.1
  xdotool mousedown 1; sleep 0.1
  for i in $(seq "$5"); do
    xdotool mousemove $((x + $3 * i / $5)) $((y + $4 * i / $5)); sleep 0.04
  done
  xdotool mouseup 1; sleep 0.3
}
key() { xdotool key "$1"; sleep 0.3; }
# Waits until the X keyboard focus is on the window, so that the next key reaches it.
wait_focus() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ] && return 0
    sleep 0.1
  done
  fail "the keyboard did not reach window $1 ($(xdotool getwindowname "$1" 2>/dev/null))"
}
# A key typed in the main strip, clicked on an empty part of its palette first.
strip_key() { click_screen $((mx + 570)) $((my + 36)); wait_focus "$strip"; key "$1"; }

store="$app/project.ini"
# Whether the saved source holds a text, waited for up to 5 s (absence: the last reading).
source_has() {
  for _ in $(seq 50); do grep -q -- "$1" "$source" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
source="$work/prog.asm"
# The first save of the unnamed source asks for its name; later saves write it at once.
save_source_as() {
  strip_key ctrl+s
  local dialog
  dialog=$(wait_window 'Сохран|Save') || { fail "Ctrl+S showed no save dialog"; return; }
  wait_focus "$dialog"
  xdotool type --delay 10 "$source"; sleep 0.2
  key Return
  for _ in $(seq 50); do [ -s "$source" ] && return; sleep 0.1; done
  fail "the source was not saved as $source"
}

# ---------------------------------------------------------------- resize and move

start_quarrix
palette Button
click_surface 110 60
# The bottom-right handle of button1 at (104, 56, 75, 25) lies at (179, 81), 5 x 5.
drag_surface 181 83 40 16 10
strip_key F8
expect_store "resized by the bottom-right handle: Left,Top,Width,Height" "104,56,115,41" button1 Left Top Width Height

# The top-left handle after a click on the button: at (99, 51) for (104, 56, 115, 41).
click_surface 150 70
drag_surface 101 53 -16 -8 8
strip_key F8
expect_store "resized by the top-left handle: Left,Top,Width,Height" "88,48,131,49" button1 Left Top Width Height

# A move with the palette's Label down places no label.
palette Label
drag_surface 153 72 48 24 12
strip_key F8
expect_store "moved by (+48, +24): Left,Top" "136,72" button1 Left Top
if ini_has_section "$store" label1; then fail "a drag's release placed a label"; else pass "a drag's release placed nothing"; fi

# Nothing is left over the button: a click selects it and Delete removes it.
click_surface 200 96
wait_focus "$surface"
key Delete
strip_key F8
save_source_as
if grep -q 'button1ID' "$source"; then fail "a click on the moved button did not select it for Delete"
else pass "a click on the resized and moved button selects it"; fi

# ---------------------------------------------------------------- a static text's handles

# A static text sizes itself to its caption: after a drag of its left-middle handle it
# stands further left with its own width, and the handles frame that, so its right-middle
# handle is found at its own right edge (not at the band's, where a press would move it).
start_quarrix
palette Label
click_surface 110 60
strip_key F8
label_width=""
for _ in $(seq 50); do
  label_width=$(store_keys label1 Width 2>/dev/null)
  [ -n "$label_width" ] && break
  sleep 0.1
done
click_surface 112 62
drag_surface 101 62 -24 0 6
drag_surface $((80 + label_width + 2)) 62 16 0 4
strip_key F8
expect_store "label1 after drags of its left-middle and right-middle handles: Left,Top,Width" \
  "80,56,$label_width" label1 Left Top Width

# ---------------------------------------------------------------- keys on a designed button

start_quarrix
palette Button
click_surface 110 60
palette Button
click_surface 110 120
click_surface 141 68
wait_focus "$surface"
key Right; key Right; key Down
strip_key F8
expect_store "button1 after Right, Right, Down" "120,64" button1 Left Top
expect_store "button2 unmoved" "104,120" button2 Left Top
# Back on the surface, whose keyboard focus is where the keys left it.
xdotool windowfocus --sync "$surface"; sleep 0.3
key Delete
strip_key F8
save_source_as
if grep -q 'button1ID' "$source"; then fail "Delete did not remove button1"; else pass "Delete removed button1"; fi
if source_has 'button2ID'; then pass "button2 stays"; else fail "Delete removed button2"; fi

# ---------------------------------------------------------------- the keys after Delete

# Delete on the selected check box, then on the selected memo, leaves the keys with the
# surface: the q typed after each reaches no other control, and a last Delete, with the
# form's sheet shown, removes nothing.
start_quarrix
palette Edit
click_surface 20 20
palette Memo
click_surface 20 52
palette CheckBox
click_surface 220 20
click_surface 240 26
wait_focus "$surface"
key Delete
key q
strip_key F8
expect_store "edit1's text after the check box's Delete and q" "Edit1" edit1 Text
click_surface 100 100
wait_focus "$surface"
key Delete
key q
xdotool windowfocus --sync "$surface"; sleep 0.3
key Delete
strip_key F8
expect_store "edit1's text after the memo's Delete and q" "Edit1" edit1 Text
save_source_as
if grep -q 'checkbox1ID' "$source" || grep -q 'memo1ID' "$source"; then fail "Delete did not remove the selected check box and memo"
else pass "Delete removed the selected check box and memo"; fi
if source_has 'edit1ID'; then pass "a last Delete removed nothing"; else fail "a last Delete removed the edit, which was not selected"; fi

# ---------------------------------------------------------------- menu shortcuts from every window

shortcut_windows() {  # where
  local here
  here=$(xdotool getwindowfocus)
  key ctrl+f
  if wait_window '^Найти$' >/dev/null; then pass "Ctrl+F opens Найти from $1"; else fail "Ctrl+F from $1"; fi
  key Escape
  wait_no_window '^Найти$' || fail "Esc did not close Найти ($1)"
  wait_focus "$here"
  key ctrl+g
  if wait_window '^Перейти\.\.\.$' >/dev/null; then pass "Ctrl+G opens Перейти... from $1"; else fail "Ctrl+G from $1"; fi
  key Escape
  wait_no_window '^Перейти\.\.\.$' || fail "Esc did not close Перейти... ($1)"
}

start_quarrix
save_source_as
palette Button
click_surface 110 60
drag_surface 141 68 16 8 6
click_screen $((ex + 500)) $((ey + 300))
wait_focus "$editor"
shortcut_windows "the code editor"
key F8
key ctrl+s
if source_has ',120,64,75,25,'; then pass "F8 and Ctrl+S from the code editor"
else fail "F8 and Ctrl+S from the code editor: the moved button's creation line is not in the saved source"; fi

click_surface 250 150
wait_focus "$surface"
shortcut_windows "the design surface"
drag_surface 157 76 16 8 6
key F8
key ctrl+s
if source_has ',136,72,75,25,'; then pass "F8 and Ctrl+S from the design surface"
else fail "F8 and Ctrl+S from the design surface: the moved button's creation line is not in the saved source"; fi

# The code-only mode, from a fresh start with nothing to save: Файл, Новый, Новый Код
# maximises the code editor.
start_quarrix
click_screen $((mx + 15)) $((my + 8))
key Down; key Right; key Down; key Return
wait_no_window '^Form$' || fail "Новый Код did not hide the design surface"
wait_no_window '^Main Code$' || fail "Новый Код did not maximise the code editor"
editor=$(wait_window '^Quarrix$') || fail "the maximised code editor did not appear"
if [ -n "$editor" ]; then
  read -r ex ey < <(window_origin "$editor")
  click_screen $((ex + 500)) $((ey + 300))
  wait_focus "$editor"
  shortcut_windows "the maximised code editor"
fi

stop_quarrix
if [ "$failures" -ne 0 ]; then
  echo "$failures X-server check(s) failed"
  exit 1
fi
echo "all X-server checks passed"
