# Run by cpack on the staged files, before it builds the Debian package: asks
# dpkg-shlibdeps for the package's dependencies, read off its binaries.
#
# CPack can do this itself (CPACK_DEBIAN_PACKAGE_SHLIBDEPS), but then it also
# adds maintainer scripts that run ldconfig whenever a shared object sits in a
# folder below /usr/lib, and our private library folder, /usr/lib/vandrel, is
# one: the dynamic linker never searches it, so ldconfig has nothing to do
# there, and Debian asks packages not to call it (a trigger does it for the
# folders that matter). CPack has no switch for that, so the dependencies are
# found here instead, the same way, and CPack's own step stays off.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(staged ${CPACK_TEMPORARY_DIRECTORY})

file(GLOB_RECURSE candidates LIST_DIRECTORIES false ${staged}/usr/bin/* ${staged}/usr/lib/*)
set(binaries)
foreach(file IN LISTS candidates)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        list(APPEND binaries ${file})
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "The package holds no binary to read dependencies from")
endif()

# dpkg-shlibdeps wants a (blank) source control file in its working folder,
# and a DEBIAN folder at the package's root to resolve $ORIGIN run paths to
# the package's own libraries.
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(MAKE_DIRECTORY ${scratch}/debian ${staged}/DEBIAN)
file(WRITE ${scratch}/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
                WORKING_DIRECTORY ${scratch}
                OUTPUT_VARIABLE depends
                ERROR_VARIABLE errors
                RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${scratch} ${staged}/DEBIAN)
if(NOT status EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps failed (${status}): ${errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
