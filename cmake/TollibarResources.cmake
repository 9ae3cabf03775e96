# The documents (.qml and .js) of the bundles named here are compiled by
# Qt's ahead-of-time compiler (qmlcachegen, through qtquick_compiler_add_resources)
# when the bundle is built, so no start of a program compiles them; the
# bundle still holds their text, which the tests read.
find_package(Qt5QuickCompiler REQUIRED)

# tollibar_compile_documents(<qrc>...)
# Names bundles whose documents are compiled when they are built; call it
# before the first program that links them. A compiled document serves its
# path whatever other bundle of the program holds that path too, so a stub
# document of a test stands in only where the real bundle is not linked.
function(tollibar_compile_documents)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY TOLLIBAR_COMPILED_BUNDLES "${path}")
  endforeach()
endfunction()

# The sources of one compiled bundle: its resources, a compiled unit for
# each document and the loader that hands the units to the engine. Qt's
# function writes into the current binary folder and names every bundle's
# loader alike, and names the units by their path from the current source
# folder: here each bundle gets a folder of its own and its units are named
# from the bundle's folder.
function(tollibar_compiled_bundle_sources var path id)
  get_filename_component(CMAKE_CURRENT_SOURCE_DIR "${path}" DIRECTORY)
  set(CMAKE_CURRENT_BINARY_DIR "${CMAKE_BINARY_DIR}/documents/${id}")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  qtquick_compiler_add_resources(sources "${path}")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# The object library of one bundle, made on first use.
function(tollibar_bundle_library target path id)
  get_property(compiled GLOBAL PROPERTY TOLLIBAR_COMPILED_BUNDLES)
  if(path IN_LIST compiled)
    tollibar_compiled_bundle_sources(sources "${path}" "${id}")
    add_library(${target} OBJECT ${sources})
    # A compiled unit is a plain array: compiled in batches, the bundle
    # takes a few compiler runs instead of one for each document.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 50)
    target_link_libraries(${target} PRIVATE Qt5::Core Qt5::Qml)
  else()
    add_library(${target} OBJECT "${path}")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC ON)
    target_link_libraries(${target} PRIVATE Qt5::Core)
  endif()
endfunction()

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
        tollibar_bundle_library(${target} "${path}" "${id}")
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
