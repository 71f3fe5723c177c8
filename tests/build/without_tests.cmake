# Configures and builds the two programs with CRAYONIX_BUILD_TESTS=OFF while GoogleTest,
# Google Benchmark and Qt Test are hidden: a REQUIRED search for any of them fails the
# configure. The build folder is kept, so later runs only rebuild what changed.
#   cmake -DSOURCE=<tree> -DBINARY=<folder> -DGENERATOR=<generator> -DCOMPILER=<c++>
#         [-DLAUNCHER=<ccache>] -P without_tests.cmake
set(configure
    ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${COMPILER}
    # No optimisation and no debug information: the quickest compile.
    -DCMAKE_BUILD_TYPE=
    -DCRAYONIX_BUILD_TESTS=OFF
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON)
if(LAUNCHER)
    list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${configure} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "configuring without tests failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target crayonix crayonix-render
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "building without tests failed")
endif()
foreach(folder tests bench)
    if(EXISTS ${BINARY}/${folder})
        message(FATAL_ERROR "${folder}/ was configured although the tests are off")
    endif()
endforeach()
