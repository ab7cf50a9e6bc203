# Everything here comes from the packages in scripts/packages.txt. The header-only libraries
# (GLM, nlohmann-json, CLI11, stb) are on the compiler's own path.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 egl x11 stb)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 libcurl)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

# SDL asks for a macro that would make its users' flags differ from the precompiled header's.
set_property(TARGET PkgConfig::Media PROPERTY INTERFACE_COMPILE_OPTIONS "")
