// Sections 54 and 68: the video lattices of the single cameras and of the dual cameras.
#include "tests/support/blocks.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace pq::test {
namespace {

constexpr Request video{"m060", "video"};
constexpr Request dual_video{"dualcam_k552sop_m060_m030", "video"};

constexpr std::size_t section54 = 656'760;
constexpr std::size_t section68 = 3'351'404;
constexpr std::size_t element_count = 10;
constexpr std::size_t element_size = 39'304;

constexpr std::size_t entry_offset(std::size_t i, std::size_t j, std::size_t k)
{
    return 8 * (i + 17 * j + 289 * k);
}

u32 entry(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const std::uint32_t word = a | b << 10U | c << 20U;
    return {word, word};
}

std::vector<u32> elements_of(Request request, std::size_t section)
{
    const Block block = block_of(request);
    std::vector<u32> elements(element_count);
    for (std::size_t e = 0; e < element_count; ++e)
        elements[e] = values_at<std::uint32_t>(block, section + e * element_size, element_size / 4);
    return elements;
}

/// How far the value that strays most lies from the identity lattice. Bits 30 and 31 count as part of the third value.
int distance_from_identity(const u32& words)
{
    int distance = 0;
    const auto measure = [&](std::uint32_t value, std::size_t index) {
        const int identity = std::min(64 * static_cast<int>(index), 1023);
        distance = std::max(distance, std::abs(static_cast<int>(value) - identity));
    };
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::size_t n = w / 2;
        measure(words[w] & 1023U, n % 17);
        measure(words[w] >> 10U & 1023U, n / 17 % 17);
        measure(words[w] >> 20U, n / 289);
    }
    return distance;
}

bool has_equal_words(const u32& words)
{
    for (std::size_t w = 0; w < words.size(); w += 2)
        if (words[w] != words[w + 1])
            return false;
    return true;
}

TEST(Lattices, CalibratedValues)
{
    expect_values({
        {base, section54 + entry_offset(0, 0, 0), u32{0, 0, 73, 73, 133, 133, 195, 195}},
        {base, section54 + entry_offset(0, 1, 0), entry(0, 64, 0)},
        {base, section54 + entry_offset(0, 0, 1), entry(0, 0, 71)},
        {video, section54 + entry_offset(9, 0, 0), entry(578, 0, 0)},
        {dual_video, section68 + entry_offset(16, 16, 16), entry(1022, 1022, 1022)},
    });
}

TEST(Lattices, BaseRepeatsTenDifferentElementsAndTheirSurroundings)
{
    const Block block = block_of(base);
    EXPECT_TRUE(same_bytes(block, block, {656'693, 1'050'112}, 3'351'337));

    const auto elements = elements_of(base, section54);
    EXPECT_EQ(std::set<u32>(elements.begin(), elements.end()).size(), element_count);
}

TEST(Lattices, VideoChangesElementsOneToSixDifferentlyInEachSection)
{
    const auto plain = elements_of(base, section54);
    const auto single = elements_of(video, section54);
    const auto dual = elements_of(dual_video, section68);
    for (std::size_t e = 0; e < element_count; ++e) {
        const std::set<u32> versions{plain[e], single[e], dual[e]};
        EXPECT_EQ(versions.size(), e >= 1 && e <= 6 ? 3U : 1U) << "element " << e;
    }
}

TEST(Lattices, EveryElementStartsAtZeroAndFollowsItsAxes)
{
    for (const auto& [request, section] : {std::pair{base, section54}, {video, section54}, {dual_video, section68}}) {
        const auto elements = elements_of(request, section);
        for (std::size_t e = 0; e < element_count; ++e) {
            SCOPED_TRACE(testing::Message() << request << ", element " << e);
            const u32& words = elements[e];
            EXPECT_EQ((u32{words[0], words[1]}), entry(0, 0, 0));
            EXPECT_LE(distance_from_identity(words), 365);
            EXPECT_EQ(has_equal_words(words), e == 0 || e == 3 || e == 4 || e == 9);
        }
    }
}

}
}
