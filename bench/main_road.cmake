add_executable(bench_main_road ${CMAKE_CURRENT_LIST_DIR}/bench_main_road.cpp ${CMAKE_CURRENT_LIST_DIR}/LongRecord.cpp)
target_link_libraries(bench_main_road PRIVATE sx_shell sx_test_stored_record sx_bench_support)
