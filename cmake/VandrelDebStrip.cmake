# Run by cpack on the staged files, before it builds the Debian package:
# removes the compiler's identification (.comment) and the unnamed .note
# section from the binaries, which CPack's plain strip leaves in and nothing
# at run time reads, as Debian's own packaging tools do.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(objcopy objcopy REQUIRED)

file(GLOB_RECURSE candidates LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*
     ${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*)
foreach(file IN LISTS candidates)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${objcopy} --remove-section=.comment --remove-section=.note
                                ${file}
                        RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "objcopy failed on ${file}: ${errors}")
        endif()
    endif()
endforeach()
