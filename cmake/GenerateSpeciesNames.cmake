# cmake -DTSV=<data/species-names.tsv> -DOUTPUT=<file.cpp> -P GenerateSpeciesNames.cmake
# Writes the core's table of species names from the checked-in data file, so that only the data file is reviewed
# and the program reads no file at run time. Fails on a row the table could not hold as written.
cmake_minimum_required(VERSION 3.25)

set(languages en fr de es ja ko zh-hans zh-hant)
list(LENGTH languages language_count)
math(EXPR field_count "${language_count} + 1")

file(STRINGS ${TSV} lines ENCODING UTF-8)
set(text_lines "")
set(starts 0)
set(offset 0)
set(species 0)
set(header_seen FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    continue()
  endif()
  # A name holding a list separator, a quote or a backslash would not come through as written.
  if(line MATCHES "[;\"\\\\]" OR line MATCHES "\r")
    message(FATAL_ERROR "${TSV}: a line holds ; \" \\ or a carriage return: ${line}")
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL field_count)
    message(FATAL_ERROR "${TSV}: ${count} fields, not ${field_count}: ${line}")
  endif()
  list(POP_FRONT fields number)
  if(NOT header_seen)
    if(NOT number STREQUAL "dex" OR NOT fields STREQUAL "${languages}")
      message(FATAL_ERROR "${TSV}: the header is not dex, ${languages}: ${line}")
    endif()
    set(header_seen TRUE)
    continue()
  endif()
  math(EXPR species "${species} + 1")
  if(NOT number STREQUAL species)
    message(FATAL_ERROR "${TSV}: row ${species} is numbered ${number}")
  endif()
  set(text "")
  foreach(name IN LISTS fields)
    if(name STREQUAL "")
      message(FATAL_ERROR "${TSV}: species ${species} has an empty name")
    endif()
    string(APPEND text "${name}")
    string(LENGTH "${name}" bytes)
    math(EXPR offset "${offset} + ${bytes}")
    list(APPEND starts ${offset})
  endforeach()
  string(APPEND text_lines "    \"${text}\"  // ${species}\n")
endforeach()
# The starts are 16-bit.
if(offset GREATER 65535)
  message(FATAL_ERROR "${TSV}: the names take ${offset} bytes, more than 16-bit offsets reach")
endif()
list(LENGTH starts start_count)
list(JOIN starts ", " starts)

file(WRITE ${OUTPUT} "// Generated from data/species-names.tsv by cmake/GenerateSpeciesNames.cmake: edit the data file instead.
#include \"species_name_text.h\"

namespace tavrin {

static_assert(${species} == kSpeciesCount);

// Species by species, each one's names in NameLanguage order.
const char kSpeciesNameText[] =
${text_lines};
static_assert(sizeof(kSpeciesNameText) == ${offset} + 1);

const std::array<std::uint16_t, ${start_count}> kSpeciesNameStarts = {
    ${starts}};

}  // namespace tavrin
")
