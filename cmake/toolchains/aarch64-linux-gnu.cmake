# 64-bit ARM (arm64-v8a phones): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(GEMGRID_TRIPLET aarch64-linux-gnu)
set(GEMGRID_PROCESSOR aarch64)
set(GEMGRID_ARCH arm64)
set(GEMGRID_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
