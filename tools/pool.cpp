// Neighbouring writes are merged, to save calls; large array elements are kept apart, so that equal ones are shared.
#include "tools/pool.h"

#include <set>

namespace pq::tools {
namespace {

/// Copying this many bytes of the base content over themselves costs less than one more bounded copy.
constexpr std::size_t widest_bridged_gap = 128;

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

std::vector<ByteRange> ranges_to_copy(const Sheet& sheet)
{
    const std::set<std::size_t> edges = shared_element_edges(sheet.layout());
    std::vector<ByteRange> ranges;
    std::size_t next_edge = 0;
    for (std::size_t offset = sheet.extent().begin; offset < sheet.extent().end; ++offset) {
        if (sheet.line_at(offset) == 0)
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

Image Pool::add(Section section, const Sheet& sheet)
{
    Image image{section, static_cast<std::uint32_t>(runs_.size()), 0};
    for (const ByteRange& range : ranges_to_copy(sheet)) {
        const unsigned char* const content = sheet.bytes_at(range.begin);
        const Run run{static_cast<std::uint32_t>(range.begin), static_cast<std::uint32_t>(range.size()),
                      place_of({content, content + range.size()})};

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
