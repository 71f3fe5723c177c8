# Each program carries Debian's hardening as lintian reads it from the ELF file: a
# position-independent executable, relocations made read-only and bound at start-up, the stack
# protector, and fortified calls wherever it calls a C function that glibc can check (lintian's
# rule: a program with none of them shows nothing either way).
#   cmake -DREADELF=<readelf> -DPROGRAMS=<file;file> -P check_hardening.cmake
set(fortifiable asprintf dprintf fgets fprintf fread getcwd gets mbstowcs poll ppoll pread
    printf read readlink realpath recv recvfrom snprintf sprintf stpcpy stpncpy strcat strcpy
    strncat strncpy swprintf vasprintf vdprintf vfprintf vprintf vsnprintf vsprintf wcscat
    wcscpy wcsncpy wcstombs wctomb)
list(JOIN fortifiable "|" fortifiable)
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${READELF} --wide --file-header --program-headers --dynamic
                            --dyn-syms ${program}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE elf ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "readelf ${program}: ${error}")
    endif()
    set(missing)
    if(NOT elf MATCHES "Type: +DYN" OR NOT elf MATCHES "\\(FLAGS_1\\)[^\n]*PIE")
        list(APPEND missing "position-independent executable")
    endif()
    if(NOT elf MATCHES "GNU_RELRO")
        list(APPEND missing "read-only relocations")
    endif()
    if(NOT elf MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\)[^\n]*NOW")
        list(APPEND missing "binding at start-up")
    endif()
    if(NOT elf MATCHES " __stack_chk_fail@")
        list(APPEND missing "stack protector")
    endif()
    if(elf MATCHES " (${fortifiable})@" AND NOT elf MATCHES " __[a-z]+_chk@")
        list(APPEND missing "fortified calls")
    endif()
    if(missing)
        message(FATAL_ERROR "${program} lacks: ${missing}")
    endif()
endforeach()
