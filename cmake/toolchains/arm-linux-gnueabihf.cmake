# 32-bit ARM with hardware floating point (armeabi-v7a phones):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
set(GEMGRID_TRIPLET arm-linux-gnueabihf)
set(GEMGRID_PROCESSOR armv7l)
set(GEMGRID_ARCH armhf)
set(GEMGRID_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
