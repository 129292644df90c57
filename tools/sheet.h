// What one tuning file makes of its section: the bytes, and which of them the file has written.
#pragma once

#include "tools/layout.h"
#include "tools/place.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pq::tools {

class Sheet {
public:
    /// Gives the sheet of another file, or fails at the line that asks for it.
    using Finder = std::function<const Sheet&(const std::string& file, const Line& line)>;

    /// Starts a base content: all zero, and writable wherever the layout has a field.
    static Sheet for_base(const Layout& layout);

    /// Starts an image: the base content with nothing written yet, and writable only inside the section's span.
    static Sheet for_image(const Sheet& base);

    /// Carries out one line of the file.
    void apply(Line& line, const Finder& find_sheet);

    const Layout& layout() const { return *layout_; }
    ByteRange extent() const { return extent_; }

    /// Both take a block offset inside extent(). The line is the first to give the byte a final value with "=", else
    /// the last to write it, or 0 if none has.
    const unsigned char* bytes_at(std::size_t offset) const { return &bytes_[offset - extent_.begin]; }
    std::size_t line_at(std::size_t offset) const { return lines_[offset - extent_.begin]; }

private:
    enum class Verb { give, fill, add, subtract };

    Sheet(const Layout& layout, ByteRange writable);

    void put_values(const Place& place, Verb verb, Line& line);
    void copy(const Place& target, const Sheet& source, Place from, const Line& line);

    /// Stores one value of `place`, unless "=" has already given any of its bits.
    void write(std::size_t offset, const Scalar& type, std::uint64_t bits, const Place& place, const Line& line);

    /// Makes the value that write() has just stored final.
    void give(std::size_t offset, const Scalar& type, const Line& line);

    /// Says which line gave the value that `place` would now write again at the byte `at`, where the `bits` overlap it.
    [[noreturn]] void fail_given(std::size_t at, unsigned char bits, const Place& place, const Line& line) const;

    const Layout* layout_;
    ByteRange extent_;
    ByteRange writable_;
    std::vector<unsigned char> bytes_;
    std::vector<unsigned char> given_; ///< The bits that "=" has set, which nothing may change again.
    std::vector<std::uint32_t> lines_;

    /// The line that gave each bit, for the bytes whose bits more than one line gave, as neighbouring bit fields do.
    std::map<std::size_t, std::array<std::uint32_t, 8>> bit_givers_;

    /// The place that each line which gave values wrote, for messages.
    std::map<std::size_t, std::string> given_places_;
};

}
