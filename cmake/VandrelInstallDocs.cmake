# What goes with the program for the people who install it: the manual page,
# the software centres' metadata, and the copyright and change log that a
# Debian package must carry. The metadata and the change log name each
# release by hand, with its date; the package check holds them to the
# project's version.
find_program(VANDREL_GZIP gzip REQUIRED)

set(docs_dir ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/res/man/vandrel.6.in ${docs_dir}/vandrel.6 @ONLY)

# Manual pages and change logs are installed compressed at the highest level,
# as Debian wants; -n leaves out the name and time, so that two builds of the
# same sources give the same bytes.
set(compressed_docs)
foreach(source IN ITEMS ${docs_dir}/vandrel.6 ${PROJECT_SOURCE_DIR}/res/debian/changelog)
    get_filename_component(name ${source} NAME)
    set(compressed ${docs_dir}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${VANDREL_GZIP} -9nc ${source} > ${compressed}
                       DEPENDS ${source}
                       COMMENT "Compressing ${name}"
                       VERBATIM)
    list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(vandrel_docs ALL DEPENDS ${compressed_docs})

install(FILES ${docs_dir}/vandrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/${VANDREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${docs_dir}/changelog.gz ${PROJECT_SOURCE_DIR}/res/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vandrel)
