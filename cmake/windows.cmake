# The Win32 layer and the Tarnwick executable. Included from the root list only when WIN32.

# The common dialogs and COM with its accessibility libraries are loaded when first called, not at
# start: only a dialog or a screen reader needs them, and loading comdlg32 at start brings in the
# print spooler's libraries, about 0.8 MB of private memory for an idle program. Each is an
# import library of the functions we call (cmake/delayload/*.def) made by dlltool; a function
# missing there is imported as usual through the compiler's default libraries (oleacc has none:
# its functions fail to link until listed).
set(TARNWICK_DELAYED_DLLS comdlg32 ole32 oleaut32 oleacc)
find_program(TARNWICK_DLLTOOL NAMES ${TARNWICK_MINGW_TRIPLE}-dlltool dlltool REQUIRED)
set(TARNWICK_DELAYED_LIBRARIES)
foreach(dll ${TARNWICK_DELAYED_DLLS})
  set(def ${CMAKE_SOURCE_DIR}/cmake/delayload/${dll}.def)
  set(lib ${CMAKE_BINARY_DIR}/delayload/lib${dll}_delayed.a)
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delayload
    COMMAND ${TARNWICK_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
    DEPENDS ${def} VERBATIM)
  list(APPEND TARNWICK_DELAYED_LIBRARIES ${lib})
endforeach()
add_custom_target(tarnwick_delayload DEPENDS ${TARNWICK_DELAYED_LIBRARIES})

set(TARNWICK_WIN32_LIBRARIES
  user32 gdi32 shell32 comctl32 ${TARNWICK_DELAYED_LIBRARIES} uuid advapi32)

# Everything the core leaves out (files under a win32/ folder) except the entry point.
file(GLOB_RECURSE TARNWICK_WIN32_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER TARNWICK_WIN32_SOURCES INCLUDE REGEX "/win32/")
list(FILTER TARNWICK_WIN32_SOURCES EXCLUDE REGEX "/src/app/win32/WinMain\\.cpp$")

# A static library cannot be empty, so until the layer has sources the target only forwards
# its usage requirements; dependants link it the same way in both cases.
if(TARNWICK_WIN32_SOURCES)
  add_library(tarnwick_win32 STATIC ${TARNWICK_WIN32_SOURCES})
  set(TARNWICK_WIN32_SCOPE PUBLIC)
else()
  add_library(tarnwick_win32 INTERFACE)
  set(TARNWICK_WIN32_SCOPE INTERFACE)
endif()
target_link_libraries(tarnwick_win32 ${TARNWICK_WIN32_SCOPE}
  tarnwick_core ${TARNWICK_WIN32_LIBRARIES})
target_compile_definitions(tarnwick_win32 ${TARNWICK_WIN32_SCOPE}
  UNICODE _UNICODE NOMINMAX)
add_dependencies(tarnwick_win32 tarnwick_delayload)

# Size: the release compiles for size (-Os) and leaves out what nothing calls (each function and
# datum in its own section, unreferenced ones dropped at the link). The code a start, a save
# and a paint spend their time in stays at -O2 (the system calls around them gain nothing from it).
set(TARNWICK_SPEED_SOURCES
  storage/Configuration.cpp storage/ConfigurationKeys.cpp storage/IniFile.cpp
  storage/IniIndex.cpp storage/IniWriter.cpp storage/TextEncoding.cpp
  model/ItemTable.cpp model/Names.cpp model/Numbers.cpp model/Text.cpp model/Item.cpp
  session/SharedIcons.cpp menuwindow/MenuPainter.cpp
  platform/win32/Win32AnsiCodePage.cpp platform/win32/GdiCanvas.cpp
  platform/win32/Win32PaintBuffer.cpp)
list(TRANSFORM TARNWICK_SPEED_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/)
set(TARNWICK_SIZE_OPTIONS $<$<CONFIG:Release>:-Os -ffunction-sections -fdata-sections>)
target_compile_options(tarnwick_core PRIVATE ${TARNWICK_SIZE_OPTIONS})
if(TARNWICK_WIN32_SOURCES)
  target_compile_options(tarnwick_win32 PRIVATE ${TARNWICK_SIZE_OPTIONS})
endif()
set_source_files_properties(${TARNWICK_SPEED_SOURCES}
  PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-O2>)

# -static pulls libgcc, libstdc++ and winpthread into the exe, so it runs without mingw DLLs.
set(TARNWICK_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)

add_executable(Tarnwick WIN32
  ${CMAKE_SOURCE_DIR}/src/app/win32/WinMain.cpp
  ${CMAKE_SOURCE_DIR}/res/Tarnwick.rc)
target_link_libraries(Tarnwick PRIVATE tarnwick_win32)
target_link_options(Tarnwick PRIVATE -municode ${TARNWICK_STATIC_RUNTIME})
# The release executable carries no symbols: they are most of its size, and nobody debugs it.
target_link_options(Tarnwick PRIVATE $<$<CONFIG:Release>:-s>)
target_compile_options(Tarnwick PRIVATE ${TARNWICK_SIZE_OPTIONS})
target_link_options(Tarnwick PRIVATE $<$<CONFIG:Release>:-Wl,--gc-sections>)
# Sections start on page boundaries in the file as in memory, so that Wine maps them from the
# file, shared, instead of reading the whole image into private memory (about 0.6 MB of an
# idle program's). It costs some 20 KB of padding in the file.
target_link_options(Tarnwick PRIVATE $<$<CONFIG:Release>:-Wl,--file-alignment,4096>)
# No link time stamp, so that two builds of one commit give the same bytes; and a link map
# (Tarnwick.map) that tells what takes the room.
target_link_options(Tarnwick PRIVATE -Wl,--no-insert-timestamp
  -Wl,-Map=${CMAKE_BINARY_DIR}/Tarnwick.map)
# windres finds the icon, the manifest and the version through the include path.
configure_file(${CMAKE_SOURCE_DIR}/res/Tarnwick.manifest.in
  ${CMAKE_BINARY_DIR}/generated/Tarnwick.manifest @ONLY)
target_include_directories(Tarnwick PRIVATE ${CMAKE_SOURCE_DIR}/res ${CMAKE_BINARY_DIR}/generated)
# The generator expression keeps multi-config generators from adding a per-config folder.
set_target_properties(Tarnwick PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY $<1:${CMAKE_BINARY_DIR}>)
set(TARNWICK_GLYPH_STRIPS ${CMAKE_SOURCE_DIR}/res/glyphs.bmp ${CMAKE_SOURCE_DIR}/res/glyphs20.bmp
  ${CMAKE_SOURCE_DIR}/res/glyphs24.bmp ${CMAKE_SOURCE_DIR}/res/glyphs32.bmp)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/res/Tarnwick.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/Tarnwick.ico
  ${CMAKE_BINARY_DIR}/generated/Tarnwick.manifest
  ${CMAKE_BINARY_DIR}/generated/model/Version.h
  ${CMAKE_SOURCE_DIR}/res/Glyphs.rc
  ${TARNWICK_GLYPH_STRIPS})
# The Win32 tests load the glyph strip from their own executable, as the program does.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/res/Glyphs.rc APPEND PROPERTY OBJECT_DEPENDS
  ${TARNWICK_GLYPH_STRIPS})

# The root list declares TARNWICK_BENCH (on by default) only after including this file.
if(NOT DEFINED TARNWICK_BENCH OR TARNWICK_BENCH)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-bench.cmake)
endif()
