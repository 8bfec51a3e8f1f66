find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

# What only the engine may use.
add_library(corvane_platform_libraries INTERFACE)
target_link_libraries(corvane_platform_libraries
                      INTERFACE PkgConfig::SDL PkgConfig::GLES PkgConfig::BULLET PkgConfig::CURL)

# What every target is built with.
add_library(corvane_common INTERFACE)
target_include_directories(corvane_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvane_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(corvane_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED
                           CORVANE_DEVELOPMENT=$<BOOL:${CORVANE_DEVELOPMENT}>)
