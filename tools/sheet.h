// What one tuning file makes of its section: the bytes, and which of them the file has written.
#pragma once

#include "tools/layout.h"
#include "tools/place.h"

#include <cstdint>
#include <functional>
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

    /// Both take a block offset inside extent(). The line is the last to write the byte, or 0 if none has.
    const unsigned char* bytes_at(std::size_t offset) const { return &bytes_[offset - extent_.begin]; }
    std::size_t line_at(std::size_t offset) const { return lines_[offset - extent_.begin]; }

private:
    enum class Verb { give, fill, add, subtract };

    Sheet(const Layout& layout, ByteRange writable);

    void put_values(const Place& place, Verb verb, Line& line);
    void copy(const Place& target, const Sheet& source, Place from, const Line& line);
    void write(std::size_t offset, const Scalar& type, std::uint64_t bits, const Line& line);

    const Layout* layout_;
    ByteRange extent_;
    ByteRange writable_;
    std::vector<unsigned char> bytes_;
    std::vector<unsigned char> given_; ///< The bits that "=" has set, which nothing may change again.
    std::vector<std::uint32_t> lines_;
};

}
