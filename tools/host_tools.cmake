# In a cross build: the generators built for the build machine by its own
# compiler, in tools/host/ of the build folder, and known to the rest of the
# build under their usual names, so that res/ runs them and the tests check
# them as in any other build.
include(ExternalProject)

set(host_tools make_ui_art make_pictures make_tunes)
set(host_dir ${CMAKE_CURRENT_BINARY_DIR}/host)
set(host_programs)
foreach(tool IN LISTS host_tools)
    list(APPEND host_programs ${host_dir}/${tool}/${tool})
endforeach()

ExternalProject_Add(vandrel_host_tools
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/host
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DVANDREL_WERROR=${VANDREL_WERROR}
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    # Their own build finds out whether an edited source needs them built
    # again; what they wrote is written again only when they changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_programs}
    INSTALL_COMMAND "")

foreach(tool IN LISTS host_tools)
    add_executable(${tool} IMPORTED GLOBAL)
    # They run here as they are, not through the target's emulator.
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_dir}/${tool}/${tool}
                                             CROSSCOMPILING_EMULATOR "")
    add_dependencies(${tool} vandrel_host_tools)
endforeach()
