#!/usr/bin/env bash
# Builds the benchmarks in build/perf (release) and prints every figure beside its floor:
# start-up and peak memory against a minimal Qt window (offscreen and under Xvfb), the
# cost of each handler, the answer to the heaviest gestures, the size and the picture
# decoding. PERF_RUNS sets the start-up runs per program (default 31). PERF_BEFORE names
# another build of the program (say, of the previous commit) whose start-up seen from
# outside is measured in the same runs, alternating with the floor and this one.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$ROOT/build/perf
RUNS=${PERF_RUNS:-31}
REPS=${PERF_REPETITIONS:-7}

# --- What it needs: the build's, the tests' and the benchmarks' packages. ---
scripts/setup.sh perf

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DSPECTRO_PERF=ON >/dev/null
cmake --build "$BUILD" -j2 --target spectrolab spectrolab_first_paint perf_floor perf_launch \
  perf_outside perf_handlers perf_answer >/dev/null

OUT=$BUILD/perf-output
mkdir -p "$OUT"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
XVFB_PIDS=()
cleanup() {
  [ ${#XVFB_PIDS[@]} -gt 0 ] && kill "${XVFB_PIDS[@]}" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

# xvfb WIDTHxHEIGHT: a private X server of that size, which becomes DISPLAY. Xvfb picks a
# free display itself and names it on fd 3: picking one by its lock file races with any
# other X server starting at the same time.
xvfb() {
  local file=$OUT/display-$1
  rm -f "$file"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$file" >"$OUT/xvfb-$1.log" 2>&1 &
  XVFB_PIDS+=($!)
  for _ in $(seq 300); do [ -s "$file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$file")"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

P=$BUILD/perf
export PERF_LAUNCH_OUT=$OUT/startup.tsv
rm -f "$PERF_LAUNCH_OUT"
FLOOR=$P/perf_floor
PROGRAM=$P/spectrolab_first_paint

echo "== machine"
echo "  cpu:    $(nproc) x $(lscpu | sed -n 's/^Model name: *//p')"
echo "  memory: $(free -m | awk '/^Mem:/ {print $2 " MB"}')"
echo "  system: $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)," \
  "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?')"
echo "  load:   $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at start"
echo

# --- 1. Start-up and peak memory, offscreen and under Xvfb. ---
startup() {  # LABEL
  "$P/perf_launch" "$1" "$RUNS" floor="$FLOOR" spectrolab="$PROGRAM"
  hyperfine -N --style none --warmup 3 --runs "$RUNS" --export-json "$OUT/hyperfine-$1.json" \
    -n floor "$FLOOR" -n spectrolab "$PROGRAM" >/dev/null
  python3 - "$OUT/hyperfine-$1.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
f, s = r["floor"]["median"] * 1e3, r["spectrolab"]["median"] * 1e3
print(f"  hyperfine, exec to exit, median: floor {f:.1f} ms, spectrolab {s:.1f} ms, x{s / f:.2f}")
PY
}

echo "== 1. start-up: exec to the title window's first paint (goal x1.3), peak memory (goal floor + 20 MB)"
QT_QPA_PLATFORM=offscreen startup offscreen
echo
xvfb 1280x1024
(unset QT_QPA_PLATFORM; startup "xvfb $DISPLAY")
echo

# --- 1b. Start-up seen from outside: exec to the X server's map of the first window and to
# its centre painted, against a floor window of the same size, on the screens students
# have. The in-process figure of the same runs stands beside it. ---
outside() {  # LABEL [PROGRAM ARGUMENTS]
  local label=$1
  shift
  local programs=(floor="$FLOOR" spectrolab="$PROGRAM${*:+ $*}")
  [ -n "${PERF_BEFORE:-}" ] && programs+=(before="$PERF_BEFORE${*:+ $*}")
  "$P/perf_outside" "$label" "$RUNS" "${programs[@]}"
}
echo "== 1b. start-up seen from outside: exec to the map and to the painted centre (goal x1.3)"
xvfb 1280x1024
outside "1280x1024 fit"
outside "1280x1024 --zoom 1" --zoom 1
xvfb 1920x1080
outside "1920x1080 fit"
xvfb 2560x1440
QT_SCALE_FACTOR=2 outside "2560x1440 scale 2"
echo

# --- 2. Handlers, headless. ---
echo "== 2. handlers, headless, median of $REPS repetitions (goal under 2000 ns each)"
"$P/perf_handlers" --benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true \
  --benchmark_out="$OUT/handlers.json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$OUT/handlers.json" <<'PY'
import json, sys
rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
for b in rows:
    name = b["run_name"].split("/")[0]
    print(f"  {name:<52} {b['real_time']:8.1f} ns   {b['real_time'] / 2000:6.3f} of the goal")
print(f"  slowest: {max(b['real_time'] for b in rows):.1f} ns")
PY
echo

# --- 3 and 4. Answers, painting and decoding, offscreen at 1280 x 1024. ---
answers() {  # LABEL OUTPUT [FILTER]
  "$P/perf_answer" --benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true \
    --benchmark_filter="${3:-.}" --benchmark_out="$2" --benchmark_out_format=json >/dev/null 2>&1
}
QT_QPA_PLATFORM=offscreen answers offscreen "$OUT/answer.json"
(unset QT_QPA_PLATFORM; answers xvfb "$OUT/decode-xvfb.json" start-up)
echo "== 3. answer: mouse event delivered to the bench widget to the end of its repaint," \
  "offscreen 1280 x 1024, median of $REPS (goal under 2 ms; a frame is 16.7 ms)"
python3 - "$OUT/answer.json" <<'PY'
import json, sys
rows = {b["run_name"].replace("/manual_time", ""): b
        for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
for name, b in rows.items():
    if name.startswith(("answer", "paint")):
        us = b["real_time"]
        extra = "".join(f"  {k}={b[k]:.3g}" for k in ("paints", "Mpx_painted", "release_paints") if k in b)
        print(f"  {name:<46} {us:8.0f} us  {us / 16667:5.3f} of a frame{extra}")
full, once = rows["paint: full repaint of the bench"]["real_time"], rows["paint: visible pictures once"]["real_time"]
print(f"  full repaint / visible pictures once: x{full / once:.2f}")
PY
echo

echo "== 4. size and picture decoding"
strip -o "$OUT/spectrolab.stripped" "$BUILD/spectrolab"
strip -o "$OUT/floor.stripped" "$FLOOR"
python3 - "$BUILD" "$OUT" <<'PY'
import json, os, sys, glob
build, out = sys.argv[1], sys.argv[2]
size = lambda p: os.path.getsize(p) / 1024
pics = sum(size(p) for p in glob.glob(f"{build}/pictures/*") if not p.endswith(".qrc"))
print(f"  executable {size(f'{build}/spectrolab'):.0f} KiB, stripped {size(f'{out}/spectrolab.stripped'):.0f} KiB"
      f" (floor stripped {size(f'{out}/floor.stripped'):.0f} KiB); pictures and cursors in it {pics:.0f} KiB")
paint = {}
for line in open(f"{out}/startup.tsv"):
    label, name, paint_ms, exit_ms, peak = line.split("\t")
    if name == "spectrolab":
        paint[label.split()[0]] = float(paint_ms)
for label, path in (("offscreen", f"{out}/answer.json"), ("xvfb", f"{out}/decode-xvfb.json")):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median" and b["run_name"].startswith("start-up"):
            ms = b["real_time"]
            print(f"  {label:<9} {b['run_name']:<52} {ms:6.2f} ms, {ms / paint[label]:5.1%} of start-up ({paint[label]:.1f} ms)")
PY
echo

# --- 5. A dense screen: 2560 x 1440 at scale factor 2, the 2x pictures. ---
echo "== 5. 2560 x 1440 at scale factor 2 under Xvfb: start-up to the title's first paint" \
  "(goal x1.3 the floor), and peak memory with the bench open against a full-screen floor" \
  "window (goal floor + 40 MB)"
xvfb 2560x1440
(
  unset QT_QPA_PLATFORM
  export QT_SCALE_FACTOR=2
  "$P/perf_launch" "hidpi-title 2560x1440x2" "$RUNS" floor="$FLOOR" spectrolab="$PROGRAM"
  PERF_FLOOR_FULL_SCREEN=1 SPECTRO_OPEN_BENCH=1 \
    "$P/perf_launch" "hidpi-bench 2560x1440x2" "$RUNS" floor="$FLOOR" spectrolab="$PROGRAM"
)
echo
echo "  load:   $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at the end"
