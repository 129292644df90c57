// Lists of numbers, with the repeats and ramps that keep them short.
#pragma once

#include "tools/line.h"

#include <optional>
#include <vector>

namespace pq::tools {

/// An empty element stands for "_", which leaves its place as it is.
using Values = std::vector<std::optional<double>>;

/// Reads values to the end of the line, but no more than `most`. Ramps are rounded if `integers` is set.
Values parse_values(Line& line, std::size_t most, bool integers);

/// Reads a list such as "0..2,5,30..8 by 2" of indices below `count`; `name` is what they are indices of.
std::vector<std::size_t> parse_indices(Line& line, std::size_t count, const std::string& name);

}
