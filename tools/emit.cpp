// Bytes are emitted as string literals, which compile many times faster than lists of numbers.
#include "tools/emit.h"

namespace pq::tools {
namespace {

constexpr const char* notice = "// Generated from params/tuning by the tuning compiler. Do not edit.\n";

std::string byte_array(const std::string& name, const std::vector<unsigned char>& bytes)
{
    constexpr std::size_t bytes_per_line = 256;
    std::string text = "\nalignas(64) constinit const unsigned char " + name + "[] =\n\"";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % bytes_per_line == 0)
            text += "\"\n\"";
        text += '\\';
        for (const int shift : {6, 3, 0})
            text += static_cast<char>('0' + (bytes[i] >> shift & 7));
    }
    return text + "\";\n";
}

std::string braces(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    return '{' + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + '}';
}

/// One namespace per section, holding what `line` makes of each of its images.
template <typename ImageLine>
std::string per_image(const Tuning& tuning, ImageLine line)
{
    std::string text;
    for (const auto& [section, images] : tuning.images) {
        text += "\nnamespace section" + std::to_string(section) + " {\n";
        for (const auto& [name, image] : images)
            text += line(name, image) + ";\n";
        text += "}\n";
    }
    return text;
}

}

std::string emit_declarations(const Tuning& tuning)
{
    std::string text = notice;
    text += "#pragma once\n\n#include \"params/image.h\"\n\nnamespace pq::tuning {\n";
    text += per_image(tuning, [](const std::string& name, const Image&) { return "extern const Image " + name; });
    return text + "\n}\n";
}

std::string emit_definitions(const Tuning& tuning)
{
    std::string text = notice;
    text += "#include \"tuning/images.h\"\n\nnamespace pq::tuning {\n";
    text += per_image(tuning, [](const std::string& name, const Image& image) {
        return "constinit const Image " + name + braces(image.section, image.first_run, image.run_count);
    });

    text += "\nconstinit const Run runs[] = {\n";
    for (const Run& run : tuning.pool.runs())
        text += braces(run.offset, run.size, run.source) + ",\n";
    text += "{}, // An array cannot be empty.\n};\n";

    text += byte_array("pool", tuning.pool.bytes());
    text += byte_array("base_image", tuning.base_image);
    return text + "\n}\n";
}

}
