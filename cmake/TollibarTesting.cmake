# tollibar_add_test(NAME name SOURCES ... [LIBS ...] [TZ zone...] [XVFB] [NETNS])
# One Qt Test program per class or feature area. With TZ the program is
# registered once per zone (name_<zone>), so date code runs in each. With
# NETNS it runs in a network namespace with only loopback, since a program
# that listens on every interface would otherwise serve the machine's
# network; it is skipped where no namespace can be made.
function(tollibar_add_test)
  cmake_parse_arguments(T "XVFB;NETNS;SHIPPED_TRANSPORT" "NAME" "SOURCES;LIBS;TZ" ${ARGN})
  tollibar_add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test tollibar_testsupport ${T_LIBS})
  tollibar_test_code(${T_NAME})
  # Tests talk to the stand-ins over plain http too; SHIPPED_TRANSPORT keeps
  # the shipped program's rules, for the test that shows them.
  if(NOT T_SHIPPED_TRANSPORT)
    tollibar_use_standin_build(${T_NAME})
  endif()
  set(runner ${CMAKE_SOURCE_DIR}/tests/support/isolate.sh)
  if(T_NETNS)
    set(runner ${CMAKE_SOURCE_DIR}/tests/support/netns.sh ${runner})
  endif()
  if(T_XVFB)
    set(runner ${runner} xvfb-run -a -s "-screen 0 1920x1080x24")
  endif()
  if(NOT T_TZ)
    set(T_TZ UTC)
    set(single ON)
  endif()
  foreach(zone IN LISTS T_TZ)
    if(single)
      set(test_name ${T_NAME})
    else()
      string(REGEX REPLACE "[^A-Za-z0-9]" "_" zone_id "${zone}")
      set(test_name ${T_NAME}_${zone_id})
    endif()
    add_test(NAME ${test_name} COMMAND ${runner} $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "TZ=${zone}" TIMEOUT 600 SKIP_RETURN_CODE 77)
    if(T_XVFB)
      set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "TZ=${zone};QT_QPA_PLATFORM=xcb")
    endif()
  endforeach()
endfunction()

# tollibar_test_costs(name seconds [name seconds ...])
# What the longest tests took, so that CTest starts them first on a fresh
# build folder, before it has timed any itself (it then prefers its own
# times): a long test started last would keep the other cores waiting.
function(tollibar_test_costs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name seconds)
    if(TEST ${name})
      set_tests_properties(${name} PROPERTIES COST ${seconds})
    else()
      message(AUTHOR_WARNING "tollibar_test_costs: no test ${name}")
    endif()
  endwhile()
endfunction()
