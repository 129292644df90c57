// A section's layout: the tree of named fields through which its tuning files address the block.
#pragma once

#include "params/chromatix_params.h"
#include "tools/line.h"
#include "tools/scalar.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pq::tools {

/// `count` elements of `stride` bytes, each a value of `type` or a structure of `members`. Fields may overlap.
struct Field {
    std::string name;
    std::size_t offset = 0; ///< From the start of an element of the enclosing field, or else of the block.
    std::size_t count = 1;
    std::size_t stride = 0;
    std::optional<Scalar> type;
    std::vector<Field> members;

    ByteRange range() const { return {offset, offset + count * stride}; }
};

struct Layout {
    std::vector<Field> fields;
    ByteRange span; ///< The written span of the section, which the name "all" stands for.

    /// From the first byte to the last that the span or a field covers.
    ByteRange extent() const;
};

/// Gives the layout of another directory, or fails at the line that asks for it.
using LayoutFinder = std::function<const Layout&(const std::string& directory, const Line& line)>;

/// Reads a layout file. Its fields may reach beyond `span`, but not into the span of another section.
Layout parse_layout(std::vector<Line> lines, ByteRange span, const LayoutFinder& find_layout);

/// Whether the tuning language keeps this name for itself.
bool is_keyword(std::string_view name);

}
