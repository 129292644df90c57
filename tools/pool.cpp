// Only the bytes that an image changes are copied, since every request resets the block to the base image first.
// Neighbouring changes are merged, to save calls; large array elements are kept apart, so that equal ones are shared.
#include "tools/pool.h"

#include <set>

namespace pq::tools {
namespace {

/// Array elements of this size, such as tables and lattices, often recur in an image or between images.
constexpr std::size_t smallest_shared_element = 1024;

std::set<std::size_t> shared_element_edges(const Layout& layout)
{
    std::set<std::size_t> edges;
    for (const Field& field : layout.fields) {
        for (std::size_t i = 0; field.stride >= smallest_shared_element && i <= field.count; ++i)
            edges.insert(field.offset + i * field.stride);
    }
    return edges;
}

/// What the block holds once the image is applied: the base image, with the bytes that the sheet has written.
unsigned char content_at(const Sheet& sheet, std::span<const unsigned char> base_image, std::size_t offset)
{
    return sheet.line_at(offset) == 0 ? base_image[offset] : *sheet.bytes_at(offset);
}

std::vector<ByteRange> ranges_to_copy(const Sheet& sheet, std::span<const unsigned char> base_image)
{
    const std::set<std::size_t> edges = shared_element_edges(sheet.layout());
    std::vector<ByteRange> ranges;
    std::size_t next_edge = 0;
    for (std::size_t offset = sheet.extent().begin; offset < sheet.extent().end; ++offset) {
        if (content_at(sheet, base_image, offset) == base_image[offset])
            continue;
        if (offset >= next_edge || offset - ranges.back().end > widest_bridged_gap) {
            ranges.push_back({offset, offset});
            const auto edge = edges.upper_bound(offset);
            next_edge = edge == edges.end() ? block_size : *edge;
        }
        ranges.back().end = offset + 1;
    }
    return ranges;
}

}

Image Pool::add(Section section, const Sheet& sheet, std::span<const unsigned char> base_image)
{
    Image image{section, static_cast<std::uint32_t>(runs_.size()), 0};
    for (const ByteRange& range : ranges_to_copy(sheet, base_image)) {
        std::string content;
        for (std::size_t offset = range.begin; offset < range.end; ++offset)
            content += static_cast<char>(content_at(sheet, base_image, offset));
        const Run run{static_cast<std::uint32_t>(range.begin), static_cast<std::uint32_t>(range.size()),
                      place_of(std::move(content))};

        Run* const last = image.run_count > 0 ? &runs_.back() : nullptr;
        if (last != nullptr && last->offset + last->size == run.offset && last->source + last->size == run.source) {
            last->size += run.size;
        } else {
            runs_.push_back(run);
            ++image.run_count;
        }
    }
    return image;
}

std::uint32_t Pool::place_of(std::string content)
{
    const auto [entry, is_new] = places_.try_emplace(std::move(content), static_cast<std::uint32_t>(bytes_.size()));
    if (is_new)
        bytes_.insert(bytes_.end(), entry->first.begin(), entry->first.end());
    return entry->second;
}

}
