# cmake -DBINARY_DIR=... -DWORK_DIR=... -DAPP_ID=... -DAPPSTREAMCLI=... -DDESKTOP_FILE_VALIDATE=...
#       -P check_package.cmake
# Builds the Debian package of the build in BINARY_DIR, unpacks it into WORK_DIR/root and checks that each file
# lands where the desktop, man and Debian's tools look for it, that the package depends on the libraries the
# program links, and that it recommends what Wayland and the translations need.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CMAKE_CPACK_COMMAND} -G DEB --config ${BINARY_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack wrote ${count} packages into ${WORK_DIR}, not one")
endif()
run(dpkg-deb -x ${debs} ${WORK_DIR}/root)
set(root ${WORK_DIR}/root)

set(failures "")

# Desktop shells find programs on PATH, entries and metadata by id, and icons by id in the hicolor theme.
execute_process(COMMAND test -x ${root}/usr/bin/tavrin RESULT_VARIABLE result)
execute_process(COMMAND file -b ${root}/usr/bin/tavrin OUTPUT_VARIABLE kind)
if(NOT result EQUAL 0 OR NOT kind MATCHES "^ELF .*executable")
  string(APPEND failures "\n  usr/bin/tavrin is no executable program: ${kind}")
endif()
foreach(file
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/tavrin.1.gz
    usr/share/doc/tavrin/copyright
    usr/share/doc/tavrin/changelog.gz)
  if(NOT EXISTS ${root}/${file})
    string(APPEND failures "\n  no ${file}")
  endif()
endforeach()
foreach(size 32 64 128)
  set(icon ${root}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  execute_process(COMMAND file -b ${icon} OUTPUT_VARIABLE kind)
  if(NOT kind MATCHES "PNG image data, ${size} x ${size},")
    string(APPEND failures "\n  usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png is no ${size} x ${size} PNG")
  endif()
endforeach()
file(GLOB_RECURSE stray RELATIVE ${root} ${root}/*)
list(FILTER stray EXCLUDE REGEX "^usr/(bin|share/(applications|metainfo|icons/hicolor|man/man1|doc/tavrin))/")
if(stray)
  list(JOIN stray "\n    " listing)
  string(APPEND failures "\n  files outside the desktop's places:\n    ${listing}")
endif()

# The entry launches the installed program and names the installed icon.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop entry)
foreach(line IN LISTS entry)
  if(line MATCHES "^(Exec|TryExec)=([^ ]+)")
    if(NOT EXISTS ${root}/usr/bin/${CMAKE_MATCH_2})
      string(APPEND failures "\n  the entry's ${CMAKE_MATCH_1} names ${CMAKE_MATCH_2}, which is not in usr/bin")
    endif()
  elseif(line MATCHES "^Icon=(.*)")
    if(NOT CMAKE_MATCH_1 STREQUAL APP_ID)
      string(APPEND failures "\n  the entry's icon is ${CMAKE_MATCH_1}, not the installed ${APP_ID}")
    endif()
  endif()
endforeach()

# The entry and metadata as installed, checked together.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  string(APPEND failures "\n  desktop-file-validate on the installed entry:\n${output}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${root}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  string(APPEND failures "\n  appstreamcli validate-tree:\n${output}")
endif()

run(dpkg-deb -f ${debs} Package Version Depends Recommends Section)
if(NOT output MATCHES "Package: tavrin\n")
  string(APPEND failures "\n  the package is not named tavrin:\n${output}")
endif()
if(NOT output MATCHES "Section: utils\n")
  string(APPEND failures "\n  the package is not in section utils:\n${output}")
endif()
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2)
  if(NOT output MATCHES "Depends:[^\n]*[ ,]${dependency}[ ,(\n]")
    string(APPEND failures "\n  no dependency on ${dependency}:\n${output}")
  endif()
endforeach()

# Wayland without XWayland, the toolkit's own texts in the chosen language, and a font that has Japanese.
foreach(recommendation qt6-wayland qt6-translations-l10n fonts-noto-cjk)
  if(NOT output MATCHES "Recommends:[^\n]*[ ,]${recommendation}[ ,(\n]")
    string(APPEND failures "\n  no recommendation of ${recommendation}:\n${output}")
  endif()
endforeach()

# The changelog's newest entry is the package's version, so that a version bump cannot ship without its entry.
string(REGEX MATCH "Version: ([^\n]+)" version "${output}")
set(version ${CMAKE_MATCH_1})
run(gzip -dc ${root}/usr/share/doc/tavrin/changelog.gz)
if(NOT output MATCHES "^tavrin \\(${version}\\) ")
  string(APPEND failures "\n  the changelog's newest entry is not version ${version}:\n${output}")
endif()

if(failures)
  message(FATAL_ERROR "The package ${debs} is wrong:${failures}")
endif()
