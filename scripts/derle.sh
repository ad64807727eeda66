#!/usr/bin/env bash
# Installs what is missing, configures once and builds everything into build/.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/kurulum.sh"

KLASOR="${DARE_BUILD:-$KOK/build}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

bas=$(date +%s)
# Configured on every build: new source files are found before the build
# starts, so Qt's code generation sees them in the same run.
cmake -S "$KOK" -B "$KLASOR" -G Ninja -DCMAKE_BUILD_TYPE=Release ${DARE_CMAKE_ARGS:-} > /dev/null
# Qt's moc step keeps a timestamp that does not notice headers added since
# its last run; dropping it makes the step look again (it regenerates only
# what changed).
find "$KLASOR" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$KLASOR" --parallel "$(nproc)"
son=$(date +%s)
echo "Derleme süresi: $((son - bas)) s"
