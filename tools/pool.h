// Turns images into as few copies, from as small a pool, as is easily had.
#pragma once

#include "params/image.h"
#include "tools/sheet.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace pq::tools {

/// A run goes on over at most this many bytes that equal the base image, to the next byte that differs: copying them
/// over themselves costs less than one more bounded copy.
inline constexpr std::size_t widest_bridged_gap = 128;

class Pool {
public:
    /// Stores what `sheet` changes in `base_image`, and returns the image that changes it again. The image's runs
    /// start and end at bytes that differ from the base image, since a request applies an image only over the base
    /// content; between them lie no more than widest_bridged_gap equal bytes in a row.
    Image add(Section section, const Sheet& sheet, std::span<const unsigned char> base_image);

    const std::vector<unsigned char>& bytes() const { return bytes_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    /// Where the pool holds these bytes, which it takes in if they are new.
    std::uint32_t place_of(std::string content);

    std::vector<unsigned char> bytes_;
    std::vector<Run> runs_;
    std::map<std::string, std::uint32_t> places_;
};

}
