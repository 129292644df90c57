// What the library uses of the platform's bounds-checking library, libsec_shared.z.so. Each function returns 0 if it
// has copied, and non-zero if it refuses: a null pointer, too small a destination, or an overlap.
#pragma once

#include <cstddef>

extern "C" {

int memcpy_s(void* dst, std::size_t dst_size, const void* src, std::size_t count);

int strcpy_s(char* dst, std::size_t dst_size, const char* src);

/// Copies at most `count` characters and then a terminator, so a count of 0 stores the empty string.
int strncpy_s(char* dst, std::size_t dst_size, const char* src, std::size_t count);
}
