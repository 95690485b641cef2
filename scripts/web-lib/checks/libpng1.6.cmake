# Compiler check results of libpng1.6 under Debian's emscripten, recorded by
# GEMGRID_WEB_RECORD_CHECKS=1 scripts/web-deps and preloaded to skip the checks.
set(HAVE_LD_VERSION_SCRIPT "1" CACHE INTERNAL "")
