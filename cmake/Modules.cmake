# Adds every .cpp below `folder` to a target, but for those in a folder called Main.
#
# The files of one folder are compiled together, a few at a time, which saves parsing the engine's headers for each
# small class. The batches name their files relative to the include path, so that ccache serves any checkout.
function(add_folder_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main/")
    if(NOT THROWBLADE_BATCHES)
        list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    set(files_per_batch 14)
    set(batches)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH directory)
        string(MAKE_C_IDENTIFIER ${directory} group)
        list(LENGTH seen_${group} count)
        list(APPEND seen_${group} ${source})
        math(EXPR number "${count} / ${files_per_batch}")
        list(APPEND batches ${group}_${number})
        string(APPEND text_${group}_${number} "#include \"${source}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/batches/${batch}.cpp CONTENT "${text_${batch}}")
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/batches/${batch}.cpp)
    endforeach()
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# A library made of src/<name>, which may use the modules that follow.
function(add_module name)
    add_library(${name} STATIC)
    add_folder_sources(${name} src/${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
