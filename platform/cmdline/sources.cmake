# The command line, read with Qt's parser (Qt Core only).
target_sources(vandrel_platform PRIVATE
    cmdline/command_line.cpp)
