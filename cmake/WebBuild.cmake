# The browser build (emcmake cmake): emscripten's sysroot hides /usr/include, so the header-only
# libraries the game uses (JSON, stb) are linked into a folder of their own and added from there.
set(SPOTLESS_WEB_INCLUDE ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${SPOTLESS_WEB_INCLUDE})
foreach(library nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "The browser build needs /usr/include/${library} (install nlohmann-json3-dev and libstb-dev)")
  endif()
  file(CREATE_LINK /usr/include/${library} ${SPOTLESS_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SPOTLESS_WEB_INCLUDE})

# Definitions that cannot be read throw and are caught: exceptions must work in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its clang 14 keeps coroutines in std::experimental (see platform/core/Coroutine.h) and says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# FreeType, HarfBuzz and FriBidi for text and libwebp's decoder for the pictures the page carries as
# lossless WebP, built with emscripten from Debian's source packages once per build folder
# (tools/web-libs.sh).
set(SPOTLESS_WEB_LIBS ${CMAKE_BINARY_DIR}/web-libs)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tools/web-libs.sh ${SPOTLESS_WEB_LIBS} RESULT_VARIABLE web_libs_failed)
if(web_libs_failed)
  message(FATAL_ERROR "tools/web-libs.sh could not build the browser's text libraries")
endif()
add_library(web_text_libraries INTERFACE)
target_include_directories(web_text_libraries SYSTEM INTERFACE ${SPOTLESS_WEB_LIBS}/include/freetype2
                           ${SPOTLESS_WEB_LIBS}/include/harfbuzz ${SPOTLESS_WEB_LIBS}/include/fribidi)
target_link_libraries(web_text_libraries INTERFACE ${SPOTLESS_WEB_LIBS}/lib/libharfbuzz.a
                      ${SPOTLESS_WEB_LIBS}/lib/libfreetype.a ${SPOTLESS_WEB_LIBS}/lib/libfribidi.a)
set(SPOTLESS_TEXT_LIBRARIES web_text_libraries)
add_library(spotless_webp INTERFACE)
target_include_directories(spotless_webp SYSTEM INTERFACE ${SPOTLESS_WEB_LIBS}/include)
target_link_libraries(spotless_webp INTERFACE ${SPOTLESS_WEB_LIBS}/lib/libwebpdecoder.a)
add_library(Spotless::WebP ALIAS spotless_webp)
