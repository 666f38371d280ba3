# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Installing as a Linux desktop program: the two programs, the report view's plugin, the desktop
# entry, the icon, AppStream metadata, the sizing files' MIME type, manual pages and the bash
# completion. The Debian package (debian/, scripts/package.sh) installs the same.
#
#   cmake --install build --prefix /usr/local --strip     (or DESTDIR=/tmp/stage ...)

include(GNUInstallDirs)

# The report view's plugin is private to the program: a folder of its own under the library
# folder. The program looks for it relative to its own folder, so any prefix or DESTDIR works.
set(VAREK_REPORTVIEW_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/varek-sizer)
if(TARGET varek_reportview)
  file(RELATIVE_PATH VAREK_REPORTVIEW_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBDIR}/varek-sizer)
  set_property(SOURCE src/pages/uReportViewLoader.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    VAREK_REPORTVIEW_FROM_BINDIR="${VAREK_REPORTVIEW_FROM_BINDIR}")
endif()

# The desktop program's name among desktop entries, icons and software centres.
set(VAREK_APP_ID example.varek.sizer)
set_property(SOURCE src/app/uStartup.cpp APPEND PROPERTY COMPILE_DEFINITIONS VAREK_APP_ID="${VAREK_APP_ID}")

# A sanitizer build is for finding faults, not for installing.
if(VAREK_SANITIZE)
  return()
endif()

set(VAREK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Every library the programs use is a system one: no library path of their own (the toolkit's
# project set-up adds $ORIGIN paths for libraries installed beside them).
foreach(target varek-sizer-cli varek-sizer varek_reportview)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
  endif()
endforeach()

install(TARGETS varek-sizer-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VAREK_PACKAGING_DIR}/varek-sizer-cli.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME varek-sizer-cli)

if(TARGET varek-sizer)
  install(TARGETS varek-sizer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS varek_reportview LIBRARY DESTINATION ${VAREK_REPORTVIEW_INSTALL_DIR})

  install(FILES ${VAREK_PACKAGING_DIR}/${VAREK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VAREK_PACKAGING_DIR}/${VAREK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${VAREK_PACKAGING_DIR}/varek-sizer-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME varek-sizer.xml)
  # Drawn by tools/imagegen (--app-icon) in every size of the hicolor theme.
  install(DIRECTORY ${VAREK_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# Manual pages, compressed as Debian installs them: the command line's from its own --help
# (help2man, with the examples the help does not carry), the desktop program's by hand.
find_program(VAREK_HELP2MAN help2man)
find_program(VAREK_GZIP gzip REQUIRED)
set(VAREK_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(VAREK_MAN_PAGES)
if(VAREK_HELP2MAN)
  add_custom_command(OUTPUT ${VAREK_MAN_DIR}/varek-sizer-cli.1
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VAREK_MAN_DIR}
    COMMAND ${VAREK_HELP2MAN} --no-info --section=1 --version-string=V${PROJECT_VERSION} --locale=C.UTF-8
        "--name=size linear drives from the command line"
        --include=${VAREK_PACKAGING_DIR}/varek-sizer-cli.h2m
        --output=${VAREK_MAN_DIR}/varek-sizer-cli.1 $<TARGET_FILE:varek-sizer-cli>
    DEPENDS varek-sizer-cli ${VAREK_PACKAGING_DIR}/varek-sizer-cli.h2m
    COMMENT "Writing the manual page of varek-sizer-cli"
    VERBATIM)
  list(APPEND VAREK_MAN_PAGES ${VAREK_MAN_DIR}/varek-sizer-cli.1)
else()
  message(WARNING "help2man not found: varek-sizer-cli(1) is not built (scripts/setup.sh installs it)")
endif()
if(TARGET varek-sizer)
  configure_file(${VAREK_PACKAGING_DIR}/varek-sizer.1 ${VAREK_MAN_DIR}/varek-sizer.1 COPYONLY)
  list(APPEND VAREK_MAN_PAGES ${VAREK_MAN_DIR}/varek-sizer.1)
endif()
set(VAREK_COMPRESSED_MAN_PAGES)
foreach(page ${VAREK_MAN_PAGES})
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${VAREK_GZIP} -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND VAREK_COMPRESSED_MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(varek_man_pages ALL DEPENDS ${VAREK_COMPRESSED_MAN_PAGES})
install(FILES ${VAREK_COMPRESSED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Checks of the installation; they need the desktop program too.
if(TARGET varek-sizer)
  set(VAREK_INSTALL_TEST_ENV "VAREK_BUILD_DIR=${CMAKE_BINARY_DIR};VAREK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "VAREK_REPORTVIEW_FROM_BINDIR=${VAREK_REPORTVIEW_FROM_BINDIR}")
  foreach(name install_tree install_completion)
    add_test(NAME tst_${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/${name}.sh)
    set_tests_properties(tst_${name} PROPERTIES LABELS install ENVIRONMENT "${VAREK_INSTALL_TEST_ENV}")
  endforeach()
endif()
