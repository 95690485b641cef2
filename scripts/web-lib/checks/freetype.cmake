# Compiler check results of freetype under Debian's emscripten, recorded by
# GEMGRID_WEB_RECORD_CHECKS=1 scripts/web-deps and preloaded to skip the checks.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
