# quillomark_add_resources(target script.rc): compiles the resource script with quillomark-rc at
# build time and adds the generated tables to target. The compiler writes a depfile naming every
# header and picture it read, so editing any of them rebuilds the tables.
set(QUILLOMARK_RESOURCE_HEADERS
    platform/res/WindowStyles.h
    platform/res/VirtualKeys.h
    platform/res/MenuFlags.h
    platform/res/DialogIds.h
    platform/res/FrameworkIds.h)

function(quillomark_add_resources target script)
  get_filename_component(script_path "${script}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(script_name "${script}" NAME_WE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_resources.cpp")
  set(header_args)
  set(header_files)
  foreach(header ${QUILLOMARK_RESOURCE_HEADERS})
    list(APPEND header_args --include ${header})
    list(APPEND header_files "${CMAKE_SOURCE_DIR}/${header}")
  endforeach()
  add_custom_command(
      OUTPUT "${output}"
      COMMAND quillomark-rc -I "${CMAKE_SOURCE_DIR}" ${header_args}
              --depfile "${output}.d" -o "${output}" "${script_path}"
      DEPENDS quillomark-rc "${script_path}" ${header_files}
      DEPFILE "${output}.d"
      COMMENT "Compiling resource script ${script}"
      VERBATIM)
  # Each script's tables are file-local under the same names, so they compile on their own.
  set_source_files_properties("${output}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE "${output}")
  target_link_libraries(${target} PRIVATE platform_res)
endfunction()
