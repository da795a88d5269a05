#!/usr/bin/env bash
# Installs the Debian packages that building needs; with "test", what testing needs too
# (the package's checks and the page's included: Emscripten, chromium, and playwright-core
# from the npm registry into web/node_modules); with "package", what packaging needs; with
# "web", what the page's build needs (scripts/web.sh); and with "perf", what testing and
# the benchmarks need.
# Packages already installed are skipped, so a second run does nothing.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev libgif-dev libxcb1-dev libfontconfig-dev libjpeg-dev)
case "${1:-}" in
  test | perf)
    packages+=(libgtest-dev libx11-dev xvfb xauth xdotool imagemagick x11-utils openbox)
    # The report read back: pdftotext and pdftoppm.
    packages+=(poppler-utils)
    # A real X server whose screen changes its mode (xrandr), for test_screen_change.sh.
    packages+=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
    # The package's checks: validators, lintian, the SVG icon drawn for comparison.
    packages+=(dpkg-dev desktop-file-utils appstream lintian librsvg2-bin)
    # Locales with a decimal comma, to show that numbers ignore the locale.
    packages+=(locales)
    # The accessibility tree under Xvfb: a session bus, the AT-SPI bus, and a reader of it.
    packages+=(dbus at-spi2-core python3-pyatspi)
    ;;&
  perf) packages+=(hyperfine libbenchmark-dev python3) ;;&
  # The page packs its pictures as lossless WebP where that is smaller (cwebp, gif2webp).
  test | perf | web) packages+=(emscripten webp) ;;&
  test | perf) packages+=(chromium) ;;
  package) packages+=(dpkg-dev) ;;  # dpkg-shlibdeps finds the package's dependencies
esac
# Debian ships npm apart from nodejs; a node installed from elsewhere may bring its own.
case "${1:-}" in test | perf) command -v npm >/dev/null || packages+=(npm) ;; esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

# The locales the tests run the program under.
case "${1:-}" in
  test | perf)
    for locale in de_DE fr_FR; do
      if ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
      fi
    done
    ;;
esac

# The page's tests drive Debian's chromium with the version of playwright-core the lock
# file pins; it downloads no browser of its own.
case "${1:-}" in
  test | perf)
    web=$(cd "$(dirname "$0")/../web" && pwd)
    if ! cmp -s "$web/package-lock.json" "$web/node_modules/.installed-lock.json"; then
      (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
      cp "$web/package-lock.json" "$web/node_modules/.installed-lock.json"
    fi
    ;;
esac
