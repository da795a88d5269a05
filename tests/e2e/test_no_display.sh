#!/usr/bin/env bash
# Without a display the program says so in one line and exits 2, never dumping core.
. "$(dirname "$0")/lib.sh"

check() {
  local what=$1
  shift
  local status=0
  "$@" "$SPECTROLAB" >"$OUT/stdout" 2>"$OUT/stderr" </dev/null || status=$?
  [ "$status" = 2 ] || fail "$what: exit status $status, expected 2"
  grep -q "^spectrolab: cannot open a display" "$OUT/stderr" ||
    fail "$what: no clear message: $(cat "$OUT/stderr")"
}

check "no DISPLAY" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display nobody serves" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:249
check "no DISPLAY, C locale" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C LANG=C
check "no DISPLAY, no runtime folder" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR
echo "no display: ok"
