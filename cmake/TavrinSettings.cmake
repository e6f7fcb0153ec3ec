# Build-time settings that packagers may change.
include(TavrinAppId)

# tavrin_derived_setting(name value doc): a cache setting whose default follows the settings it derives from.
# While the setting still holds the value last derived, a new home page re-derives it; a value the packager
# chose stays.
function(tavrin_derived_setting name value doc)
  if(NOT DEFINED CACHE{${name}} OR "$CACHE{${name}}" STREQUAL "$CACHE{TAVRIN_DERIVED_${name}}")
    set(${name} "${value}" CACHE STRING "${doc}" FORCE)
  endif()
  set(TAVRIN_DERIVED_${name} "${value}" CACHE INTERNAL "")
endfunction()

set(TAVRIN_HOME_PAGE_URL "https://tavrin.example.org/" CACHE STRING "homePageUrl: the maker's home page (scheme, host, root path)")
tavrin_derived_setting(TAVRIN_BUG_REPORT_URL "${TAVRIN_HOME_PAGE_URL}ev-bug.html" "bugReportUrl: the maker's bug-report page")
tavrin_derived_setting(TAVRIN_SCREENSHOT_URL "${TAVRIN_HOME_PAGE_URL}screenshots/main-window.png"
                       "Where software centres fetch the main window's screenshot (publish docs/main-window.png there)")

tavrin_app_id_from_url("${TAVRIN_HOME_PAGE_URL}" tavrin_default_app_id)
tavrin_derived_setting(TAVRIN_APP_ID "${tavrin_default_app_id}"
    "Reverse-DNS application id: names the desktop entry, metadata and icon files and the program's desktop file name")
if(NOT TAVRIN_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "TAVRIN_APP_ID \"${TAVRIN_APP_ID}\" is no reverse-DNS id (dot-separated parts of letters, digits and underscores)")
endif()

string(REGEX REPLACE "^[^:]*://([^/:?#@]+@)?([^/:?#]+).*" "\\2" tavrin_host "${TAVRIN_HOME_PAGE_URL}")
tavrin_derived_setting(TAVRIN_PACKAGE_MAINTAINER "The Tavrin developers <developers@${tavrin_host}>"
                       "The Debian package's Maintainer field and the signature of its changelog: name <address>")
