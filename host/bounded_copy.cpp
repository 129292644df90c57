// Stands in for the platform's bounds-checking copies. A refused copy leaves its destination untouched.
#include "params/bounded_copy.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

/// Why `count` bytes cannot be copied, or 0 if they can.
int refusal(const void* dst, std::size_t dst_size, const void* src, std::size_t count)
{
    if (dst == nullptr || src == nullptr)
        return EINVAL;
    if (count > dst_size)
        return ERANGE;
    // The addresses are compared as integers because ordering pointers into unrelated objects has
    // no specified result.
    const auto to = reinterpret_cast<std::uintptr_t>(dst);
    const auto from = reinterpret_cast<std::uintptr_t>(src);
    // Two ranges of `count` bytes overlap when their starts lie closer than `count`: with 8 bytes,
    // starts at 100 and 104 are refused, while 100 and 108 merely touch.
    const bool overlap = (to < from ? from - to : to - from) < count;
    return overlap ? EINVAL : 0;
}

}

int memcpy_s(void* dst, std::size_t dst_size, const void* src, std::size_t count)
{
    if (const int error = refusal(dst, dst_size, src, count))
        return error;
    std::memcpy(dst, src, count);
    return 0;
}

int strncpy_s(char* dst, std::size_t dst_size, const char* src, std::size_t count)
{
    if (src == nullptr)
        return EINVAL;
    const std::size_t length = strnlen(src, count);
    // The extra byte is the terminator's, so three characters need a `dst_size` of at least 4.
    if (const int error = refusal(dst, dst_size, src, length + 1))
        return error;
    std::memcpy(dst, src, length);
    dst[length] = '\0';
    return 0;
}

int strcpy_s(char* dst, std::size_t dst_size, const char* src)
{
    // Using the capacity as the count refuses a long source instead of truncating it: with a
    // `dst_size` of 4, "abcd" needs 5 bytes and gives ERANGE.
    return strncpy_s(dst, dst_size, src, dst_size);
}
