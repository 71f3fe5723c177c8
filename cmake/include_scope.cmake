# Include scopes: sources include headers by their folder ("engine/script.h", "app/..."), so
# the source tree itself is never an include root. Instead each target gets a root of its own
# that holds links to its own headers only; the roots of the libraries it links come with
# them. A header of a library that is not linked is then not found: the engine cannot include
# "app/main_window.h", and the compiler says so.
#
# Headers count as a target's own when they are among its sources (target_sources), so a
# header must be listed in its folder's CMakeLists.txt to be included at all.

set(CRAYONIX_SCOPES_DIR ${CMAKE_BINARY_DIR}/include_scopes)

function(crayonix_include_scope target)
    set(root ${CRAYONIX_SCOPES_DIR}/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        # Generated headers have their own root; the build folder may lie inside the tree.
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE generated)
        if(generated)
            continue()
        endif()
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR}
                   OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${path} ${root}/${relative} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
