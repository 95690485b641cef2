# 32-bit ARM with hardware floating point (armeabi-v7a phones):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
set(GEMGRID_TRIPLET arm-linux-gnueabihf)
set(GEMGRID_PROCESSOR armv7l)
set(GEMGRID_ARCH armhf)
set(GEMGRID_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# g++ adds a note (-Wpsabi) wherever GCC 7.1 changed how an argument is
# passed on 32-bit ARM, thousands of them; that matters only next to code of
# older compilers, and everything here comes from this one.
set(CMAKE_C_FLAGS_INIT "-Wno-psabi")
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
