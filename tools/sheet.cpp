// The statements of a tuning file: a place, then "=", "fill", "+=", "-=" or "from".
#include "tools/sheet.h"

#include "tools/numbers.h"

#include <bit>

namespace pq::tools {
namespace {

/// For messages: "3 x 48 i32", or "808 bytes" for a whole structure.
std::string shape_of(const Place& place)
{
    std::string shape;
    for (const Place::Axis& axis : place.axes) {
        if (axis.offsets.size() > 1)
            shape += (shape.empty() ? "" : " x ") + std::to_string(axis.offsets.size());
    }
    return (shape.empty() ? "1" : shape) + ' ' + (place.type ? place.type->name() : "bytes");
}

}

Sheet::Sheet(const Layout& layout, ByteRange writable)
    : layout_(&layout), extent_(layout.extent()), writable_(writable), bytes_(extent_.size()), given_(extent_.size()),
      lines_(extent_.size())
{
}

Sheet Sheet::for_base(const Layout& layout)
{
    return {layout, layout.extent()};
}

Sheet Sheet::for_image(const Sheet& base)
{
    Sheet image(base.layout(), base.layout().span);
    image.bytes_ = base.bytes_;
    return image;
}

void Sheet::apply(Line& line, const Finder& find_sheet)
{
    line.accept("~"); // The mark of a placeholder is for people; its numbers compile like any others.
    Line at_place = line;
    const Place place = parse_place(line, layout());

    if (line.accept("=")) {
        put_values(place, Verb::give, line);
    } else if (line.accept("fill")) {
        put_values(place, Verb::fill, line);
    } else if (line.accept("+=")) {
        put_values(place, Verb::add, line);
    } else if (line.accept("-=")) {
        put_values(place, Verb::subtract, line);
    } else if (line.accept("from")) {
        const Sheet& source = line.accept("here") ? *this : find_sheet(line.name(), line);
        // Without a place of its own, the source's is the one that the line began with.
        Place from = parse_place(line.at_end() ? at_place : line, source.layout());
        line.expect_end();
        copy(place, source, std::move(from), line);
    } else {
        line.fail_expecting(R"("=", "fill", "+=", "-=" or "from")");
    }
}

void Sheet::put_values(const Place& place, Verb verb, Line& line)
{
    if (!place.type)
        line.fail("the place is a structure: name the field that takes the values");
    const Scalar& type = *place.type;
    const Values values = parse_values(line, place.size(), type.is_integer());
    if (!place.takes(values.size()))
        line.fail(std::to_string(values.size()) + " values do not suit a place of " + shape_of(place));

    if (verb == Verb::give)
        given_places_.try_emplace(line.number(), place.written);
    const std::vector<std::size_t> offsets = place.offsets();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::optional<double>& value = values[i % values.size()];
        if (!value)
            continue;
        double number = *value;
        if (verb == Verb::add || verb == Verb::subtract)
            number = type.decode(type.load(bytes_at(offsets[i]))) + (verb == Verb::add ? number : -number);
        write(offsets[i], type, type.encode(number, line), place, line);
        if (verb == Verb::give)
            give(offsets[i], type, line);
    }
}

void Sheet::copy(const Place& target, const Sheet& source, Place from, const Line& line)
{
    const Scalar source_type = from.type.value_or(Scalar{});
    const Scalar target_type = target.type.value_or(Scalar{});
    const std::string source_shape = shape_of(from);
    const bool same_elements =
        from.type && target.type
            ? source_type.name() == target_type.name()
            : !from.type && !target.type && from.axes.back().offsets.size() == target.axes.back().offsets.size();
    if (!same_elements || !from.stretch_to(target))
        line.fail("cannot copy " + source_shape + " to " + shape_of(target));

    // Everything is read before anything is written, so a place can be copied onto itself, shifted or reversed.
    std::vector<std::uint64_t> values;
    for (const std::size_t offset : from.offsets())
        values.push_back(source_type.load(source.bytes_at(offset)));
    auto value = values.begin();
    for (const std::size_t offset : target.offsets())
        write(offset, target_type, *value++, target, line);
}

void Sheet::write(std::size_t offset, const Scalar& type, std::uint64_t bits, const Place& place, const Line& line)
{
    if (!writable_.contains({offset, offset + type.size}))
        line.fail("offset " + std::to_string(offset) + " is outside the section, which spans [" +
                  std::to_string(writable_.begin) + ", " + std::to_string(writable_.end) + ")");
    const std::size_t at = offset - extent_.begin;
    const std::uint64_t mask = type.all_ones() << type.shift;
    for (std::size_t i = 0; i < type.size; ++i) {
        if (const auto overlap = static_cast<unsigned char>(given_[at + i] & mask >> (8 * i)); overlap != 0)
            fail_given(at + i, overlap, place, line);
    }

    type.store(&bytes_[at], bits);
    for (std::size_t i = at; i < at + type.size; ++i) {
        if (given_[i] == 0)
            lines_[i] = static_cast<std::uint32_t>(line.number());
    }
}

void Sheet::give(std::size_t offset, const Scalar& type, const Line& line)
{
    const std::size_t at = offset - extent_.begin;
    const std::uint64_t mask = type.all_ones() << type.shift;
    for (std::size_t i = at; i < at + type.size; ++i) {
        const auto bits = static_cast<unsigned char>(mask >> (8 * (i - at)));
        if (given_[i] != 0 && bits != 0) {
            const auto [entry, is_new] = bit_givers_.try_emplace(i);
            for (unsigned bit = 0; bit < 8; ++bit) {
                if (is_new && (given_[i] >> bit & 1) != 0)
                    entry->second.at(bit) = lines_[i];
                if ((bits >> bit & 1) != 0)
                    entry->second.at(bit) = static_cast<std::uint32_t>(line.number());
            }
        }
        given_[i] |= bits;
    }
}

void Sheet::fail_given(std::size_t at, unsigned char bits, const Place& place, const Line& line) const
{
    const auto shared = bit_givers_.find(at);
    const auto lowest_bit = static_cast<std::size_t>(std::countr_zero(bits));
    const std::size_t giver = shared == bit_givers_.end() ? lines_[at] : shared->second.at(lowest_bit);
    const std::string& given = given_places_.at(giver);
    const std::string by = giver == line.number() ? "earlier on this line" : "by line " + std::to_string(giver);
    if (given == place.written)
        line.fail(quote(place.written) + " already has a value, given " + by);
    line.fail(quote(place.written) + " overlaps " + quote(given) + ", which already has a value, given " + by);
}

}
