# Shared helpers for scripts/run, scripts/test and scripts/bench. Source it, do not run it.
set -euo pipefail

TONVALE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs every package of scripts/packages.txt that is not installed yet.
install_packages() {
  local wanted=() missing=() pkg status
  while read -r pkg; do
    pkg="${pkg%%#*}"
    pkg="$(echo "$pkg" | tr -d '[:space:]')"
    [ -n "$pkg" ] && wanted+=("$pkg")
  done <"$TONVALE_ROOT/scripts/packages.txt"
  for pkg in "${wanted[@]}"; do
    # The status is read whole: with pipefail, grep -q leaving early could fail the pipeline.
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == *"install ok installed"* ]] || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/<name> with the given build type and extra CMake options.
configure_tree() {
  local name="$1" type="$2"
  shift 2
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths relative to the clone and no working folder in the hash: any clone of the project
    # (a worktree, a fresh clone elsewhere) reuses what another clone compiled.
    export CCACHE_BASEDIR="$TONVALE_ROOT"
    export CCACHE_NOHASHDIR=1
  fi
  cmake -S "$TONVALE_ROOT" -B "$TONVALE_ROOT/build/$name" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    "${launcher[@]}" "$@" >/dev/null
}

# Configures and builds into build/<name> with the given build type and extra CMake options.
build_tree() {
  configure_tree "$@"
  cmake --build "$TONVALE_ROOT/build/$1" --parallel "$(nproc)"
}
