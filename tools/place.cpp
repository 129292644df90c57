// Follows the names of a place down the layout. A level that the line passes over, or gives no indices, is taken whole.
#include "tools/place.h"

#include "tools/numbers.h"

#include <algorithm>
#include <numeric>

namespace pq::tools {
namespace {

using Route = std::vector<const Field*>;

std::vector<std::size_t> first_indices(std::size_t count)
{
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    return indices;
}

Place::Axis axis_of(const Field& field, std::vector<std::size_t> indices)
{
    for (std::size_t& index : indices)
        index = field.offset + index * field.stride;
    return {field.name, std::move(indices)};
}

/// The way from `structure` down to its nearest member of that name, at whatever depth.
Route find_member(const Field& structure, const std::string& name, const Line& line)
{
    for (std::vector<Route> level = {{&structure}}; !level.empty();) {
        std::vector<Route> deeper;
        for (const Route& route : level) {
            for (const Field& member : route.back()->members)
                deeper.emplace_back(route).push_back(&member);
        }
        const auto ends_at_name = [&](const Route& route) { return route.back()->name == name; };
        const auto found = std::find_if(deeper.begin(), deeper.end(), ends_at_name);
        if (found != deeper.end()) {
            if (std::any_of(found + 1, deeper.end(), ends_at_name))
                line.fail(quote(structure.name) + " holds more than one " + quote(name));
            return {found->begin() + 1, found->end()};
        }
        level = std::move(deeper);
    }
    line.fail("unknown name " + quote(name) + " in " + quote(structure.name));
}

const Field& find_field(const Layout& layout, const std::string& name, const Line& line)
{
    for (const Field& field : layout.fields) {
        if (field.name == name)
            return field;
    }
    line.fail("unknown name " + quote(name));
}

/// Reads the names after "along", and makes those axes the fastest.
void parse_order(Line& line, Place& place)
{
    do {
        const std::string name = line.name();
        const auto axis = std::find_if(place.axes.begin(), place.axes.end(),
                                       [&](const Place::Axis& candidate) { return candidate.name == name; });
        if (axis == place.axes.end())
            line.fail("the place has no level " + quote(name));
        std::rotate(axis, axis + 1, place.axes.end());
    } while (line.accept(","));
}

}

std::size_t Place::size() const
{
    std::size_t size = 1;
    for (const Axis& axis : axes)
        size *= axis.offsets.size();
    return size;
}

std::vector<std::size_t> Place::offsets() const
{
    std::vector<std::size_t> sums = {0};
    for (const Axis& axis : axes) {
        std::vector<std::size_t> finer;
        finer.reserve(sums.size() * axis.offsets.size());
        for (const std::size_t outer : sums) {
            for (const std::size_t inner : axis.offsets)
                finer.push_back(outer + inner);
        }
        sums = std::move(finer);
    }
    return sums;
}

bool Place::takes(std::size_t count) const
{
    std::size_t covered = 1;
    for (auto axis = axes.rbegin(); axis != axes.rend() && covered < count; ++axis)
        covered *= axis->offsets.size();
    return covered == count;
}

bool Place::stretch_to(const Place& target)
{
    if (size() == target.size())
        return true;
    if (axes.size() < target.axes.size())
        axes.insert(axes.begin(), target.axes.size() - axes.size(), Axis{"", {0}});

    auto own = axes.rbegin();
    for (auto wanted = target.axes.rbegin(); wanted != target.axes.rend(); ++wanted, ++own) {
        if (own->offsets.size() == 1)
            own->offsets = std::vector<std::size_t>(wanted->offsets.size(), own->offsets.front());
        if (own->offsets.size() != wanted->offsets.size())
            return false;
    }
    return size() == target.size();
}

Place parse_place(Line& line, const Layout& layout)
{
    const std::string_view start = line.rest();
    Place place;
    if (line.accept("all")) {
        place.axes = {{"all", {layout.span.begin}}, {"", first_indices(layout.span.size())}};
        place.written = line.since(start);
        return place;
    }

    const Field* field = nullptr;
    const auto enter = [&](const Field& next, bool may_have_indices) {
        field = &next;
        const bool indexed = may_have_indices && line.at_number();
        place.axes.push_back(
            axis_of(next, indexed ? parse_indices(line, next.count, next.name) : first_indices(next.count)));
    };

    enter(find_field(layout, line.name(), line), true);
    while (!line.peek_name().empty() && !is_keyword(line.peek_name())) {
        const Route route = find_member(*field, line.name(), line);
        for (const Field* step : route)
            enter(*step, step == route.back());
    }

    // A structure that is nothing but one array, such as a table of rows, stands for that array.
    while (field->members.size() == 1 && field->members.front().range().size() == field->stride)
        enter(field->members.front(), false);

    place.type = field->type;
    if (!place.type)
        place.axes.push_back({"", first_indices(field->stride)});
    if (line.accept("along"))
        parse_order(line, place);
    place.written = line.since(start);
    return place;
}

}
