# cmake -DMAN=... -DPAGE=... -P check_man_page.cmake: the page renders, and neither man nor groff warns about it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8 ${MAN} --warnings --local-file ${PAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "NAME\n +tavrin - ")
  message(FATAL_ERROR "man --warnings -l ${PAGE} exited ${result}:\n${warnings}\n${page}")
endif()
