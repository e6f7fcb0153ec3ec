# The Debian package's copyright file: Tavrin's licence, then where the species names come from and their licence.
# The package and version are read from the data file's first line, which scripts/update-species-names.sh writes.
set(species_names_data ${PROJECT_SOURCE_DIR}/data/species-names.tsv)
set(species_names_license ${PROJECT_SOURCE_DIR}/data/species-names.LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${species_names_data} ${species_names_license})

file(STRINGS ${species_names_data} species_names_origin LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT species_names_origin MATCHES "^# ([^ ]+) ([^ ]+) from the npm registry")
  message(FATAL_ERROR "data/species-names.tsv does not begin with its origin: ${species_names_origin}")
endif()
set(SPECIES_NAMES_PACKAGE ${CMAKE_MATCH_1})
set(SPECIES_NAMES_VERSION ${CMAKE_MATCH_2})
file(READ ${PROJECT_SOURCE_DIR}/LICENSE TAVRIN_LICENSE)
file(READ ${species_names_license} SPECIES_NAMES_LICENSE)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
