# With TAVRIN_DEBIAN_BUILD_FLAGS, compiles and links with the flags that dpkg-buildflags gives, as Debian's own
# packages are built: hardening, reproducible paths, and whatever DEB_BUILD_MAINT_OPTIONS and the DEB_*FLAGS_*
# variables of the environment ask for (the package preset asks for hardening=+all, which adds bind-now).
option(TAVRIN_DEBIAN_BUILD_FLAGS "Compile and link with the flags of dpkg-buildflags" OFF)
if(NOT TAVRIN_DEBIAN_BUILD_FLAGS)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# Run from the source folder, whose path -ffile-prefix-map then keeps out of the program.
foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${flags} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE debian_${flags} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS}; linking: ${debian_LDFLAGS}")
