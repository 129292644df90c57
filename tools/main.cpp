// The tuning compiler as the build runs it: reads every tuning file below one directory, writes two files into another.
#include "tools/compiler.h"
#include "tools/emit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

/// A fault of a file as a whole: "path: what is wrong".
[[noreturn]] void fail(const fs::path& path, const std::string& what)
{
    throw std::runtime_error(path.string() + ": " + what);
}

std::string read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail(path, "cannot be read");
    try {
        return {std::istreambuf_iterator<char>(file), {}};
    } catch (const std::ios_base::failure& failure) {
        fail(path, "cannot be read: " + failure.code().message());
    }
}

/// Writes through a temporary file, so that `path` is never seen half-written.
void write_file(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

pq::tools::Sources read_sources(const fs::path& root)
{
    pq::tools::Sources sources{(root / "").string(), {}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() != pq::tools::tuning_extension)
            continue;
        if (!entry.is_regular_file())
            fail(path, std::string(entry.is_directory() ? "is a directory" : "is not a file") +
                           R"(, but only a tuning file may end in ".tune")");
        sources.texts[path.lexically_relative(root).replace_extension().generic_string()] = read_file(path);
    }
    return sources;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tuning_compiler TUNING_DIRECTORY OUTPUT_DIRECTORY\n";
        return EXIT_FAILURE;
    }
    try {
        const pq::tools::Tuning tuning = pq::tools::compile(read_sources(argv[1]));
        const fs::path output = argv[2];
        fs::create_directories(output);

        // Every node unit includes the header: touching it needlessly would recompile them all.
        const fs::path header = output / "images.h";
        const std::string declarations = pq::tools::emit_declarations(tuning);
        if (!fs::exists(header) || read_file(header) != declarations)
            write_file(header, declarations);
        write_file(output / "images.cpp", pq::tools::emit_definitions(tuning));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
