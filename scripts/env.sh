# Sourced by the scripts: the one place that picks the CMake generator and the Wine loader.
#   CMAKE_GENERATOR  Ninja when ninja is installed (a value already set is kept).
#   TARNWICK_WINE    the wine64 loader itself, which skips the wrapper's "wine32 is missing"
#                    notice, else the wrapper; empty without Wine. The mingw toolchain file
#                    runs the tests through the same loader.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi
if [ -z "${TARNWICK_WINE:-}" ]; then
  if [ -x /usr/lib/wine/wine64 ]; then
    TARNWICK_WINE=/usr/lib/wine/wine64
  else
    TARNWICK_WINE=$(command -v wine64 || command -v wine || true)
  fi
fi
export TARNWICK_WINE
