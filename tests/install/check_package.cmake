# Makes the Debian package from the build and checks it as Debian would: lintian reports no
# error, no warning and no missing hardening, and the control fields name what the programs
# load at run time.
#   cmake -DCPACK=<cpack> -DBINARY=<build folder> -DDEST=<folder to use>
#         -DDEPENDS=<package;...> -DRECOMMENDS=<package;...> -P check_package.cmake
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CPACK} -G DEB -B ${DEST} --config ${BINARY}/CPackConfig.cmake
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs ${DEST}/*.deb)
list(LENGTH debs count)
if(failed OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()

foreach(field Depends Recommends)
    execute_process(COMMAND dpkg-deb --field ${debs} ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(TOUPPER ${field} wanted)
    foreach(package IN LISTS ${wanted})
        if(NOT ", ${value}," MATCHES ", ${package}( \\([^)]*\\))?,")
            message(FATAL_ERROR "${field} lacks ${package}: ${value}")
        endif()
    endforeach()
endforeach()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is needed (./build.sh test installs it)")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${debs}
                RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(failed OR report MATCHES "hardening-")
    message(FATAL_ERROR "lintian:\n${report}")
endif()
message(STATUS "lintian:\n${report}")
