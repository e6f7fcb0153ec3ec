# cmake -DMODULE_DIR=<cmake folder> -DWORK_DIR=<scratch> -P derived_settings_test.cmake: configures a small
# project that reads the settings, changes the home page in the same build folder, and checks what follows it.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/source/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(settings NONE)
list(APPEND CMAKE_MODULE_PATH ${MODULE_DIR})
include(TavrinSettings)
")

function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/source -B ${WORK_DIR}/build ${ARGN}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring failed:\n${errors}")
  endif()
endfunction()

function(expect name value)
  load_cache(${WORK_DIR}/build READ_WITH_PREFIX cached_ ${name})
  if(NOT cached_${name} STREQUAL value)
    message(FATAL_ERROR "${name} is \"${cached_${name}}\", not \"${value}\"")
  endif()
endfunction()

configure()
expect(TAVRIN_APP_ID org.example.Tavrin)
expect(TAVRIN_BUG_REPORT_URL https://tavrin.example.org/ev-bug.html)

# The defaults follow a new home page in the same build folder.
configure(-DTAVRIN_HOME_PAGE_URL=https://games.example.net/)
expect(TAVRIN_APP_ID net.example.games.Tavrin)
expect(TAVRIN_BUG_REPORT_URL https://games.example.net/ev-bug.html)
expect(TAVRIN_SCREENSHOT_URL https://games.example.net/screenshots/main-window.png)

# A value chosen by hand stays when the home page changes again.
configure(-DTAVRIN_APP_ID=net.example.Calculator)
configure(-DTAVRIN_HOME_PAGE_URL=https://tavrin.example.com/)
expect(TAVRIN_APP_ID net.example.Calculator)
expect(TAVRIN_BUG_REPORT_URL https://tavrin.example.com/ev-bug.html)
