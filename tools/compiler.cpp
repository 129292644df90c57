// Files refer to one another, so each is read when it is first asked for, and then kept.
#include "tools/compiler.h"

#include "tools/image_name.h"

#include <optional>
#include <tuple>

namespace pq::tools {
namespace {

/// The one directory that is no section: base content that belongs to none of them.
constexpr std::string_view unwritten_directory = "unwritten";

std::string directory_of(const std::string& file)
{
    return file.substr(0, file.find('/'));
}

std::optional<WrittenSection> section_of(const std::string& directory)
{
    for (const WrittenSection& section : written_sections) {
        if (directory == "section" + std::to_string(section.number))
            return section;
    }
    return std::nullopt;
}

class Compiler {
public:
    explicit Compiler(const Sources& sources) : sources_(sources) {}

    Tuning run()
    {
        Tuning tuning;
        std::vector<std::string> base_files;
        // The pool stores what an image changes in the base image, so it takes the images in once that is whole.
        std::vector<std::tuple<Section, std::string, const Sheet*>> images;
        for (const auto& [file, text] : sources_.texts) {
            const Line top = top_of(file);
            const std::string directory = directory_of(file);
            const std::string name = file.substr(std::min(directory.size() + 1, file.size()));
            const std::optional<WrittenSection> section = section_of(directory);

            // A fault of the file's name, which no line of it can mend, is reported without a line.
            if (!section && directory != unwritten_directory)
                throw TuningError(path_of(file), quote(directory) + " is not a written section");
            if (name == "layout") {
                layout(directory, top);
            } else if (name == "base") {
                base_files.push_back(file);
            } else if (!section) {
                throw TuningError(path_of(file), "only a section can have images");
            } else if (const std::optional<std::string> fault = image_name_fault(name)) {
                throw TuningError(path_of(file), *fault);
            } else {
                images.emplace_back(section->number, name, &sheet(file, top));
            }
        }
        tuning.base_image = assemble(base_files);
        for (const auto& [section, name, image] : images)
            tuning.images[section][name] = tuning.pool.add(section, *image, tuning.base_image);
        return tuning;
    }

private:
    std::string path_of(const std::string& file) const { return sources_.root + file + std::string(tuning_extension); }

    /// Where a fault of a file as a whole is reported.
    Line top_of(const std::string& file) const { return {path_of(file), 1, ""}; }

    /// Has `read` make something of the lines of `file`, only once. An empty entry is a file that is being read.
    template <typename T, typename Reader>
    const T& once(std::map<std::string, std::optional<T>>& known, const std::string& file, const Line& asker,
                  Reader read)
    {
        const auto source = sources_.texts.find(file);
        if (source == sources_.texts.end())
            asker.fail("unknown file " + quote(file));
        const auto [entry, is_new] = known.try_emplace(file);
        if (is_new)
            entry->second = read(lines_of(path_of(file), source->second));
        else if (!entry->second)
            asker.fail(quote(file) + " depends on itself");
        return *entry->second;
    }

    const Layout& layout(const std::string& directory, const Line& asker)
    {
        return once(layouts_, directory + "/layout", asker, [&](std::vector<Line> lines) {
            return parse_layout(
                std::move(lines), section_of(directory).value_or(WrittenSection{}).span,
                [this](const std::string& other, const Line& line) -> const Layout& { return layout(other, line); });
        });
    }

    const Sheet& sheet(const std::string& file, const Line& asker)
    {
        return once(sheets_, file, asker, [&](std::vector<Line> lines) {
            const std::string directory = directory_of(file);
            const std::string base = directory + "/base";
            Sheet result =
                file == base ? Sheet::for_base(layout(directory, asker)) : Sheet::for_image(sheet(base, asker));
            const Sheet::Finder find_sheet = [&](const std::string& other, const Line& line) -> const Sheet& {
                return sheet(other.find('/') == std::string::npos ? directory + '/' + other : other, line);
            };
            for (Line& line : lines)
                result.apply(line, find_sheet);
            return result;
        });
    }

    std::vector<unsigned char> assemble(const std::vector<std::string>& base_files)
    {
        std::vector<unsigned char> base_image(block_size);
        std::vector<bool> taken(block_size);
        for (const std::string& file : base_files) {
            const Sheet& base = sheet(file, top_of(file));
            for (std::size_t offset = base.extent().begin; offset < base.extent().end; ++offset) {
                if (base.line_at(offset) == 0)
                    continue;
                if (taken[offset])
                    throw TuningError(path_of(file), base.line_at(offset),
                                      "offset " + std::to_string(offset) +
                                          " already has a value from another base file");
                taken[offset] = true;
                base_image[offset] = *base.bytes_at(offset);
            }
        }
        return base_image;
    }

    const Sources& sources_;
    std::map<std::string, std::optional<Layout>> layouts_;
    std::map<std::string, std::optional<Sheet>> sheets_;
};

}

Tuning compile(const Sources& sources)
{
    return Compiler(sources).run();
}

}
