# Installs the build into a temporary DESTDIR with the prefix /usr and checks the tree.
#   cmake -DBINARY=<build folder> -DDEST=<empty folder to use> -DYEAR=<copyright year>
#         -DMAKER=<copyright holder> -DDEB_VERSION=<package version> -P check_install.cmake
cmake_policy(SET CMP0057 NEW) # if(IN_LIST)
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST}
                        ${CMAKE_COMMAND} --install ${BINARY} --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(id example.velmora.Crayonix)
set(expected
    usr/bin/crayonix
    usr/bin/crayonix-render
    usr/share/applications/${id}.desktop
    usr/share/metainfo/${id}.metainfo.xml
    usr/share/man/man1/crayonix.1.gz
    usr/share/man/man1/crayonix-render.1.gz
    usr/share/doc/crayonix/copyright
    usr/share/doc/crayonix/changelog.Debian.gz
    usr/share/lintian/overrides/crayonix)
set(sizes 16 24 32 48 64 128 256 512)
foreach(size IN LISTS sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
# The colouring pages and the sounds: all the build wrote into its pages/ and sounds/.
foreach(folder pages sounds)
    file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE ${BINARY}/${folder}
         ${BINARY}/${folder}/*)
    if(NOT built)
        message(FATAL_ERROR "the build wrote no ${folder}")
    endif()
    foreach(file IN LISTS built)
        list(APPEND expected usr/share/crayonix/${folder}/${file})
    endforeach()
endforeach()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${DEST} ${DEST}/*)
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed tree differs\n  missing: ${missing}\n  unexpected: ${extra}")
endif()

# Every icon is as large as the folder it lies in says (PNG: width and height at byte 16).
foreach(size IN LISTS sizes)
    file(READ ${DEST}/usr/share/icons/hicolor/${size}x${size}/apps/${id}.png header
         OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 2 -1 hex)
    string(LENGTH "${hex}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT header STREQUAL "${zeros}${hex}${zeros}${hex}")
        message(FATAL_ERROR "the ${size}x${size} icon is not ${size} by ${size} pixels: ${header}")
    endif()
endforeach()

# The PNG header's width and height (at byte 16), as "<width>x<height>".
function(png_size file out)
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 w)
    string(SUBSTRING "${header}" 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

# Every page of the index is there in each size, as large as its folder says, and there are
# enough of them to choose from.
set(pages ${DEST}/usr/share/crayonix/pages)
file(STRINGS ${pages}/index.txt index)
list(LENGTH index count)
if(count LESS 24)
    message(FATAL_ERROR "only ${count} colouring pages")
endif()
file(GLOB page_sizes LIST_DIRECTORIES true RELATIVE ${pages} ${pages}/*)
list(FILTER page_sizes INCLUDE REGEX "^[0-9]+x[0-9]+$")
list(LENGTH page_sizes size_count)
if(size_count LESS 2)
    message(FATAL_ERROR "the pages come in ${size_count} sizes")
endif()
foreach(line IN LISTS index)
    string(REGEX REPLACE "\t.*" "" page "${line}")
    foreach(page_size IN LISTS page_sizes)
        png_size(${pages}/${page_size}/${page}.png found_size)
        if(NOT found_size STREQUAL page_size)
            message(FATAL_ERROR "${page_size}/${page}.png is ${found_size}")
        endif()
    endforeach()
endforeach()

# Every sound of the index is a WAV file.
set(sounds ${DEST}/usr/share/crayonix/sounds)
file(STRINGS ${sounds}/index.txt index)
if(NOT index)
    message(FATAL_ERROR "no sounds")
endif()
foreach(sound IN LISTS index)
    file(READ ${sounds}/${sound} riff LIMIT 12 HEX)
    if(NOT riff MATCHES "^52494646........57415645$") # RIFF, a size, WAVE
        message(FATAL_ERROR "${sound} is not a WAV file")
    endif()
endforeach()

# Both programs are executable, and the renderer runs from the installed place.
foreach(program crayonix crayonix-render)
    execute_process(COMMAND test -x ${DEST}/usr/bin/${program} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${program} is not executable")
    endif()
endforeach()
execute_process(COMMAND ${DEST}/usr/bin/crayonix-render --help
                RESULT_VARIABLE failed OUTPUT_VARIABLE help ERROR_VARIABLE help)
if(failed OR NOT help MATCHES "crayonix-render")
    message(FATAL_ERROR "the installed crayonix-render --help failed: ${help}")
endif()

# The manual pages unpack and name their programs.
foreach(program crayonix crayonix-render)
    string(TOUPPER ${program} title)
    execute_process(COMMAND gzip -dc ${DEST}/usr/share/man/man1/${program}.1.gz
                    RESULT_VARIABLE failed OUTPUT_VARIABLE page)
    if(failed OR NOT page MATCHES "\\.TH ${title} 1 ")
        message(FATAL_ERROR "the manual page of ${program} does not unpack")
    endif()
endforeach()

# The copyright file is machine-readable, names the holder and year, and points to the common
# licenses instead of holding the GPL's text.
file(READ ${DEST}/usr/share/doc/crayonix/copyright copyright)
foreach(line
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
        "Copyright: ${YEAR} ${MAKER}" "License: GPL-3+"
        " version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")
    string(FIND "${copyright}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the copyright file lacks \"${line}\"")
    endif()
endforeach()
if(copyright MATCHES "TERMS AND CONDITIONS")
    message(FATAL_ERROR "the copyright file holds the license's text")
endif()

# The changelog's entry is the package's version.
execute_process(COMMAND gzip -dc ${DEST}/usr/share/doc/crayonix/changelog.Debian.gz
                RESULT_VARIABLE failed OUTPUT_VARIABLE changelog)
if(failed OR NOT changelog MATCHES "^crayonix \\(${DEB_VERSION}\\) ")
    message(FATAL_ERROR "the changelog is not of ${DEB_VERSION}: ${changelog}")
endif()

# The desktop entry starts the installed program with one file and offers it for the
# pictures the program opens.
file(READ ${DEST}/usr/share/applications/${id}.desktop entry)
foreach(line "Exec=crayonix %f" "Icon=${id}"
        "MimeType=image/png;image/jpeg;image/bmp;image/gif;")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
    endif()
endforeach()
# One main category, so that no menu lists the program twice.
set(main_categories AudioVideo Audio Video Development Education Game Graphics Network Office
    Science Settings System Utility)
if(NOT entry MATCHES "\nCategories=([^\n]*)\n")
    message(FATAL_ERROR "the desktop entry has no categories")
endif()
set(categories "${CMAKE_MATCH_1}") # a CMake list as it stands
set(found_main)
foreach(category IN LISTS categories)
    if(category IN_LIST main_categories)
        list(APPEND found_main ${category})
    endif()
endforeach()
list(LENGTH found_main main_count)
if(NOT main_count EQUAL 1)
    message(FATAL_ERROR "the desktop entry has ${main_count} main categories: ${found_main}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed "
                        "(Debian: desktop-file-utils, appstream)")
endif()
# desktop-file-validate reports hints too; only errors and warnings fail.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DEST}/usr/share/applications/${id}.desktop
                RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(failed OR report MATCHES "error:|warning:")
    message(FATAL_ERROR "desktop-file-validate:\n${report}")
endif()
# The metainfo file alone, then with the desktop entry and icons of the tree around it.
foreach(check "validate;${DEST}/usr/share/metainfo/${id}.metainfo.xml"
        "validate-tree;${DEST}")
    execute_process(COMMAND ${APPSTREAMCLI} ${check} --no-net --pedantic
                    RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(failed)
        message(FATAL_ERROR "appstreamcli ${check}:\n${report}")
    endif()
endforeach()
