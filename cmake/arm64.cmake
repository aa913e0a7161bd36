# Cross build for 64-bit ARM Linux against Debian's arm64 multiarch libraries, run through qemu's user-mode emulator.
# `./dev arm64` installs what this needs and unpacks yaml-cpp, whose -dev package cannot be installed for two
# processors at once, into build/arm64/yaml-cpp.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(triple aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${triple})

# The sysroot is the machine's own root, whose multiarch libraries are in lib/aarch64-linux-gnu. Naming it "/" would
# strip the leading slash from every run path.
set(yaml_cpp ${CMAKE_CURRENT_LIST_DIR}/../build/arm64/yaml-cpp/usr)
cmake_path(NORMAL_PATH yaml_cpp)
if(NOT EXISTS ${yaml_cpp})
    message(FATAL_ERROR "${yaml_cpp} is missing: ./dev arm64 unpacks yaml-cpp for arm64 there")
endif()
set(CMAKE_PREFIX_PATH ${yaml_cpp})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)

# An installed game still finds yaml-cpp in the build's folder; a device has its own.
set(CMAKE_INSTALL_RPATH ${yaml_cpp}/lib/${triple})

# binfmt_misc is not always mounted, so the emulator is named. Mesa's software renderer crashes in its threads under
# qemu 7.2 unless the guest's address space is reserved up front.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -R 0x100000000)
