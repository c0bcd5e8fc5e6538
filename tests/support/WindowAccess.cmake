# The Qt widgets and pixels behind the framework's windows (QtWindowAccess), for the tests and
# the benchmarks: made by whichever of the two is built first.
include_guard(GLOBAL)
add_library(window_access STATIC ${CMAKE_CURRENT_LIST_DIR}/QtWindowAccess.cpp)
morlisk_export_headers(window_access PUBLIC tests/support FILES QtWindowAccess.h)
target_link_libraries(window_access PUBLIC framework_qt)
