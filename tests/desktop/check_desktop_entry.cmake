# cmake -DDESKTOP_FILE_VALIDATE=... -DENTRY=... -DLANGUAGES=de,fr,... -P check_desktop_entry.cmake: the entry
# validates without even a hint, and speaks each language in its generic name, comment and search keywords, while
# its Name stays the program's.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${ENTRY} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate on ${ENTRY}:\n${output}")
endif()

file(READ ${ENTRY} entry)
set(failures "")
string(REPLACE "," ";" languages "${LANGUAGES}")
foreach(language IN LISTS languages)
  foreach(key GenericName Comment Keywords)
    if(NOT entry MATCHES "(^|\n)${key}\\[${language}\\]=")
      string(APPEND failures "\n  no ${key}[${language}]")
    endif()
  endforeach()
endforeach()
if(entry MATCHES "(^|\n)(Name\\[[^]]*\\])=")
  string(APPEND failures "\n  ${CMAKE_MATCH_2}: the program's name stays Tavrin in every language")
endif()
if(failures)
  message(FATAL_ERROR "${ENTRY} is not translated as it should be:${failures}")
endif()
