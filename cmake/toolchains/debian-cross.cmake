# Shared part of the ARM toolchain files: Debian's cross compiler for
# GEMGRID_TRIPLET, a sysroot of Debian's packages for that architecture
# (scripts/test-arm makes it), and qemu-user to run what was built, so that
# ctest and gtest_discover_tests run the test binaries as they are.
#
# The sysroot is GEMGRID_SYSROOT from the environment, else
# ~/.cache/gemgrid/sysroot/<arch>: outside the source tree, so checkouts share
# it and no tool rewrites its path as one relative to the tree. Environment,
# not cache: CMake reads the toolchain file again in every try_compile project.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${GEMGRID_PROCESSOR})

set(CMAKE_C_COMPILER ${GEMGRID_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GEMGRID_TRIPLET}-g++)

if(DEFINED ENV{GEMGRID_SYSROOT})
  set(_sysroot "$ENV{GEMGRID_SYSROOT}")
else()
  set(_cache "$ENV{XDG_CACHE_HOME}")
  if(NOT _cache)
    set(_cache "$ENV{HOME}/.cache")
  endif()
  set(_sysroot "${_cache}/gemgrid/sysroot/${GEMGRID_ARCH}")
  if(DEFINED ENV{GEMGRID_SYSROOT_BASE})
    set(_sysroot "$ENV{GEMGRID_SYSROOT_BASE}/${GEMGRID_ARCH}")
  endif()
endif()
if(NOT EXISTS "${_sysroot}/usr/lib/${GEMGRID_TRIPLET}")
  message(FATAL_ERROR "no ${GEMGRID_ARCH} sysroot at ${_sysroot}; scripts/test-arm makes it")
endif()
set(CMAKE_SYSROOT "${_sysroot}")
set(CMAKE_FIND_ROOT_PATH "${_sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must read the target's .pc files only and prefix their paths.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${_sysroot}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${_sysroot}/usr/lib/${GEMGRID_TRIPLET}/pkgconfig:${_sysroot}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# qemu-user with the sysroot's dynamic loader and libraries (see qemu-run).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/qemu-run" ${GEMGRID_QEMU} "${_sysroot}")
