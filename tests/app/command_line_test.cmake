# cmake -DPROGRAM=... -DVERSION=... -DWORK_DIR=... [-DXVFB_RUN=...] -P command_line_test.cmake
# Runs the program as a shell would, without the offscreen platform that CTest gives window tests: the options
# answer without a display, a bad command line is refused, a start without a usable display says so in one line,
# and a start with one runs until it is stopped.
file(REMOVE_RECURSE ${WORK_DIR})
set(runtime ${WORK_DIR}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# No display, and a private runtime folder in which no Wayland compositor listens. env(1) execs the program, so
# that an abort shows as one and not as cmake -E env's status 1.
set(no_display -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u LANGUAGE LC_ALL=C
               XDG_RUNTIME_DIR=${runtime})
set(dead_displays DISPLAY=:77 WAYLAND_DISPLAY=wayland-77 XDG_SESSION_TYPE=wayland)
set(needs_a_display "\\. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin\n$")
set(hint "\nTry 'tavrin --help' for more information\\.\n$")
set(failures "")

# expect(what [ENV name=value...] [RUN_UNDER command...] [ARGS args...] STATUS status STDOUT regex STDERR regex)
function(expect what)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "STATUS;STDOUT;STDERR" "ENV;RUN_UNDER;ARGS")
  execute_process(COMMAND env ${no_display} ${ARG_ENV} ${ARG_RUN_UNDER} ${PROGRAM} ${ARG_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL ARG_STATUS OR NOT out MATCHES "${ARG_STDOUT}" OR NOT err MATCHES "${ARG_STDERR}")
    list(JOIN ARG_ARGS " " arguments)
    string(SUBSTRING "${arguments}" 0 200 arguments)
    string(APPEND failures "\n  ${what}: tavrin ${arguments} exited ${status} (not ${ARG_STATUS}) with\n"
                           "    standard output:\n${out}\n    standard error:\n${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(usage "^Usage: tavrin \\[options\\]\nA calculator for the Game Boy Advance experience tricks[^\n]*\n\n")
set(options "Options:\n  -h, --help +Print [^\n]+\n  -v, --version +Print [^\n]+\n  --language <CODE> +Use [^\n]+\n$")
expect("--help lists the three options" ARGS --help STATUS 0 STDOUT "${usage}${options}" STDERR "^$")
expect("-h is --help" ARGS -h STATUS 0 STDOUT "${usage}" STDERR "^$")
expect("--version" ARGS --version STATUS 0 STDOUT "^Tavrin ${VERSION}\n$" STDERR "^$")
expect("-v is --version" ARGS -v STATUS 0 STDOUT "^Tavrin ${VERSION}\n$" STDERR "^$")
expect("the toolkit's options pass, with a value apart or after =" STATUS 0 STDOUT "^Tavrin ${VERSION}\n$"
       STDERR "^$" ARGS -style fusion -platform xcb -reverse -session 1a2b -stylesheet=none.qss --version)

expect("--language takes a language shipped" ARGS --language en --version STATUS 0 STDOUT "^Tavrin ${VERSION}\n$"
       STDERR "^$")
expect("an unknown language is refused, naming those shipped" ARGS --language xx STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unknown language 'xx'\\. The languages are en[a-z, ]*\\.${hint}")
expect("--language needs its code" ARGS --language STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Missing value after '--language'\\.${hint}")
expect("under the C locale, LANGUAGE does not change Qt's own messages" ENV LANGUAGE=de ARGS --bogus STATUS 2
       STDOUT "^$" STDERR "^tavrin: Unknown option 'bogus'\\.${hint}")

# --language also picks the language of the help and of the errors, whatever the desktop's.
set(german_desktop LC_ALL= LANG=de_DE.UTF-8 LANGUAGE=de)
expect("--language en answers in English on a German desktop" ENV ${german_desktop} ARGS --language en --help
       STATUS 0 STDOUT "${usage}${options}" STDERR "^$")
expect("--language en refuses in English on a German desktop" ENV ${german_desktop} ARGS --bogus --language en
       STATUS 2 STDOUT "^$" STDERR "^tavrin: Unknown option 'bogus'\\.${hint}")
execute_process(COMMAND env ${no_display} ${PROGRAM} --language xx OUTPUT_QUIET ERROR_VARIABLE shipped)
if(shipped MATCHES "The languages are [a-z, ]*de[,.]")
  execute_process(COMMAND env ${no_display} ${PROGRAM} --language de --help OUTPUT_VARIABLE out ERROR_QUIET)
  execute_process(COMMAND env ${no_display} ${PROGRAM} --bogus --language de OUTPUT_QUIET ERROR_VARIABLE err)
  if(out MATCHES "A calculator for the Game Boy Advance" OR NOT out MATCHES "--language <"
     OR err MATCHES "Unknown option" OR NOT err MATCHES "'bogus'")
    string(APPEND failures "\n  --language de on an English desktop is not answered in German:\n${out}${err}")
  endif()
  # Said before the application exists, where no translator can be installed: a dropped scale factor, no display.
  expect("a start that shows no window says so in the language asked" ENV QT_SCALE_FACTOR=nan ARGS --language de
         STATUS 1 STDOUT "^$"
         STDERR "^tavrin: der Skalierungsfaktor »nan« in QT_SCALE_FACTOR wird [^\n]+ von 0\\.25 bis 8\ntavrin: keine Anzeige gesetzt \\(DISPLAY oder WAYLAND_DISPLAY\\)\\. Tavrin braucht einen Desktop[^\n]+ xvfb-run -a tavrin\n$")
endif()

expect("an unknown option is named" ARGS --bogus STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unknown option 'bogus'\\.${hint}")
expect("one dash starts a long option" ARGS -x STATUS 2 STDOUT "^$" STDERR "^tavrin: Unknown option 'x'\\.${hint}")
expect("no --help-all" ARGS --help-all STATUS 2 STDOUT "^$" STDERR "Unknown option 'help-all'")
expect("no argument is taken" ARGS Pikachu STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unexpected argument 'Pikachu'\\.${hint}")
expect("a toolkit option needs its value" ARGS -style STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Missing value after '-style'\\.${hint}")
# An argument as long as the system allows is quoted by its first 80 characters.
string(REPEAT "x" 100000 long)
string(REPEAT "x" 80 quoted)
expect("a long unknown option is quoted short" ARGS --${long} STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unknown option '${quoted}\\.\\.\\.'\\.${hint}")
expect("of several unknown options the first is named" ARGS --${long} --bogus STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unknown option '${quoted}\\.\\.\\.'\\.${hint}")
expect("a long argument is quoted short" ARGS ${long} STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unexpected argument '${quoted}\\.\\.\\.'\\.${hint}")
expect("an argument of 80 characters is quoted whole" ARGS ${quoted} STATUS 2 STDOUT "^$"
       STDERR "^tavrin: Unexpected argument '${quoted}'\\.${hint}")

# Each start that cannot show a window ends in one line within a few seconds, which timeout would end with 124.
set(soon timeout -s KILL 10)
expect("no display set" RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: no display is set \\(DISPLAY or WAYLAND_DISPLAY\\)${needs_a_display}")
expect("an X11 display set that does not answer" ENV DISPLAY=:77 RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the display ':77'${needs_a_display}")
expect("a long X11 display is quoted short" ENV DISPLAY=${long} RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the display '${quoted}\\.\\.\\.'${needs_a_display}")
expect("an X11 display asked for that does not answer" ARGS -display :78 RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the display ':78'${needs_a_display}")
expect("displays set that do not answer" ENV ${dead_displays} RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the displays ':77' and 'wayland-77'${needs_a_display}")
expect("a Wayland display asked for that does not answer" ENV DISPLAY=:77 WAYLAND_DISPLAY=wayland-77
       ARGS -platform wayland RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the display 'wayland-77'${needs_a_display}")
# libwayland says why it refuses a start without a runtime folder on a line of its own, unless the toolkit's reasons
# are asked for: the start says its one line.
expect("Wayland asked for without a runtime folder" ARGS -platform wayland RUN_UNDER env -u XDG_RUNTIME_DIR ${soon}
       STATUS 1 STDOUT "^$" STDERR "^tavrin: cannot open the display 'wayland-0'${needs_a_display}")
expect("Wayland asked for with a runtime folder that is no absolute path" ENV XDG_RUNTIME_DIR=runtime
       ARGS -platform wayland-egl RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot open the display 'wayland-0'${needs_a_display}")
expect("Wayland without a runtime folder, with the toolkit's reasons asked for" ENV QT_DEBUG_PLUGINS=1
       ARGS -platform wayland RUN_UNDER env -u XDG_RUNTIME_DIR ${soon} STATUS 1 STDOUT "^$"
       STDERR "XDG_RUNTIME_DIR is invalid or not set.*Failed to create wl_display.*\ntavrin: cannot open the display 'wayland-0'${needs_a_display}")
expect("a platform without a screen" ENV QT_QPA_PLATFORM=linuxfb:fb=${runtime}/fb0 RUN_UNDER ${soon} STATUS 1
       STDOUT "^$" STDERR "^tavrin: the platform 'linuxfb' finds no screen${needs_a_display}")
expect("a platform that draws no widgets" ARGS -platform vkkhrdisplay RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: the platform 'vkkhrdisplay' cannot show windows${needs_a_display}")
expect("a platform that does not start" ARGS -platform eglfs RUN_UNDER ${soon} STATUS 1 STDOUT "^$"
       STDERR "^tavrin: cannot start the platform 'eglfs'${needs_a_display}")

# A start that opens a display runs until timeout stops it (124), and passes on what the toolkit said meanwhile.
expect("a start offscreen runs and passes the toolkit's warnings on" ENV QT_QPA_PLATFORM=offscreen
       RUN_UNDER timeout 2 ARGS -style nosuchstyle STATUS 124 STDOUT "^$"
       STDERR "QApplication: invalid style override 'nosuchstyle' passed")
expect("a start on the minimal platform runs" ARGS -platform minimal RUN_UNDER timeout 2 STATUS 124 STDOUT "^$"
       STDERR "")
if(XVFB_RUN)
  expect("a start on an X11 display runs" RUN_UNDER ${XVFB_RUN} --auto-servernum timeout 2 STATUS 124 STDOUT "^$"
         STDERR "^$")
endif()

if(failures)
  message(FATAL_ERROR "The command line misbehaves:${failures}")
endif()
