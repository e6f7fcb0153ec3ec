# Build-time settings that packagers may change.
include(TavrinAppId)

set(TAVRIN_HOME_PAGE_URL "https://tavrin.example.org/" CACHE STRING "homePageUrl: the maker's home page (scheme, host, root path)")
set(TAVRIN_BUG_REPORT_URL "${TAVRIN_HOME_PAGE_URL}ev-bug.html" CACHE STRING "bugReportUrl: the maker's bug-report page")
set(TAVRIN_SCREENSHOT_URL "${TAVRIN_HOME_PAGE_URL}screenshots/main-window.png" CACHE STRING
    "Where software centres fetch the main window's screenshot (publish docs/main-window.png there)")

tavrin_app_id_from_url("${TAVRIN_HOME_PAGE_URL}" tavrin_default_app_id)
set(TAVRIN_APP_ID "${tavrin_default_app_id}" CACHE STRING
    "Reverse-DNS application id: names the desktop entry, metadata and icon files and the program's desktop file name")
if(NOT TAVRIN_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "TAVRIN_APP_ID \"${TAVRIN_APP_ID}\" is no reverse-DNS id (dot-separated parts of letters, digits and underscores)")
endif()
