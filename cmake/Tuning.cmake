# Runs the tuning compiler over params/tuning. Defines the target pq_tuning, which leaves tuning/images.h and
# tuning/images.cpp in PQ_GENERATED_DIR.
set(PQ_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

if(CMAKE_CROSSCOMPILING)
    # The compiler runs during the build, so no setting for the target may reach it, even from the environment.
    find_program(PQ_BUILD_MACHINE_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED
                 DOC "The C++ compiler for programs that run during the build")
    set(tuning_compiler ${PROJECT_BINARY_DIR}/build_machine/tuning_compiler)
    include(ExternalProject)
    ExternalProject_Add(build_machine_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
        BINARY_DIR ${PROJECT_BINARY_DIR}/build_machine
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${PQ_BUILD_MACHINE_CXX}
                   -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
                   -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${tuning_compiler}
        INSTALL_COMMAND "")
else()
    set(tuning_compiler tuning_compiler)
endif()

# Depending on the list as well as on the files makes the compiler run when a file is renamed or removed.
file(GLOB_RECURSE tuning_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/params/tuning/*.tune)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tuning_files.txt CONTENT "${tuning_files}")

add_custom_command(
    OUTPUT ${PQ_GENERATED_DIR}/tuning/images.cpp
    BYPRODUCTS ${PQ_GENERATED_DIR}/tuning/images.h
    COMMAND ${tuning_compiler} ${PROJECT_SOURCE_DIR}/params/tuning ${PQ_GENERATED_DIR}/tuning
    DEPENDS ${tuning_compiler} ${tuning_files} ${PROJECT_BINARY_DIR}/tuning_files.txt
    COMMENT "Compiling the tuning files"
    VERBATIM)
add_custom_target(pq_tuning DEPENDS ${PQ_GENERATED_DIR}/tuning/images.cpp)
if(CMAKE_CROSSCOMPILING)
    add_dependencies(pq_tuning build_machine_tools)
endif()
