// The types that a value can have, and how each lies in the block.
#pragma once

#include "tools/line.h"

#include <cstdint>
#include <string>

namespace pq::tools {

/// `width` bits, from bit `shift` up, of `size` little-endian bytes.
struct Scalar {
    enum class Kind { unsigned_integer, signed_integer, real };

    Kind kind = Kind::unsigned_integer;
    unsigned size = 1;
    unsigned width = 8;
    unsigned shift = 0;

    /// Reads "u8", "i32", "f64" and their like, or "bits 10..19" for an unsigned part of a 32-bit word.
    static Scalar parse(Line& line);

    std::string name() const;
    bool is_integer() const { return kind != Kind::real; }
    std::uint64_t all_ones() const { return ~std::uint64_t{0} >> (64 - width); }

    /// Between a number and its bits. encode() fails at `line` if the number does not fit.
    std::uint64_t encode(double number, const Line& line) const;
    double decode(std::uint64_t bits) const;

    /// Between bits and the bytes at `at`. store() leaves the other bits of those bytes alone.
    std::uint64_t load(const unsigned char* at) const;
    void store(unsigned char* at, std::uint64_t bits) const;
};

}
