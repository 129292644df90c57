// Turns images into as few copies, from as small a pool, as is easily had.
#pragma once

#include "params/image.h"
#include "tools/sheet.h"

#include <map>
#include <string>
#include <vector>

namespace pq::tools {

class Pool {
public:
    /// Stores what `sheet` has written, and returns the image that writes it again.
    Image add(Section section, const Sheet& sheet);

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
