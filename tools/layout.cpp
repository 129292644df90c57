// A layout file has one field to a line; a field's members are indented below it.
#include "tools/layout.h"

#include "params/sections.h"

#include <algorithm>
#include <span>

namespace pq::tools {
namespace {

constexpr int deepest_nesting = 8;

/// Reads "449_412 record[32] 808 bytes" or, for a member, "+184 run[48] i32".
Field parse_field(Line& line, bool is_member)
{
    Field field;
    if (is_member)
        line.expect("+");
    field.offset = line.whole(0, block_size, "an offset");
    field.name = line.name();
    if (is_keyword(field.name))
        line.fail(quote(field.name) + " is a keyword");
    if (line.accept("[")) {
        field.count = line.whole(1, block_size, "a count");
        line.expect("]");
    }
    if (line.at_number()) {
        field.stride = line.whole(1, block_size, "a size");
        line.expect("bytes");
    } else {
        field.type = Scalar::parse(line);
        field.stride = field.type->size;
    }
    line.expect_end();
    return field;
}

void check_fits(const Field& field, std::size_t room, const Line& line)
{
    if (field.offset > room || field.count > (room - field.offset) / field.stride)
        line.fail(quote(field.name) + " does not fit in the " + std::to_string(room) + " bytes that enclose it");
}

void check_keeps_out_of_other_sections(const Field& field, ByteRange own_span, const Line& line)
{
    for (const auto& [number, span] : written_sections) {
        if (!own_span.contains(span) && span.overlaps(field.range()))
            line.fail(quote(field.name) + " reaches into section " + std::to_string(number));
    }
}

/// Reads, from the front of `lines`, the fields that are indented like the first, each with its members.
std::vector<Field> parse_fields(std::span<Line>& lines, std::size_t room, ByteRange span, int depth)
{
    std::vector<Field> fields;
    const std::size_t indent = depth == 0 ? 0 : lines.front().indent();
    while (!lines.empty() && lines.front().indent() >= indent) {
        Line& line = lines.front();
        lines = lines.subspan(1);
        if (line.indent() != indent || depth > deepest_nesting)
            line.fail("this indentation matches no enclosing structure");

        Field field = parse_field(line, depth > 0);
        check_fits(field, room, line);
        if (depth == 0)
            check_keeps_out_of_other_sections(field, span, line);
        if (std::any_of(fields.begin(), fields.end(), [&](const Field& other) { return other.name == field.name; }))
            line.fail(quote(field.name) + " is declared twice");

        if (!field.type && !lines.empty() && lines.front().indent() > indent)
            field.members = parse_fields(lines, field.stride, span, depth + 1);
        fields.push_back(std::move(field));
    }
    return fields;
}

/// Reads the rest of "like section54 at 3_351_404": those fields, moved so that the first of them lies there.
std::vector<Field> parse_moved_fields(Line& line, ByteRange span, const LayoutFinder& find_layout)
{
    std::vector<Field> fields = find_layout(line.name(), line).fields;
    line.expect("at");
    const std::size_t new_origin = line.whole(0, block_size, "an offset");
    line.expect_end();

    const std::size_t old_origin = fields.empty() ? 0 : fields.front().offset;
    for (Field& field : fields) {
        field.offset += new_origin - old_origin;
        check_fits(field, block_size, line);
        check_keeps_out_of_other_sections(field, span, line);
    }
    return fields;
}

}

ByteRange Layout::extent() const
{
    ByteRange extent = span;
    for (const Field& field : fields)
        extent = {std::min(extent.begin, field.range().begin), std::max(extent.end, field.range().end)};
    return extent;
}

Layout parse_layout(std::vector<Line> lines, ByteRange span, const LayoutFinder& find_layout)
{
    if (lines.size() == 1 && lines.front().accept("like"))
        return {parse_moved_fields(lines.front(), span, find_layout), span};
    std::span<Line> unread = lines;
    return {parse_fields(unread, block_size, span, 0), span};
}

bool is_keyword(std::string_view name)
{
    constexpr std::string_view keywords[] = {"all", "along", "by", "fill", "from", "here", "in"};
    return std::find(std::begin(keywords), std::end(keywords), name) != std::end(keywords);
}

}
