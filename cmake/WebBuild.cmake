# The web build's libraries, built by scripts/web-deps into the prefix DEEPFIN_WEB_DEPS. They are linked
# by path under the names the desktop build finds through find_package, so every module's CMakeLists.txt
# stays the same (emcc's -lSDL2_mixer would silently mean its own, downloaded port).
if(NOT DEEPFIN_WEB_DEPS OR NOT EXISTS "${DEEPFIN_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "DEEPFIN_WEB_DEPS must name the prefix scripts/web-deps printed")
endif()

function(deepfin_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${DEEPFIN_WEB_DEPS}/lib/${file}")
  target_include_directories(${target} INTERFACE ${ARGN})
endfunction()

set(web_include "${DEEPFIN_WEB_DEPS}/include")
deepfin_web_library(web_zlib libz.a "${web_include}")
deepfin_web_library(web_png libpng16.a "${web_include}")
deepfin_web_library(web_freetype libfreetype.a "${web_include}/freetype2")
deepfin_web_library(SDL2::SDL2 libSDL2.a "${web_include}/SDL2")
deepfin_web_library(SDL2_image::SDL2_image libSDL2_image.a "${web_include}/SDL2")
target_link_libraries(SDL2_image::SDL2_image INTERFACE SDL2::SDL2 web_png web_zlib)
deepfin_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a "${web_include}/SDL2")
target_link_libraries(web_freetype INTERFACE web_zlib)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE SDL2::SDL2 web_freetype)
deepfin_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "${web_include}/SDL2")
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2)
deepfin_web_library(box2d::box2d libbox2d.a "${web_include}")
deepfin_web_library(pugixml::pugixml libpugixml.a "${web_include}")
set(RAPIDJSON_INCLUDE_DIR "${web_include}")
# Our code includes the RapidJSON headers from the same prefix: as system headers, like /usr/include natively.
include_directories(SYSTEM "${web_include}")
