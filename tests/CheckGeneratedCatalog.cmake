# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Fails when resources/catalog.xml is not what tools/make_catalog.py writes.
# Arguments: -DPYTHON=… -DSOURCE_DIR=… -DOUT=…
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/make_catalog.py ${OUT} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "tools/make_catalog.py failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SOURCE_DIR}/resources/catalog.xml
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "resources/catalog.xml differs from what tools/make_catalog.py writes")
endif()
