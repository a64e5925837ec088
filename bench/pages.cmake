add_executable(bench_pages ${CMAKE_CURRENT_LIST_DIR}/bench_pages.cpp ${PROJECT_SOURCE_DIR}/tests/pages/EvaluatedRecords.cpp)
target_include_directories(bench_pages PRIVATE ${PROJECT_SOURCE_DIR}/tests/pages)
target_link_libraries(bench_pages PRIVATE sx_pages sx_test_support sx_bench_support)
