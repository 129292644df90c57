// Writes compiled tuning as C++, which any toolchain can turn into read-only data.
#pragma once

#include "tools/compiler.h"

#include <string>

namespace pq::tools {

/// The header that the node units include. It holds names only, so changing a number does not change it.
std::string emit_declarations(const Tuning& tuning);

/// The source that defines those images, their runs, the pool and the base image.
std::string emit_definitions(const Tuning& tuning);

}
