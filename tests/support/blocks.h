// Asking the built library for blocks, and reading them as a consumer would: by byte offset.
#pragma once

#include "params/chromatix_params.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace pq::test {

struct Request {
    const char* module;
    const char* use_case;
};

std::ostream& operator<<(std::ostream& stream, const Request& request);

/// No node knows this module, so its block is the base image.
inline constexpr Request base{"none", ""};

using Block = std::vector<unsigned char>;

struct Answer {
    std::string key;
    Block block;
};

/// Both fail the test if the library refuses the request.
Answer answer_to(Request request);
Block block_of(Request request);

template <typename T>
std::vector<T> values_at(const Block& block, std::size_t offset, std::size_t count)
{
    std::vector<T> values(count);
    std::memcpy(values.data(), &block.at(offset), count * sizeof(T));
    return values;
}

/// Whether `range` of `a` holds the same bytes as `b` does from `b_begin`, which by default is the same place.
testing::AssertionResult same_bytes(const Block& a, const Block& b, ByteRange range = {0, block_size});
testing::AssertionResult same_bytes(const Block& a, const Block& b, ByteRange range, std::size_t b_begin);

using u8 = std::vector<std::uint8_t>;
using u16 = std::vector<std::uint16_t>;
using i16 = std::vector<std::int16_t>;
using u32 = std::vector<std::uint32_t>;
using i32 = std::vector<std::int32_t>;
using f32 = std::vector<float>;
using f64 = std::vector<double>;

/// Consecutive values that the block of a request holds from an offset, such as `{base, 449'408, i32{19, 50}}`.
struct KnownValues {
    Request request;
    std::size_t offset;
    std::variant<u8, u16, i16, u32, i32, f32, f64> values;
};

void expect_values(std::initializer_list<KnownValues> table);

}
