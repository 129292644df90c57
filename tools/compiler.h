// The tuning compiler proper: tuning text in, base image and images out. It touches no file.
#pragma once

#include "tools/pool.h"

#include <map>
#include <string>
#include <vector>

namespace pq::tools {

inline constexpr std::string_view tuning_extension = ".tune";

struct Sources {
    std::string root;                         ///< What messages put in front of a file's name.
    std::map<std::string, std::string> texts; ///< By name without the extension, such as "section57/capture".
};

struct Tuning {
    std::vector<unsigned char> base_image;
    Pool pool;
    std::map<Section, std::map<std::string, Image>> images;
};

/// Throws a TuningError at the first fault.
Tuning compile(const Sources& sources);

}
