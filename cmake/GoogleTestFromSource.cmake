# Builds GoogleTest with the preset's own compiler, standard library and sanitizers, which a packaged binary would not
# match. Defines the target gtest_main.
find_path(PQ_GOOGLETEST_DIR src/gtest-all.cc PATHS /usr/src/googletest/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED
          DOC "GoogleTest's sources (Debian's package googletest)")
find_package(Threads REQUIRED)

add_library(gtest_main STATIC ${PQ_GOOGLETEST_DIR}/src/gtest-all.cc ${PQ_GOOGLETEST_DIR}/src/gtest_main.cc)
target_include_directories(gtest_main SYSTEM PUBLIC ${PQ_GOOGLETEST_DIR}/include PRIVATE ${PQ_GOOGLETEST_DIR})
target_compile_options(gtest_main PRIVATE -w)
target_link_libraries(gtest_main PUBLIC Threads::Threads)
