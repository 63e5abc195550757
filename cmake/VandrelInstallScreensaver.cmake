# The program as a hack of xscreensaver, where Debian's xscreensaver packages
# put theirs: the hack in xscreensaver's folder of hacks, a link to the
# program (which finds its libraries from where it really is), and the
# description of its settings that xscreensaver's settings dialog reads.
set(VANDREL_HACK_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
file(RELATIVE_PATH hack_to_program /${VANDREL_HACK_DIR} /${CMAKE_INSTALL_BINDIR}/vandrel)
set(hack_link ${PROJECT_BINARY_DIR}/xscreensaver/vandrel)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/xscreensaver)
file(CREATE_LINK ${hack_to_program} ${hack_link} SYMBOLIC)
install(FILES ${hack_link} DESTINATION ${VANDREL_HACK_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/res/xscreensaver/vandrel.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
