# tollibar_shared_resources(<var> <source>...)
# Sets <var> to the sources with every .qrc bundle replaced by the objects of
# one library made for that bundle: a bundle is compiled once for the whole
# build, not again in every program that links it. The order is kept, and a
# bundle named twice is linked once, as with the bundles themselves: where
# two bundles hold one path, the one registered first still serves it.
function(tollibar_shared_resources var)
  set(out "")
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.qrc$")
      get_filename_component(path "${source}" ABSOLUTE)
      file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
      string(MAKE_C_IDENTIFIER "${relative}" id)
      set(target tollibar_rc_${id})
      if(NOT TARGET ${target})
        add_library(${target} OBJECT "${path}")
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC ON)
        target_link_libraries(${target} PRIVATE Qt5::Core)
      endif()
      list(APPEND out "$<TARGET_OBJECTS:${target}>")
    else()
      list(APPEND out "${source}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES out)
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# add_executable with the shared resource bundles.
function(tollibar_add_executable name)
  tollibar_shared_resources(sources ${ARGN})
  add_executable(${name} ${sources})
endfunction()

# tollibar_add_generated_resources(<target> <name> <qrc> <comment> <depends>...)
# An object library <target> holding the bundle <qrc>, which the build
# itself writes, compiled by rcc under the resource name <name> once the
# files it names (<depends>) are made; the program links it.
function(tollibar_add_generated_resources target name qrc comment)
  set(rcc_output ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(
    OUTPUT ${rcc_output}
    COMMAND Qt5::rcc --name ${name} --output ${rcc_output} ${qrc}
    DEPENDS ${ARGN} ${qrc}
    COMMENT "${comment}"
    VERBATIM)
  add_library(${target} OBJECT ${rcc_output})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE Qt5::Core)
  target_sources(tollibar PRIVATE $<TARGET_OBJECTS:${target}>)
endfunction()
