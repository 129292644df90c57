// What the library uses of the platform's log, libhilog.so.
#pragma once

#include <cstdint>

/// Logs one message. `build_id` and `format_offset` let the platform store a reference in place of the format's text.
extern "C" int HiLogPrintDictNew(int type, int level, unsigned int domain, const char* tag, std::uint32_t build_id,
                                 std::uint32_t format_offset, const char* format, ...);

namespace pq::hilog {

inline constexpr int type_core = 3;
inline constexpr int level_info = 4;
inline constexpr int level_error = 6;

}
