// Which names an image can have. An image's name becomes a name in C++, tuning::sectionN::NAME, in the generated code
// and in every node unit that decides it, so it must be one that C++ leaves to the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pq::tools {

/// What is wrong with `name` as the name of an image, or nothing if it is fine.
std::optional<std::string> image_name_fault(std::string_view name);

}
