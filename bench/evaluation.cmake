add_executable(bench_evaluation ${CMAKE_CURRENT_LIST_DIR}/bench_evaluation.cpp ${PROJECT_SOURCE_DIR}/tests/loadtest/StoredRecord.cpp)
target_include_directories(bench_evaluation PRIVATE ${PROJECT_SOURCE_DIR}/tests/loadtest)
target_link_libraries(bench_evaluation PRIVATE sx_loadtest sx_test_support sx_bench_support)
