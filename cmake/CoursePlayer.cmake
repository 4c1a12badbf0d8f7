# Helpers shared by every folder's CMakeLists.txt.

# Warnings for our own code only; Qt and system headers come in as system includes.
function(cp_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(COURSEPLAYER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# cp_library(<folder> SOURCES ... DEPS ...)
# One library per src/ folder, named cp_<folder>. Includes are written from src/,
# e.g. #include "core/appstate.h". A folder with no sources yet is an interface library.
function(cp_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target cp_${folder})
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    cp_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
