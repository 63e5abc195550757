# Run by cpack on the staged files, before it builds the Debian package:
# removes the compiler's identification (.comment) and the unnamed .note
# section from the binaries, which CPack's plain strip leaves in and nothing
# at run time reads, as Debian's own packaging tools do. The objcopy is the
# build's own (CMAKE_OBJCOPY, which CPack passes on), the target's in a cross
# build: the build machine's cannot read another processor's binaries.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(objcopy ${CPACK_OBJCOPY_EXECUTABLE})
if(NOT objcopy)
    message(FATAL_ERROR "The build found no objcopy (CMAKE_OBJCOPY) to strip the binaries with")
endif()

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
