#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into build/.
# Quiet: one progress line on a terminal, the compiler's messages (errors and
# warnings) in full, the time at the end.
#   DARE_BUILD=dir        build folder (default: build)
#   DARE_CMAKE_ARGS=...   extra configure arguments
#   DARE_JOBS=n           parallel jobs (default: all cores)
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/kurulum.sh"

KLASOR="${DARE_BUILD:-$KOK/build}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths under the source folder are hashed relative to it, so a second
# checkout of the tree (a worktree) reuses the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$KOK}"

# The progress lines of the build tool become one line that rewrites itself
# on a terminal (and nothing elsewhere); every other line is a message of the
# compiler or of a step and is shown as it is (a nested configure's status
# lines are left out; its errors are not status lines).
ilerleme() {
  local satir tty=0 son=""
  [ -t 1 ] && tty=1
  while IFS= read -r satir; do
    if [[ $satir =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      son="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
      if (( tty )); then printf '\r\033[KDerleniyor… %s' "$son"; fi
    elif [[ $satir == "ninja: no work to do." || $satir == "-- "* ]]; then
      # Nothing done, or the status lines of a nested configure step.
      :
    else
      if (( tty )); then printf '\r\033[K'; fi
      printf '%s\n' "$satir"
    fi
  done
  if (( tty )); then printf '\r\033[K'; fi
}

bas=$(date +%s)
# Configured when the folder is new or extra settings are given; later
# builds re-configure by themselves when a CMakeLists changes.
if [ ! -f "$KLASOR/build.ninja" ] || [ -n "${DARE_CMAKE_ARGS:-}" ]; then
  ayar=$(mktemp)
  trap 'rm -f "$ayar"' EXIT
  if ! cmake -S "$KOK" -B "$KLASOR" -G Ninja -DCMAKE_BUILD_TYPE=Release ${DARE_CMAKE_ARGS:-} > "$ayar" 2>&1; then
    cat "$ayar" >&2
    echo "Yapılandırma başarısız." >&2
    exit 1
  fi
fi
if ! cmake --build "$KLASOR" --parallel "${DARE_JOBS:-$(nproc)}" 2>&1 | ilerleme; then
  echo "Derleme başarısız." >&2
  exit 1
fi
son=$(date +%s)
echo "Derleme tamam: $((son - bas)) s"
