// The parameter block. The library never interprets a field of it, so it is declared as the bytes that it is; what is
// known of their structure stands in the layout files under tuning/.
#pragma once

#include <cstddef>
#include <type_traits>

namespace pq {

inline constexpr std::size_t block_size = 3'744'760;

/// The bytes [begin, end) of the block.
struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    constexpr std::size_t size() const { return end - begin; }
    constexpr bool contains(ByteRange other) const { return begin <= other.begin && other.end <= end; }
    constexpr bool overlaps(ByteRange other) const { return begin < other.end && other.begin < end; }
};

/// The part of the block that the automatic white balance consumes.
inline constexpr ByteRange awb_block{2'563'288, 2'983'064};

}

struct chromatix_params {
    unsigned char bytes[pq::block_size];
};

static_assert(sizeof(chromatix_params) == pq::block_size && std::is_trivial_v<chromatix_params>);
static_assert(alignof(chromatix_params) == 1, "a caller's block may lie at any address");
static_assert(pq::awb_block.size() == 419'776);
