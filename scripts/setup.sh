# Shared set-up for scripts/play, scripts/test, scripts/package and
# scripts/check-package: installs the Debian packages that are missing (and
# only then runs apt-get) and builds the program.
# Sourced, not run: it uses the caller's shell options.

MEMORIE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MEMORIE_BUILD=${MEMORIE_BUILD:-$MEMORIE_ROOT/build}

# Build tools, Qt (and libxcb for the display check), the look-alike fonts for
# the design's Windows faces, a virtual X display for the screenshot and
# real-display checks, a session bus with the accessibility bus and pyatspi
# for the screen-reader checks, and Orca speaking Dutch through
# speech-dispatcher's dummy voice (locales for the Dutch locale it makes).
# The real-display checks run under the window managers of the school
# desktops (LXDE, GNOME, KDE with its Breeze frames, XFCE, MATE) and read what
# they draw from screenshots (imagemagick). The scripts pass their own extra
# tools to memorie_install.
MEMORIE_PACKAGES=(
  g++ cmake ninja-build qt6-base-dev libxcb1-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  xvfb xauth openbox x11-utils xdotool imagemagick
  mutter kwin-x11 kwin-style-breeze xfwm4 marco mate-settings-daemon-common
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher locales
)

memorie_missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

memorie_install() {
  local missing
  missing=$(memorie_missing_packages "${MEMORIE_PACKAGES[@]}" "$@")
  [ -z "$missing" ] && return 0
  echo "memorie: installing $(echo $missing | tr '\n' ' ')"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# memorie_build [target...]: configures the build folder from a preset of
# CMakePresets.json (MEMORIE_PRESET: release unless told) and builds the
# targets named, or everything.
memorie_build() {
  local preset=${MEMORIE_PRESET:-release}
  (cd "$MEMORIE_ROOT" && cmake --preset "$preset" -B "$MEMORIE_BUILD" >/dev/null)
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$MEMORIE_BUILD" --parallel "$(nproc)" "${targets[@]}"
}

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a
# folder of their own (the preset sanitizers).
MEMORIE_ASAN_BUILD=${MEMORIE_ASAN_BUILD:-$MEMORIE_ROOT/build-asan}
# memorie_build_sanitized [target...]
memorie_build_sanitized() {
  MEMORIE_PRESET=sanitizers MEMORIE_BUILD=$MEMORIE_ASAN_BUILD memorie_build "$@"
}

# How a sanitizer build runs: stop at the first report, with its whole stack.
memorie_sanitizer_environment() {
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$MEMORIE_ROOT/tests/sanitizers/leaks.supp:print_suppressions=0
}
