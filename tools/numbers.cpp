// Every list is given its greatest length beforehand, so a slip such as 1*1e9 is a message and not a full memory.
#include "tools/numbers.h"

#include <cmath>

namespace pq::tools {
namespace {

constexpr int deepest_nesting = 8;

[[noreturn]] void fail_too_many(const Line& line, std::size_t most)
{
    line.fail("more than the " + std::to_string(most) + " values that the place holds");
}

/// For a ramp or a repeat that is too long by itself, the fault is what it makes, and not how it is written.
void check_makes_no_more(const Line& line, std::string_view written, double count, std::size_t most)
{
    if (count > static_cast<double>(most))
        line.fail(quote(written) + " makes " + spell(count) + " values, more than the " + std::to_string(most) +
                  " that the place holds");
}

/// Reads the N of "1..5 in N" or "7*N": a whole number of at least `least`. The caller weighs it against the place.
double parse_count(Line& line, std::size_t least, const std::string& what)
{
    const double count = line.real();
    if (count != std::floor(count) || count < static_cast<double>(least))
        line.fail(what + " must be a whole number of at least " + std::to_string(least) + ", not " + spell(count));
    return count;
}

/// Reads "7", "1..5", "4..1020 by 4" or "100..250 in 17".
std::vector<double> parse_ramp(Line& line, std::size_t most, bool integers)
{
    const std::string_view start = line.rest();
    const double first = line.real();
    if (!line.accept(".."))
        return {first};
    const double last = line.real();

    const bool spread = line.accept("in");
    double steps = 0;
    if (spread) {
        const double length = parse_count(line, 2, "the length of the ramp");
        check_makes_no_more(line, line.since(start), length, most);
        steps = length - 1;
    } else {
        const double step = line.accept("by") ? line.real() : 1;
        if (step <= 0)
            line.fail("a step is positive, even in a ramp that falls");
        const double exact_steps = std::abs(last - first) / step;
        steps = std::round(exact_steps);
        check_makes_no_more(line, line.since(start), steps + 1, most);
        if (std::abs(exact_steps - steps) > 1e-6)
            line.fail("steps of " + spell(step) + " from " + spell(first) + " do not meet " + spell(last));
    }

    std::vector<double> ramp = {first};
    for (std::size_t i = 1; static_cast<double>(i) < steps; ++i) {
        const double value = first + (last - first) * static_cast<double>(i) / steps;
        ramp.push_back(spread && integers ? std::round(value) : value);
    }
    if (steps > 0)
        ramp.push_back(last);
    return ramp;
}

/// Reads up to the end of the line or, at a `depth` above 0, up to the closing parenthesis.
Values parse_list(Line& line, std::size_t most, bool integers, int depth)
{
    if (depth > deepest_nesting)
        line.fail("too many parentheses");

    Values list;
    do {
        const std::string_view start = line.rest();
        Values item;
        if (line.accept("(")) {
            item = parse_list(line, most, integers, depth + 1);
        } else if (line.accept("_")) {
            item.emplace_back();
        } else {
            const std::vector<double> ramp = parse_ramp(line, most, integers);
            item.assign(ramp.begin(), ramp.end());
        }

        std::size_t repeats = 1;
        if (line.accept("*")) {
            const double count = parse_count(line, 1, "a repeat count");
            check_makes_no_more(line, line.since(start), count * static_cast<double>(item.size()), most);
            repeats = static_cast<std::size_t>(count);
        }
        if (repeats > (most - list.size()) / item.size())
            fail_too_many(line, most);
        for (std::size_t i = 0; i < repeats; ++i)
            list.insert(list.end(), item.begin(), item.end());

        if (depth > 0 && line.at_end())
            line.fail_expecting(quote(")"));
    } while (depth > 0 ? !line.accept(")") : !line.at_end());
    return list;
}

}

Values parse_values(Line& line, std::size_t most, bool integers)
{
    return parse_list(line, most, integers, 0);
}

std::vector<std::size_t> parse_indices(Line& line, std::size_t count, const std::string& name)
{
    std::vector<std::size_t> indices;
    do {
        // A range that runs past the end should be reported by its first bad index, so it is given room to do so.
        constexpr std::size_t slack = 1000;
        for (const double index : parse_ramp(line, count + slack, true)) {
            if (index != std::floor(index) || index < 0 || index >= static_cast<double>(count))
                line.fail("there is no " + name + ' ' + spell(index) + ": the last is " + std::to_string(count - 1));
            indices.push_back(static_cast<std::size_t>(index));
        }
    } while (line.accept(","));
    if (indices.size() > count)
        line.fail("more indices than the " + std::to_string(count) + " that " + quote(name) + " has");
    return indices;
}

}
