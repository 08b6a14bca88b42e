# What makes a build from nothing short enough for CI and a relink after one edit short enough
# for a developer: unity batches, debug info that the linker need not copy, and a fast linker.

# Unity builds: the sources of each library and executable compile in batches, so the platform,
# standard library and GoogleTest headers are parsed once a batch instead of once a file. Names
# local to a source file must therefore be unique within its folder.
option(QUILLOMARK_UNITY "Compile the sources of each target in unity batches" ON)
set(QUILLOMARK_UNITY_BATCH_SIZE 16 CACHE STRING "How many sources one unity batch compiles together")
set(CMAKE_UNITY_BUILD ${QUILLOMARK_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QUILLOMARK_UNITY_BATCH_SIZE})
# GCC warns of a class whose base or member lies in an anonymous namespace when the class is not
# defined in the main file, which in a unity batch is every test fixture's test.
if(QUILLOMARK_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Debug info: "full" keeps -g but leaves it in .dwo files beside the objects, which the linker
# does not copy; "lines" (-g1) gives backtraces with lines only, for CI; "none" drops it.
set(QUILLOMARK_DEBUG_INFO "full" CACHE STRING "Debug info of the build: full, lines or none")
set_property(CACHE QUILLOMARK_DEBUG_INFO PROPERTY STRINGS full lines none)
if(QUILLOMARK_DEBUG_INFO STREQUAL "full")
  add_compile_options(-gsplit-dwarf)
elseif(QUILLOMARK_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(QUILLOMARK_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
else()
  message(FATAL_ERROR "QUILLOMARK_DEBUG_INFO is full, lines or none, not \"${QUILLOMARK_DEBUG_INFO}\"")
endif()

# The linker: the fastest one installed unless one is named; the default one when none answers.
set(QUILLOMARK_LINKER "auto" CACHE STRING "Linker: auto (the fastest installed), mold, lld, gold or default")
set_property(CACHE QUILLOMARK_LINKER PROPERTY STRINGS auto mold lld gold default)
include(CheckLinkerFlag)
function(quillomark_choose_linker)
  if(QUILLOMARK_LINKER STREQUAL "auto")
    set(candidates mold lld gold)
  elseif(QUILLOMARK_LINKER STREQUAL "default")
    set(candidates)
  else()
    set(candidates ${QUILLOMARK_LINKER})
  endif()
  foreach(linker ${candidates})
    check_linker_flag(CXX "-fuse-ld=${linker}" QUILLOMARK_HAS_LINKER_${linker})
    if(QUILLOMARK_HAS_LINKER_${linker})
      add_link_options("-fuse-ld=${linker}")
      message(STATUS "Linking with ${linker}")
      return()
    endif()
  endforeach()
  if(NOT QUILLOMARK_LINKER MATCHES "^(auto|default)$")
    message(FATAL_ERROR "The linker ${QUILLOMARK_LINKER} does not work here")
  endif()
endfunction()
quillomark_choose_linker()
