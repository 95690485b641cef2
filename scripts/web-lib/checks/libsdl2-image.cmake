# Compiler check results of libsdl2-image under Debian's emscripten, recorded by
# GEMGRID_WEB_RECORD_CHECKS=1 scripts/web-deps and preloaded to skip the checks.
