# add_layer(NAME FOLDERS ... [USES layers...] [LIBRARIES ...])
#
# Makes a target of the given folders of src/. The build fails when one of its files includes a header
# of a layer that it doesn't use. Layers are object libraries, so the linker keeps the components that
# only content refers to.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})

    set(files)
    foreach(folder ${LAYER_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    if(NOT files)
        add_library(${name} INTERFACE)
        return()
    endif()

    set(allowed ${LAYER_FOLDERS})
    foreach(used ${LAYER_USES})
        list(APPEND allowed ${${used}_FOLDERS})
    endforeach()
    set(${name}_FOLDERS ${LAYER_FOLDERS} PARENT_SCOPE)

    set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.includes)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes "${LAYER_FOLDERS}" "${allowed}"
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/scripts/check-includes
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} OBJECT ${files} ${stamp})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_LIBRARIES})
endfunction()
