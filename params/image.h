// The form in which the tuning compiler leaves the numbers of tuning/. None of it holds a pointer, so the loader has
// nothing to relocate and every process shares the same read-only pages.
#pragma once

#include "params/sections.h"

#include <cstdint>

namespace pq {

/// One bounded copy: `size` bytes from `source` in the pool to `offset` in the block.
struct Run {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t source;
};

/// One content of one section, as the runs to write over the base image.
struct Image {
    Section section;
    std::uint32_t first_run;
    std::uint32_t run_count;
};

namespace tuning {

/// The default content of the whole block: block_size bytes.
extern const unsigned char base_image[];

extern const unsigned char pool[];
extern const Run runs[];

}

}
