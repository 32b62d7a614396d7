# Every library is an installed package; scripts/packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(utf8cpp REQUIRED)

pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 libgif imgui stb)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(STORAGE REQUIRED IMPORTED_TARGET sqlite3 pugixml)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx gmp)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET zlib libcrypto libcurl libpcre2-8)

# These packages define feature macros that g++ sets anyway; given again, they invalidate the precompiled header.
foreach(package MEDIA TEXT)
    set_target_properties(PkgConfig::${package} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()

set(ENGINE_LIBRARIES PkgConfig::MEDIA PkgConfig::TEXT PkgConfig::STORAGE PkgConfig::BOX2D spdlog::spdlog
    nlohmann_json::nlohmann_json utf8cpp Threads::Threads)
set(FRAMEWORK_LIBRARIES PkgConfig::CODECS nlohmann_json::nlohmann_json utf8cpp Threads::Threads)
