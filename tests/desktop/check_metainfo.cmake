# cmake -DAPPSTREAMCLI=... -DMETAINFO=... -DVERSION=... -P check_metainfo.cmake: the metadata validates offline
# and its newest release is the version being built, so a version bump cannot ship without its release entry.
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects ${METAINFO}")
endif()

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The newest release in ${METAINFO} is ${CMAKE_MATCH_1}, but the project is version ${VERSION}")
endif()
