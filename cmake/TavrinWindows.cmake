# Tavrin for Windows: the program as one tavrin.exe with its icon, version information and every translation
# built in, a zip of it, and a per-user installer (target windows-packages). Included where CMake builds for
# Windows, after src/app.

set_target_properties(tavrin PROPERTIES WIN32_EXECUTABLE ON)

# The icon, in the sizes Explorer and the task bar ask for, from the bitmaps the Linux desktop gets.
find_program(TAVRIN_CONVERT NAMES convert REQUIRED)
set(art ${PROJECT_SOURCE_DIR}/src/ui/shared/art)
set(TAVRIN_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.ico)
add_custom_command(OUTPUT ${TAVRIN_WINDOWS_ICON}
  COMMAND ${TAVRIN_CONVERT} ${art}/icon-128.png ${art}/icon-64.png "(" ${art}/icon-64.png -resize 48x48 ")"
          ${art}/icon-32.png "(" ${art}/icon-32.png -resize 16x16 ")" ${TAVRIN_WINDOWS_ICON}
  DEPENDS ${art}/icon-128.png ${art}/icon-64.png ${art}/icon-32.png VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/tavrin.rc.in ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.rc @ONLY)
target_sources(tavrin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.rc)
add_custom_target(tavrin_windows_icon DEPENDS ${TAVRIN_WINDOWS_ICON})
add_dependencies(tavrin tavrin_windows_icon)

# The packages hold the stripped program, as a download should.
set(TAVRIN_WINDOWS_STAGE ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin-${PROJECT_VERSION})
set(TAVRIN_EXE ${TAVRIN_WINDOWS_STAGE}/tavrin.exe)
set(TAVRIN_LICENSE_TEXT ${TAVRIN_WINDOWS_STAGE}/LICENSE.txt)
set(TAVRIN_ZIP ${PROJECT_BINARY_DIR}/tavrin-${PROJECT_VERSION}-windows-x64.zip)
set(TAVRIN_INSTALLER ${PROJECT_BINARY_DIR}/tavrin-${PROJECT_VERSION}-windows-x64-setup.exe)
add_custom_command(OUTPUT ${TAVRIN_EXE} ${TAVRIN_LICENSE_TEXT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVRIN_WINDOWS_STAGE}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${TAVRIN_EXE} $<TARGET_FILE:tavrin>
  # Notepad reads Windows line ends best.
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${TAVRIN_LICENSE_TEXT}
          -P ${PROJECT_SOURCE_DIR}/cmake/WindowsLineEnds.cmake
  DEPENDS tavrin ${PROJECT_SOURCE_DIR}/LICENSE VERBATIM)
add_custom_command(OUTPUT ${TAVRIN_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${TAVRIN_ZIP} --format=zip tavrin-${PROJECT_VERSION}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/windows
  DEPENDS ${TAVRIN_EXE} ${TAVRIN_LICENSE_TEXT} VERBATIM)

find_program(TAVRIN_MAKENSIS NAMES makensis REQUIRED)
# What Windows lists as the installed size, in KiB; the program is nearly all of it.
set(TAVRIN_INSTALLED_KIB 16384)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/tavrin.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.nsi @ONLY)
add_custom_command(OUTPUT ${TAVRIN_INSTALLER}
  COMMAND ${TAVRIN_MAKENSIS} -V2 -NOCD ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.nsi
  DEPENDS ${TAVRIN_EXE} ${TAVRIN_LICENSE_TEXT} ${TAVRIN_WINDOWS_ICON} ${CMAKE_CURRENT_BINARY_DIR}/windows/tavrin.nsi
  VERBATIM)
add_custom_target(windows-packages ALL DEPENDS ${TAVRIN_ZIP} ${TAVRIN_INSTALLER})
