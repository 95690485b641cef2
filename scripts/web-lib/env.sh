# Sourced by the web scripts: paths and the emscripten set-up of the browser build.
# Debian's emscripten ships a frozen cache of prebuilt system libraries; ours
# lives under build/ and starts as a tree of links to Debian's, so only the few
# libraries Debian did not prebuild are ever compiled (once, then cached).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
web_deps="$root/build/web-deps"
web_prefix="$web_deps/prefix"
web_sources="$web_deps/sources"
web_out="$root/build/web"
export EM_CONFIG="$web_deps/emscripten.config"
# emscripten's JavaScript optimizer finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs
# emcc runs once per compiler check of every configure: Debian's own Python
# starts fastest, and the toolchain is Debian's fixed one, so the sanity
# check that would run each time has nothing to find.
if [ -x /usr/bin/python3 ]; then export EMSDK_PYTHON=/usr/bin/python3; fi
export EMCC_SKIP_SANITY_CHECK=1

web_jobs() { nproc; }

web_prepare_emscripten() {
  local debian_cache=/usr/share/emscripten/cache
  local cache="$web_deps/emcache"
  mkdir -p "$web_deps"
  if [ ! -d "$cache/sysroot" ]; then
    rm -rf "$cache.tmp" && mkdir -p "$cache.tmp"
    cp -rs "$debian_cache/sysroot" "$cache.tmp/"
    mv "$cache.tmp" "$cache"
  fi
  {
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE/d' /usr/share/emscripten/.emscripten
    echo
    echo "FROZEN_CACHE = False"
    echo "CACHE = '$cache'"
  } >"$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
}
