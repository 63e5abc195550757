target_sources(vandrel_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/present_bench.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/screen_density_bench.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/shared_image_bench.cpp)
target_link_libraries(vandrel_bench PRIVATE wing32 vandrel_row_kernels vandrel_platform)
