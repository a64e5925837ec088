add_executable(bench_multiple_page ${CMAKE_CURRENT_LIST_DIR}/bench_multiple_page.cpp
  ${PROJECT_SOURCE_DIR}/tests/pages/EvaluatedRecords.cpp ${PROJECT_SOURCE_DIR}/tests/pages/MultipleRecords.cpp)
target_include_directories(bench_multiple_page PRIVATE ${PROJECT_SOURCE_DIR}/tests/pages)
target_link_libraries(bench_multiple_page PRIVATE sx_pages sx_test_support sx_bench_support)
