#!/usr/bin/env bash
# Fails when an #include crosses a layer against the grain. Each folder may include its
# own headers and those of the layers listed for it; the Qt front end and the tests may
# include everything, and only the front end, the tools, the picture generator and the
# font's measure may include Qt.
#
#   tests/layers.sh [REPOSITORY]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

declare -A allowed=(
  [forms]="forms"
  [scene]="scene forms"
  [optics]="optics"
  [bench]="bench optics scene forms"
  [driver]="driver bench optics scene forms"
  [assets/generator]="scene forms"
  [assets/measure]=""
  [web]="web bench optics scene forms"
)

broken=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/.*#include *"([^"]+)".*/\1/' <<<"${hit#*:}")
    case $header in */*) layer=${header%%/*} ;; *) continue ;; esac  # beside the file
    if ! grep -qw -- "$layer" <<<"${allowed[$folder]}"; then
      echo "$file includes $header: $folder may include only ${allowed[$folder]}"
      broken=1
    fi
  done < <(grep -rn '#include *"' "$folder" --include='*.h' --include='*.cpp' | cut -d: -f1,3-)
  # The core runs headless: no toolkit header.
  if [ "${folder%%/*}" != assets ] &&
    grep -rn '#include *<Q' "$folder" --include='*.h' --include='*.cpp'; then
    echo "$folder includes a toolkit header"
    broken=1
  fi
done

if [ $broken -ne 0 ]; then
  echo "layers: FAILED"
  exit 1
fi
echo "layers: every include points the right way"
