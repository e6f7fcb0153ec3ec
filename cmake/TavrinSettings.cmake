# Build-time settings that packagers may change.
set(TAVRIN_HOME_PAGE_URL "https://tavrin.example.org/" CACHE STRING "homePageUrl: the maker's home page (scheme, host, root path)")
set(TAVRIN_BUG_REPORT_URL "${TAVRIN_HOME_PAGE_URL}ev-bug.html" CACHE STRING "bugReportUrl: the maker's bug-report page")
