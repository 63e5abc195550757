# The protections Debian builds its own programs with: checked string and
# memory calls, stack canaries, and relocations made read-only before the
# program runs. Checked calls need an optimising build; the sanitizer and
# fuzzing builds watch the same calls in their own way.
if(NOT VANDREL_SANITIZE AND NOT VANDREL_FUZZ)
    add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
