// Finds the build ID among the library's own program headers, which takes no file, no lock and no linker script.
#include "platform/build_id.h"

#include <bit>
#include <cstring>
#include <link.h>

/// The linker defines this at the ELF header of the object that it links, which for a shared object is its address 0.
extern "C" [[gnu::visibility("hidden")]] const unsigned char __ehdr_start[]; // NOLINT(bugprone-reserved-identifier)

namespace pq {
namespace {

static_assert(std::endian::native == std::endian::little);

template <typename T>
T read_at(std::size_t address)
{
    T value;
    std::memcpy(&value, __ehdr_start + address, sizeof value);
    return value;
}

}

std::uint32_t build_id_word()
{
    const auto header = read_at<ElfW(Ehdr)>(0);
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = read_at<ElfW(Phdr)>(header.e_phoff + i * header.e_phentsize);
        if (segment.p_type != PT_NOTE)
            continue;

        const std::size_t alignment = segment.p_align == 8 ? 8 : 4;
        const auto aligned = [=](std::size_t address) { return (address + alignment - 1) / alignment * alignment; };
        for (std::size_t at = segment.p_vaddr; at < segment.p_vaddr + segment.p_memsz;) {
            const auto note = read_at<ElfW(Nhdr)>(at);
            const std::size_t name = at + sizeof note;
            const std::size_t descriptor = aligned(name + note.n_namesz);
            if (note.n_type == NT_GNU_BUILD_ID && std::memcmp(__ehdr_start + name, "GNU", sizeof "GNU") == 0)
                return read_at<std::uint32_t>(descriptor);
            at = aligned(descriptor + note.n_descsz);
        }
    }
    return 0;
}

}
