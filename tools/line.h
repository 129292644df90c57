// Reading a tuning file line by line and word by word, and saying where it went wrong.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pq::tools {

/// A fault in the tuning text. what() is "file:line: what is wrong", or "file: what is wrong" where no line applies.
struct TuningError : std::runtime_error {
    TuningError(const std::string& file, std::size_t line, const std::string& message);
    TuningError(const std::string& file, const std::string& message);
};

/// A cursor in one line. Whatever reads from it skips blanks first, and throws a TuningError rather than guess.
class Line {
public:
    Line(std::string file, std::size_t number, std::string_view text);

    std::size_t number() const { return number_; }
    std::size_t indent() const { return indent_; }

    bool at_end() const { return rest_.empty(); }
    bool at_number() const;

    /// The name that comes next, without consuming it; empty if none does.
    std::string_view peek_name() const;

    /// Consumes `word`, a whole name or a symbol, if it comes next. A word of name characters, such as "_", must not
    /// run on into more of them: "_5" is not "_" and then "5".
    bool accept(std::string_view word);
    void expect(std::string_view word);
    void expect_end() const;

    std::string name();
    double real();

    /// A whole number from `least` to `most`; `what` names it in the message.
    std::size_t whole(std::size_t least, std::size_t most, const std::string& what);

    /// What is left of the line. Kept, it lets since() quote what a statement wrote.
    std::string_view rest() const { return rest_; }

    /// The words read since rest() was `earlier`, without the blanks after them.
    std::string_view since(std::string_view earlier) const;

    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void fail_expecting(const std::string& what) const;

private:
    void advance(std::size_t characters);

    std::string file_;
    std::size_t number_;
    std::size_t indent_;
    std::string_view rest_;
};

/// The lines of `text` that hold more than blanks and a comment. They point into `text`.
std::vector<Line> lines_of(const std::string& file, std::string_view text);

/// For messages: a name in quotes, and a number as a tuning file would give it. A control character is quoted as an
/// escape such as \x00, so that a message can neither be cut short by a NUL nor garble a terminal; a backslash as \\.
std::string quote(std::string_view name);
std::string spell(double number);

}
