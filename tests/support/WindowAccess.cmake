# The Qt widgets and pixels behind the framework's windows (QtWindowAccess), for the tests and
# the benchmarks: made by whichever of the two is built first.
include_guard(GLOBAL)
morlisk_library(window_access ${CMAKE_CURRENT_LIST_DIR}/QtWindowAccess.cpp)
target_link_libraries(window_access PUBLIC framework)
