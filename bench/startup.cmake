add_executable(bench_bare_window bench_bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE sx_app)

add_executable(bench_startup bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core benchmark::benchmark)
add_dependencies(bench_startup SONDRU TERRAVIO bench_bare_window project_template)
