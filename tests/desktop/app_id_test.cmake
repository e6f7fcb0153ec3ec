# cmake -DMODULE_DIR=<cmake folder> -P app_id_test.cmake: the application ids that home-page addresses give.
include(${MODULE_DIR}/TavrinAppId.cmake)

set(failures "")
# Each row: address|expected id.
foreach(row
    "https://tavrin.example.org/|org.example.Tavrin"
    "https://example.org|org.example.Tavrin"
    "http://www.games.example.net/tavrin/|net.example.games.Tavrin"
    "HTTPS://Tavrin.Example.ORG./|org.example.Tavrin"
    "https://user@pocket-monsters.example.com:8080/|com.example.pocket_monsters.Tavrin"
    "https://3ds.example.org/|org.example._3ds.Tavrin"
    "https://localhost/|localhost.Tavrin"
    "https://tavrin/|tavrin.Tavrin")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 url)
  list(GET fields 1 expected)
  tavrin_app_id_from_url("${url}" id)
  if(NOT id STREQUAL expected)
    string(APPEND failures "\n  ${url} gave ${id}, not ${expected}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Wrong application ids:${failures}")
endif()
