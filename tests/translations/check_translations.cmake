# cmake -DSOURCE_DIR=... -DLUPDATE=... -DWORK_DIR=... -P check_translations.cmake
# Each translations/tavrin_<code>.ts must be what scripts/update-translations.sh writes from today's sources, with
# no text left unfinished and none kept that the sources no longer hold. The script itself must find the texts of
# every part of the program, the core's among them.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

function(update ts_file)
  execute_process(COMMAND env LUPDATE=${LUPDATE} bash ${SOURCE_DIR}/scripts/update-translations.sh ${ts_file}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "scripts/update-translations.sh ${ts_file} failed (${status}):\n${out}${err}")
  endif()
endfunction()

# A new language's file holds every text, by its context.
update(${WORK_DIR}/tavrin_de.ts)
file(READ ${WORK_DIR}/tavrin_de.ts template)
foreach(context About ByHoursResult ByLevelResult CommandLine HatchingResult Instructions MainWindow Messages SpeciesFinder
                Start WebLinks)
  if(NOT template MATCHES "<name>${context}</name>")
    string(APPEND failures "\n  no text of ${context} is found for translation")
  endif()
endforeach()

file(GLOB shipped ${SOURCE_DIR}/translations/tavrin_*.ts)
foreach(ts_file ${shipped})
  get_filename_component(name ${ts_file} NAME)
  file(MAKE_DIRECTORY ${WORK_DIR}/shipped)
  file(COPY ${ts_file} DESTINATION ${WORK_DIR}/shipped)
  update(${WORK_DIR}/shipped/${name})
  file(READ ${ts_file} checked_in)
  file(READ ${WORK_DIR}/shipped/${name} updated)
  if(NOT checked_in STREQUAL updated)
    string(APPEND failures "\n  translations/${name} is not as today's sources make it: run scripts/update-translations.sh")
  endif()
  foreach(state unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${state}\"" found "${updated}")
    list(LENGTH found count)
    if(count GREATER 0)
      string(APPEND failures "\n  translations/${name} holds ${count} ${state} texts")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "The translations are not complete:${failures}")
endif()
