# Helpers shared by every folder's CMakeLists.txt.

# Warnings for our own code only; Qt and system headers come in as system includes.
# A class declared `struct` elsewhere (or the reverse) is an error in clang's fuzzing build,
# where that warning is on by default; GCC warns of it only when asked (-Wmismatched-tags), so
# the normal build asks and such a slip shows there first.
#
# In a unity build (CMAKE_UNITY_BUILD, on unless the configure line turns it off: the top
# CMakeLists.txt sets it for every build but the fuzzing one) each of a target's files is
# included into a batch file, so GCC takes a class defined in a source file for one defined in a
# header, and warns when a member or base of it comes from that file's anonymous namespace
# (-Wsubobject-linkage); the class is still defined in that one file, so the warning is off there.
function(cp_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wmismatched-tags>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>)
  if(COURSEPLAYER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# GNU gold links our programs in less than half the CPU time of the default linker (linking the
# test programs with their debug information took a twelfth of the build). Where the toolchain
# has no gold, the default linker serves, and so it does in the fuzzing build, whose sanitizer
# runtime gold warns about.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold COURSEPLAYER_LINKER_GOLD)
if(COURSEPLAYER_LINKER_GOLD AND NOT COURSEPLAYER_FUZZ)
  add_link_options(-fuse-ld=gold)
endif()

# Precompiled headers. Most of our files include the same Qt and standard headers (QString
# alone in nearly all of them), and parsing those took most of a library file's compile time.
# One target per family of compile flags precompiles them once, and every target of that family
# reuses its header (cp_use_precompiled_headers). The list holds what most files include, by a
# count of the includes; a longer list costs every file the load of a larger header.
# GCC uses a precompiled header only when the macros it saw are defined alike, so the owner
# defines the fewest (Qt Core, Gui and Widgets): a target may add definitions that these headers
# do not read. The formats and stores (platform, core, coursedata) never link Qt Widgets, so
# they have a header of their own without it. A header that cannot be used is an error
# (-Winvalid-pch with -Werror), never a silently slower build. The headers stay system
# includes, outside our warnings.
set(COURSEPLAYER_NO_WIDGETS_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <functional> <memory> <optional> <vector>
  <QByteArray> <QList> <QString> <QStringList> <QHash> <QMap> <QObject> <QVariant>
  <QLoggingCategory> <QFile> <QFileInfo> <QDir> <QDateTime> <QTimer> <QPointer> <QUrl>
  <QColor> <QImage> <QPixmap> <QFont> <QFontMetrics> <QPainter>)
set(COURSEPLAYER_PRECOMPILED_HEADERS
  ${COURSEPLAYER_NO_WIDGETS_PRECOMPILED_HEADERS} <QWidget> <QLabel> <QApplication>)

# cp_precompiled_header_target(<name> HEADERS ... LIBS ...): the target that precompiles
# HEADERS with the compile flags that linking LIBS gives.
function(cp_precompiled_header_target name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of ${name} alone.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  cp_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

cp_precompiled_header_target(cp_precompiled_headers
  HEADERS ${COURSEPLAYER_PRECOMPILED_HEADERS}
  LIBS Qt6::Core Qt6::Gui Qt6::Widgets)
cp_precompiled_header_target(cp_precompiled_headers_no_widgets
  HEADERS ${COURSEPLAYER_NO_WIDGETS_PRECOMPILED_HEADERS}
  LIBS Qt6::Core Qt6::Gui)

# cp_use_precompiled_headers(<target> [FROM <owner>] [NO_WIDGETS] [NO_QOBJECTS]): compiles
# <target> with the precompiled header of <owner>, by default the one of the libraries and
# programs. NO_WIDGETS: the target does not link Qt Widgets (the header without it).
# NO_QOBJECTS: the target declares no QObject class, so the file AUTOMOC makes for it is empty,
# and loading the header for that file would cost more than compiling it. Should the target
# gain a QObject class, that file still builds, only without the header.
function(cp_use_precompiled_headers target)
  cmake_parse_arguments(ARG "NO_QOBJECTS;NO_WIDGETS" "FROM" "" ${ARGN})
  if(NOT ARG_FROM AND ARG_NO_WIDGETS)
    set(ARG_FROM cp_precompiled_headers_no_widgets)
  elseif(NOT ARG_FROM)
    set(ARG_FROM cp_precompiled_headers)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  if(ARG_NO_QOBJECTS)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# cp_program_module(<name> FOR <library> SOURCES ... LIBS ...)
# A module of the program folder: a Qt plugin that the program loads the first time it needs it
# (platform/runtime/programmodule.h), so that its libraries cost no start. It links LIBS and no
# library of the program; <library>, the part that loads it, builds it beside itself.
function(cp_program_module name)
  cmake_parse_arguments(ARG "" "FOR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${COURSEPLAYER_PROGRAM_DIR} AUTOMOC ON)
  cp_warnings(${name})
  add_dependencies(${ARG_FOR} ${name})
endfunction()

# What a library shows of itself. Includes are written from src/ ("core/appstate.h"), yet a
# library's files find there only their own folder and, of each library they link, its API:
# the headers its src/<folder>/api.txt lists (scripts/check-layers checks the lists and names the
# one an include is missing from). Two folders of links under the build folder make it so:
# includes/<folder>/own/<folder> links to src/<folder>/ (the library's PRIVATE include folder),
# and includes/<folder>/api/<folder>/ holds a link to each header of the API (its INTERFACE
# one). Another library's private header is then not found. Tests, benchmarks, tools and the
# program modules include from src/ itself.

# cp_api_headers(<variable> <folder>): the headers src/<folder>/api.txt lists, written from
# src/<folder>/. A change of the list configures the build again.
function(cp_api_headers variable folder)
  set(list ${PROJECT_SOURCE_DIR}/src/${folder}/api.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} lines)
  set(headers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "[.]h$" OR NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${folder}/${line})
      message(FATAL_ERROR "src/${folder}/api.txt: ${line} is no header of src/${folder}/")
    endif()
    list(APPEND headers ${line})
  endforeach()
  set(${variable} ${headers} PARENT_SCOPE)
endfunction()

# cp_link(<file> <link>): <link> links to <file>, made anew only where it links elsewhere.
function(cp_link file link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL file)
      return()
    endif()
  endif()
  file(CREATE_LINK ${file} ${link} SYMBOLIC)
endfunction()

# cp_folder_includes(<target> <folder>): <target>, built from files of src/<folder>/, includes
# its own folder, and whoever links it the folder's API. The links are made once per configure.
function(cp_folder_includes target folder)
  set(own ${CMAKE_BINARY_DIR}/includes/${folder}/own)
  set(api ${CMAKE_BINARY_DIR}/includes/${folder}/api)
  get_property(made GLOBAL PROPERTY COURSEPLAYER_INCLUDES_${folder})
  if(NOT made)
    set_property(GLOBAL PROPERTY COURSEPLAYER_INCLUDES_${folder} ON)
    file(MAKE_DIRECTORY ${own} ${api}/${folder})
    cp_link(${PROJECT_SOURCE_DIR}/src/${folder} ${own}/${folder})
    cp_api_headers(headers ${folder})
    set(links)
    foreach(header IN LISTS headers)
      set(link ${api}/${folder}/${header})
      get_filename_component(linkFolder ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${linkFolder})
      cp_link(${PROJECT_SOURCE_DIR}/src/${folder}/${header} ${link})
      list(APPEND links ${link})
    endforeach()
    # A header taken off the list leaves the API.
    file(GLOB_RECURSE existing LIST_DIRECTORIES false ${api}/*)
    foreach(link IN LISTS existing)
      if(NOT link IN_LIST links)
        file(REMOVE ${link})
      endif()
    endforeach()
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} PRIVATE ${own})
  endif()
  target_include_directories(${target} INTERFACE ${api})
endfunction()

# cp_library(<folder> [NO_WIDGETS] SOURCES ... PUBLIC_DEPS ... DEPS ...)
# One library per src/ folder, named cp_<folder>. Includes are written from src/,
# e.g. #include "core/appstate.h"; other libraries see only its API (cp_folder_includes).
# A folder with no sources is an interface library.
# DEPS: what the library's own files use, linked PRIVATE: whoever links the library does not
# reach them through it. PUBLIC_DEPS: the cp_ libraries and Qt modules whose headers the
# library's headers include, linked PUBLIC (an interface library has only these). What may
# link what is the layer order of src/CMakeLists.txt, which scripts/check-layers checks.
# The Qt modules of the precompiled header the library reuses come with it, privately.
# NO_WIDGETS: the library never links Qt Widgets (the formats and stores).
function(cp_library folder)
  cmake_parse_arguments(ARG "NO_WIDGETS" "" "SOURCES;PUBLIC_DEPS;DEPS" ${ARGN})
  set(target cp_${folder})
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    cp_folder_includes(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
    cp_warnings(${target})
    if(ARG_NO_WIDGETS)
      target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui)
      cp_use_precompiled_headers(${target} NO_WIDGETS)
    else()
      target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
      cp_use_precompiled_headers(${target})
    endif()
  else()
    if(ARG_DEPS)
      message(FATAL_ERROR "cp_library(${folder}): a library without sources uses nothing itself; "
                          "name what its headers include as PUBLIC_DEPS")
    endif()
    add_library(${target} INTERFACE)
    cp_folder_includes(${target} ${folder})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()
