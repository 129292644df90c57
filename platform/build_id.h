// The identity under which the platform's log knows this build of the library.
#pragma once

#include <cstdint>

namespace pq {

/// The first four bytes of the library's own GNU build ID, as a little-endian number; 0 if it was linked without one.
std::uint32_t build_id_word();

}
