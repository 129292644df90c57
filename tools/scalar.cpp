// Values are put together byte by byte, so the output does not depend on the machine that compiles it.
#include "tools/scalar.h"

#include <bit>
#include <cmath>
#include <limits>

namespace pq::tools {
namespace {

using Kind = Scalar::Kind;

constexpr Scalar whole_types[] = {
    {Kind::unsigned_integer, 1, 8},
    {Kind::signed_integer, 1, 8},
    {Kind::unsigned_integer, 2, 16},
    {Kind::signed_integer, 2, 16},
    {Kind::unsigned_integer, 4, 32},
    {Kind::signed_integer, 4, 32},
    {Kind::real, 4, 32},
    {Kind::real, 8, 64},
};

std::uint64_t little_endian(const unsigned char* at, unsigned size)
{
    std::uint64_t word = 0;
    for (unsigned i = 0; i < size; ++i)
        word |= std::uint64_t{at[i]} << (8 * i);
    return word;
}

/// How many values an integer type has.
double cardinality(const Scalar& type)
{
    return static_cast<double>(type.all_ones()) + 1;
}

}

Scalar Scalar::parse(Line& line)
{
    if (line.accept("bits")) {
        const auto first = static_cast<unsigned>(line.whole(0, 31, "the first bit"));
        line.expect("..");
        const auto last = static_cast<unsigned>(line.whole(first, 31, "the last bit"));
        return {Kind::unsigned_integer, 4, last - first + 1, first};
    }
    for (const Scalar& type : whole_types) {
        if (line.accept(type.name()))
            return type;
    }
    line.fail_expecting("a type or a size in bytes");
}

std::string Scalar::name() const
{
    const char letter = kind == Kind::real ? 'f' : kind == Kind::signed_integer ? 'i' : 'u';
    return letter + std::to_string(width);
}

std::uint64_t Scalar::encode(double number, const Line& line) const
{
    if (is_integer()) {
        const double least = kind == Kind::signed_integer ? -cardinality(*this) / 2 : 0;
        if (number == std::floor(number) && number >= least && number < least + cardinality(*this))
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(number)) & all_ones();
    } else if (size == sizeof(float)) {
        if (std::abs(number) <= std::numeric_limits<float>::max())
            return std::bit_cast<std::uint32_t>(static_cast<float>(number));
    } else if (std::isfinite(number)) {
        return std::bit_cast<std::uint64_t>(number);
    }
    line.fail(spell(number) + " does not fit " + name());
}

double Scalar::decode(std::uint64_t bits) const
{
    if (!is_integer())
        return size == sizeof(float) ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                     : std::bit_cast<double>(bits);
    const bool negative = kind == Kind::signed_integer && bits > all_ones() / 2;
    return static_cast<double>(bits) - (negative ? cardinality(*this) : 0);
}

std::uint64_t Scalar::load(const unsigned char* at) const
{
    return little_endian(at, size) >> shift & all_ones();
}

void Scalar::store(unsigned char* at, std::uint64_t bits) const
{
    const std::uint64_t word = (little_endian(at, size) & ~(all_ones() << shift)) | bits << shift;
    for (unsigned i = 0; i < size; ++i)
        at[i] = static_cast<unsigned char>(word >> (8 * i));
}

}
