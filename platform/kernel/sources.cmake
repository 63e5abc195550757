target_sources(vandrel_platform PRIVATE
    kernel/ini_document.cpp
    kernel/library.cpp
    kernel/process.cpp
    kernel/profile.cpp
    kernel/profile_file.cpp
    kernel/profile_folder.cpp
    kernel/profile_temporary.cpp
    kernel/resources.cpp
    kernel/shared_object_check.cpp)
