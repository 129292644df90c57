// A place, such as "record 0..2 limits": which values of the block a line speaks of, and in which order.
#pragma once

#include "tools/layout.h"

#include <optional>
#include <string>
#include <vector>

namespace pq::tools {

struct Place {
    /// One field on the way down the layout, with the offsets of its chosen elements inside their enclosing element.
    struct Axis {
        std::string name;
        std::vector<std::size_t> offsets;
    };

    std::vector<Axis> axes;     ///< The last one runs fastest.
    std::optional<Scalar> type; ///< None for whole structures, whose last axis is then their bytes.
    std::string written;        ///< As the line wrote it, such as "record 0..2 limit": what messages call it.

    std::size_t size() const;

    /// The block offset of every value, in order.
    std::vector<std::size_t> offsets() const;

    /// Whether `count` values cover the last axes exactly, so that they can be repeated along the others.
    bool takes(std::size_t count) const;

    /// Repeats this place along the axes where it has one element, or none, until it is as large as `target`. Returns
    /// whether that can be done.
    bool stretch_to(const Place& target);
};

/// Reads a place, and stops before the first word that is not part of it.
Place parse_place(Line& line, const Layout& layout);

}
