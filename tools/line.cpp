// The words of the tuning language. Nothing here consults the locale.
#include "tools/line.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <utility>

namespace pq::tools {
namespace {

constexpr std::string_view blanks = " \t\r";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_name_character(char c)
{
    return is_letter(c) || is_digit(c) || c == '_' || c == '/';
}

/// The length of the number that starts `text`, such as -12, 449_408, 0.25 or 3.4e-12; 0 if there is none.
std::size_t number_length(std::string_view text)
{
    std::size_t length = 0;
    const auto take_digits_after = [&](std::string_view prefix) {
        const std::size_t first = length + prefix.size();
        if (!text.substr(length).starts_with(prefix) || first >= text.size() || !is_digit(text[first]))
            return false;
        length = std::min(text.find_first_not_of("0123456789", first), text.size());
        return true;
    };
    if (!take_digits_after("") && !take_digits_after("-"))
        return 0;
    while (take_digits_after("_")) {
    }
    take_digits_after(".");
    for (const std::string_view exponent : {"e", "e-", "e+"}) {
        if (take_digits_after(exponent))
            break;
    }
    return length;
}

}

TuningError::TuningError(const std::string& file, std::size_t line, const std::string& message)
    : std::runtime_error(file + ':' + std::to_string(line) + ": " + message)
{
}

TuningError::TuningError(const std::string& file, const std::string& message)
    : std::runtime_error(file + ": " + message)
{
}

Line::Line(std::string file, std::size_t number, std::string_view text)
    : file_(std::move(file)), number_(number), indent_(text.find_first_not_of(blanks)), rest_(text)
{
    advance(0);
}

void Line::advance(std::size_t characters)
{
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks, characters), rest_.size()));
}

bool Line::at_number() const
{
    return number_length(rest_) > 0;
}

std::string_view Line::peek_name() const
{
    if (at_end() || !is_letter(rest_.front()))
        return {};
    return {rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), is_name_character)};
}

bool Line::accept(std::string_view word)
{
    const bool runs_on =
        is_name_character(word.front()) && word.size() < rest_.size() && is_name_character(rest_[word.size()]);
    const bool found = rest_.starts_with(word) && !runs_on;
    if (found)
        advance(word.size());
    return found;
}

void Line::expect(std::string_view word)
{
    if (!accept(word))
        fail_expecting(quote(word));
}

void Line::expect_end() const
{
    if (!at_end())
        fail_expecting("the end of the line");
}

std::string Line::name()
{
    std::string found(peek_name());
    if (found.empty())
        fail_expecting("a name");
    advance(found.size());
    return found;
}

double Line::real()
{
    // Without the second test, "1-2" and "1_" would each pass for two values.
    const std::size_t length = number_length(rest_);
    if (length == 0 || (length < rest_.size() && (is_name_character(rest_[length]) || rest_[length] == '-'))) {
        // A word that would be a number without its "_", such as "_5", "5_" or "1__000", is told why it is not one.
        const std::string_view word = rest_.substr(0, rest_.find_first_not_of("0123456789_.e+-"));
        std::string without_separators(word);
        std::erase(without_separators, '_');
        if (without_separators.size() < word.size() && !without_separators.empty() &&
            number_length(without_separators) == without_separators.size())
            fail(quote(word) + R"( is not a number: "_" may stand only between two digits)");
        fail_expecting("a number");
    }

    std::string digits(rest_.substr(0, length));
    std::erase(digits, '_');
    std::istringstream stream(digits);
    stream.imbue(std::locale::classic());
    double value = 0;
    if (!(stream >> value))
        fail(digits + " does not fit any type");
    advance(length);
    return value;
}

std::size_t Line::whole(std::size_t least, std::size_t most, const std::string& what)
{
    const double value = real();
    if (value != std::floor(value) || value < static_cast<double>(least) || value > static_cast<double>(most))
        fail(what + " must be a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
             spell(value));
    return static_cast<std::size_t>(value);
}

std::string_view Line::since(std::string_view earlier) const
{
    const std::string_view read = earlier.substr(0, earlier.size() - rest_.size());
    return read.substr(0, read.find_last_not_of(blanks) + 1);
}

void Line::fail(const std::string& message) const
{
    throw TuningError(file_, number_, message);
}

void Line::fail_expecting(const std::string& what) const
{
    const std::string found = at_end() ? "the end of the line" : quote(rest_.substr(0, rest_.find_first_of(blanks)));
    fail("expected " + what + ", found " + found);
}

std::vector<Line> lines_of(const std::string& file, std::string_view text)
{
    std::vector<Line> lines;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::string_view whole_line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(whole_line.size() + 1, text.size()));
        if (Line line(file, number, whole_line.substr(0, whole_line.find('#'))); !line.at_end())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string quote(std::string_view name)
{
    constexpr std::string_view hex_digits = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\')
            quoted += "\\\\";
        else if (code < 0x20 || code == 0x7f)
            quoted += {'\\', 'x', hex_digits[code >> 4], hex_digits[code & 15]};
        else
            quoted += c;
    }
    return quoted + '"';
}

std::string spell(double number)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.precision(12);
    stream << number;
    return stream.str();
}

}
