// The tuning compiler as the build runs it: reads every tuning file below one directory, writes two files into another.
#include "tools/compiler.h"
#include "tools/emit.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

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

/// A file's new text, written beside it under a temporary name until commit() puts it in the file's place. The
/// temporary is removed unless it is committed.
class Draft {
public:
    /// Checks every write and the close, since a full disk may show only at the close.
    Draft(fs::path path, const std::string& text) : path_(std::move(path)), temporary_(path_.string() + ".new")
    {
        std::FILE* const file = std::fopen(temporary_.c_str(), "wb");
        if (file == nullptr)
            abandon(errno);
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        const int write_error = errno;
        if (std::fclose(file) != 0 || !written)
            abandon(written ? errno : write_error);
    }

    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    ~Draft()
    {
        if (!committed_) {
            std::error_code ignored;
            fs::remove(temporary_, ignored);
        }
    }

    const fs::path& path() const { return path_; }

    void commit()
    {
        std::error_code error;
        fs::rename(temporary_, path_, error);
        if (error)
            fail(path_, "cannot be replaced: " + error.message());
        committed_ = true;
    }

private:
    /// For a fault while writing, when no destructor will run.
    [[noreturn]] void abandon(int error) const
    {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        fail(path_, std::string("cannot be written: ") + std::strerror(error));
    }

    fs::path path_;
    fs::path temporary_;
    bool committed_ = false;
};

/// Puts both drafts in place, or neither: a new header beside an old source, or the reverse, would not build, and
/// would not say why. Two renames cannot be one step, so the old header is first moved aside (a rename, which needs no
/// room on the disk) and moved back if the source cannot take its place; it is removed only once both are in place.
/// The source goes last because the build judges the pair by its time: should the compiler die between the renames,
/// the source is still older than the tuning files, and the next build runs the compiler again before it compiles
/// anything against the new header.
void commit_both(std::optional<Draft>& header, Draft& source)
{
    if (!header) {
        source.commit();
        return;
    }
    const fs::path kept = header->path().string() + ".old";
    std::error_code error;
    const bool had_header = fs::exists(header->path());
    if (had_header) {
        fs::rename(header->path(), kept, error);
        if (error)
            fail(header->path(), "cannot be replaced: " + error.message());
    }
    try {
        header->commit();
        source.commit();
    } catch (...) {
        if (had_header)
            fs::rename(kept, header->path(), error);
        else
            fs::remove(header->path(), error);
        throw;
    }
    fs::remove(kept, error);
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
        std::optional<Draft> new_header;
        if (!fs::exists(header) || read_file(header) != declarations)
            new_header.emplace(header, declarations);
        Draft new_source(output / "images.cpp", pq::tools::emit_definitions(tuning));
        commit_both(new_header, new_source);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
