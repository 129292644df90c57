// The names of C++ that an image cannot take. The generated code declares nothing but images in a section's namespace,
// and looks up only `Image` there, whose capital no image's name has: so what remains are the words that C++ itself,
// its compiler or its library claim.
#include "tools/image_name.h"

#include "tools/layout.h"

#include <algorithm>

namespace pq::tools {
namespace {

constexpr std::string_view cpp_keywords[] = {
    "alignas",       "alignof",     "asm",       "auto",      "bool",         "break",
    "case",          "catch",       "char",      "char8_t",   "char16_t",     "char32_t",
    "class",         "concept",     "const",     "consteval", "constexpr",    "constinit",
    "const_cast",    "continue",    "co_await",  "co_return", "co_yield",     "decltype",
    "default",       "delete",      "do",        "double",    "dynamic_cast", "else",
    "enum",          "explicit",    "export",    "extern",    "false",        "float",
    "for",           "friend",      "goto",      "if",        "inline",       "int",
    "long",          "mutable",     "namespace", "new",       "noexcept",     "nullptr",
    "operator",      "private",     "protected", "public",    "register",     "reinterpret_cast",
    "requires",      "return",      "short",     "signed",    "sizeof",       "static",
    "static_assert", "static_cast", "struct",    "switch",    "template",     "this",
    "thread_local",  "throw",       "true",      "try",       "typedef",      "typeid",
    "typename",      "union",       "unsigned",  "using",     "virtual",      "void",
    "volatile",      "wchar_t",     "while",
};

/// The alternative spellings of operators, such as "and" for "&&".
constexpr std::string_view cpp_operators[] = {"and",    "and_eq", "bitand", "bitor", "compl", "not",
                                              "not_eq", "or",     "or_eq",  "xor",   "xor_eq"};

/// The lower-case object-like macros of the standard library. Any header may bring them in (<string> brings errno),
/// and each library expands them as it likes. Its function-like macros, such as assert, are harmless: they expand only
/// before "(", which never follows an image's name.
constexpr std::string_view library_macros[] = {"errno", "math_errhandling", "stderr", "stdin", "stdout"};

template <std::size_t size>
bool is_among(std::string_view name, const std::string_view (&words)[size])
{
    return std::find(std::begin(words), std::end(words), name) != std::end(words);
}

}

std::optional<std::string> image_name_fault(std::string_view name)
{
    const std::string cannot = quote(name) + " cannot name an image: ";
    if (name.empty() || name.front() < 'a' || name.front() > 'z' ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string_view::npos)
        return cannot + R"(an image is named in lower-case letters, digits and "_", and starts with a letter)";
    if (is_keyword(name))
        return cannot + "it is a word of the tuning language";
    if (is_among(name, cpp_keywords))
        return cannot + "it is a keyword of C++";
    if (is_among(name, cpp_operators))
        return cannot + "C++ reads it as an operator";
    if (name.find("__") != std::string_view::npos)
        return cannot + R"(C++ keeps names with "__" for the compiler and its library)";
    if (is_among(name, library_macros))
        return cannot + "the C++ library may define it as a macro";
    return std::nullopt;
}

}
