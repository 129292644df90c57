// The tuning language, on a small made-up layout for section 57, whose span is [449408, 474836).
#include "tools/compiler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <locale>
#include <string_view>

namespace pq::tools {
namespace {

using namespace std::string_view_literals;

using Files = std::map<std::string, std::string>;
using Bytes = std::vector<unsigned char>;
using Words = std::vector<std::int32_t>;

// Where record[0] starts. The three records of 16 bytes are read from here as twelve i32.
constexpr std::size_t records = 449'412;

// The fields of a record overlap on purpose: level is word 0, side 0 is word 1 and side 1 is word
// 2, so a statement can reach the same bytes under several names. From odd to precise the fields
// follow one another without padding, most of them unaligned. The cases below rely on these
// offsets and counts, so a change here changes their expected values and messages.
constexpr const char* layout = R"(
449_408  count        i32
449_412  record[3]    16 bytes
    +0     level      i32
    +4     pair       8 bytes
        +0   side[2]  i32
    +0     word[4]    i32
449_501  odd          i16
449_503  tiny[2]      u8
449_505  gain[3]      f32
449_517  precise      f64
449_600  packed[2]    4 bytes
    +0     a          bits 0..9
    +0     b          bits 10..19
450_000  table[4]     2000 bytes
    +0     entry[1000] u16
474_832  edge[2]      i32    # the second lies beyond the span
)";

Tuning compile_files(Files files)
{
    // insert() leaves keys that are already there, so a case that brings its own section57/layout
    // or section57/base replaces this one. With the default base, the twelve words of the records
    // hold 1 to 12 and the other fields are 0.
    files.insert({{"section57/layout", layout}, {"section57/base", "record word = 1..12"}});
    return compile({"tuning/", std::move(files)});
}

/// The base image with an image applied.
Bytes block_of(const Tuning& tuning, const Image& image)
{
    // An image holds only its differences, as run_count consecutive runs of the pool that start at
    // first_run. Each run copies `size` bytes from `source` in the pool to `offset` in the block;
    // what no run covers keeps its base value.
    Bytes block = tuning.base_image;
    for (std::size_t i = 0; i < image.run_count; ++i) {
        const Run& run = tuning.pool.runs().at(image.first_run + i);
        std::memcpy(&block.at(run.offset), &tuning.pool.bytes().at(run.source), run.size);
    }
    return block;
}

// Compiles the text as section57/image, beside a section57/other that a case can copy from. That
// one sets the four words of record 1 to 50.
Bytes block_of(const std::string& image_text)
{
    const Tuning tuning = compile_files({{"section57/image", image_text}, {"section57/other", "record 1 word = 50"}});
    return block_of(tuning, tuning.images.at(57).at("image"));
}

// Copies the values out with memcpy because fields such as odd at 449501 are not aligned for their
// type. at() checks the first byte only, so the caller must keep the whole range inside the block.
template <typename T>
std::vector<T> read(const Bytes& block, std::size_t offset, std::size_t count)
{
    std::vector<T> values(count);
    std::memcpy(values.data(), &block.at(offset), count * sizeof(T));
    return values;
}

// Returns the message of the TuningError, or "no fault" when the text compiles, so that a fault
// which fails to appear shows up as an ordinary mismatch. Another kind of exception passes through
// and fails the test.
std::string fault_in(Files files)
{
    try {
        compile_files(std::move(files));
    } catch (const TuningError& error) {
        return error.what();
    }
    return "no fault";
}

// Each case gives the twelve words of the three records after the statements have run over the
// base 1 to 12. Words that no statement names must keep their base value. Statements take effect
// in order: "fill", "from", "+=" and "-=" may be followed by a "=" on the same place, but a place
// that "=" has set may not be written again, as the fault tests show.
TEST(TuningLanguage, StatementsWriteWhatTheySay)
{
    // Some cases traced: "0,2 pair" with "~" gives both records the same two values. "(0 _*2)*2"
    // makes 0 _ _ 0 _ _, where "_" keeps the base values 2, 3, 5 and 6; "9..3 by 3" adds 9 6 3,
    // and "0..5 in 3" adds 0, 2.5 rounded to 3, and 5. In the reversal "from here", the source is
    // read in full before anything is written: copying word by word would give 12 11 11 12 instead
    // of 12 11 10 9.
    const std::pair<const char*, Words> cases[] = {
        {"# nothing\r\n\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"~ record 0,2 pair = -7 1_000  # repeated", {1, -7, 1000, 4, 5, 6, 7, 8, 9, -7, 1000, 12}},
        {"record 2..0 level = 30 20 10", {10, 2, 3, 4, 20, 6, 7, 8, 30, 10, 11, 12}},
        {"record 0..2 by 2 side 1 = 0", {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 0, 12}},
        {"record word along record = 7 8 9", {7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9}},
        {"record word = (0 _*2)*2 9..3 by 3 0..5 in 3", {0, 2, 3, 0, 5, 6, 9, 6, 3, 0, 3, 5}},
        {"record word fill 0\nrecord 1 word += 2\nrecord level -= 5\nrecord 1 side = 9",
         {-5, 0, 0, 0, -3, 9, 9, 2, -5, 0, 0, 0}},
        {"record 0..1 from base record 2,0\nrecord 0 level = 99", {99, 10, 11, 12, 1, 2, 3, 4, 9, 10, 11, 12}},
        {"record 1 from other\nrecord 2 word 0..3 from here record 2 word 3..0",
         {1, 2, 3, 4, 50, 50, 50, 50, 12, 11, 10, 9}},
        {"record word from base record word 1", {2, 2, 2, 2, 6, 6, 6, 6, 10, 10, 10, 10}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(read<std::int32_t>(block_of(text), records, words.size()), words) << text;
}

TEST(TuningLanguage, TypesArePackedAtAnyOffsetWhateverTheLocale)
{
    // Makes the comma the decimal point of the global locale. A number parser that follows the
    // locale would then misread 0.1.
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it with its last reference, so there is
    // no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const Bytes block = block_of("odd = -32768\n"
                                 "tiny = 0 255\n"
                                 "gain = 0.1..0.3 by 0.1\n"
                                 "precise = -1.22081998e-08\n"
                                 "packed a = 1023 1\n"
                                 "packed b = 2");
    // The global locale belongs to the whole process, so it is put back before anything else runs.
    std::locale::global(previous);

    // Starts one byte before odd, to show that this byte stays 0. Then come -32768 as 00 80, low
    // byte first, and the two values of tiny.
    EXPECT_EQ(read<unsigned char>(block, 449'500, 5), (Bytes{0, 0, 0x80, 0, 255}));
    // The comparison is exact, so each step of the ramp must come out as the f32 nearest to 0.1,
    // 0.2 and 0.3, with no error built up on the way.
    EXPECT_EQ(read<float>(block, 449'505, 3), (std::vector{0.1F, 0.2F, 0.3F}));
    EXPECT_EQ(read<double>(block, 449'517, 1), std::vector{-1.22081998e-08});
    // The single value for b goes to both elements, into bits 10 to 19, and must leave the bits of
    // a alone: 2048 + 1023 = 3071 and 2048 + 1 = 2049.
    EXPECT_EQ(read<std::int32_t>(block, 449'600, 2), (Words{2 << 10 | 1023, 2 << 10 | 1}));
}

// Section 69 takes over the layout of section 14, moved so that it starts at 3222596: second stays
// 8 bytes after first, and the 4 bytes between them read as 0. "all from" an image copies the
// content with its base applied, so first would be 1 there; the later "first = 4" replaces it.
TEST(TuningLanguage, ASectionCanMirrorAnother)
{
    const Tuning tuning = compile_files({
        {"section14/layout", "242_252 first i32\n242_260 second i32"},
        {"section14/base", "first = 1\nsecond = 2"},
        {"section14/video", "second = 3"},
        {"section69/layout", "like section14 at 3_222_596"},
        {"section69/base", "all from section14/base"},
        {"section69/video", "all from section14/video\nfirst = 4"},
    });
    EXPECT_EQ(read<std::int32_t>(tuning.base_image, 3'222'596, 3), (Words{1, 0, 2}));
    EXPECT_EQ(read<std::int32_t>(block_of(tuning, tuning.images.at(69).at("video")), 3'222'596, 3), (Words{4, 0, 3}));
}

TEST(TuningPool, NeighboursAreMergedAndEqualRunsStoredOnce)
{
    const Tuning tuning = compile_files({
        {"section57/scattered", "count = 1\nrecord level = 0"},
        {"section57/tables", "table 0..2 = 7\ntable 3 = 8"},
        {"section57/twin", "table 1..2 = 8"},
    });
    // count and the three levels are separate places, but the unchanged bytes between them are few
    // enough to be bridged, which leaves one run.
    EXPECT_EQ(tuning.images.at(57).at("scattered").run_count, 1U);
    // The first run holds count, two whole records and the lowest byte of the third level, as 9
    // becoming 0 changes no other: 37 bytes. A table element full of 7 or 8 ends in a zero high
    // byte that equals the base, so its run has 1999 bytes. The three elements of 7 share one
    // stored run, and the element of 8 shares its run with both elements of twin.
    EXPECT_EQ(tuning.pool.bytes().size(), 4 + 2 * 16 + 1 + 2 * 1999U); // up to the last changed byte
    const Bytes block = block_of(tuning, tuning.images.at(57).at("tables"));
    // 455996 is 4 bytes before element 3 of the table, so this reads the last two entries of
    // element 2 and the first two of element 3.
    EXPECT_EQ(read<std::uint16_t>(block, 455'996, 4), (std::vector<std::uint16_t>{7, 7, 8, 8}));
}

TEST(TuningFaults, InAStatement)
{
    // The text is a string_view because one case contains a NUL, at which a plain C string would
    // end. Some limits worked out: edge 1 lies at 474832 + 4 = 474836, the first offset past the
    // span; b has 10 bits and so ends at 1023; steps of 2 from 1 give 1, 3, 5 and miss 4; tiny is
    // 0 in the base, so "-= 1" would make -1.
    const std::pair<std::string_view, const char*> cases[] = {
        // Syntax
        {"count 15", "there is no count 15: the last is 0"},
        {"record level", R"(expected "=", "fill", "+=", "-=" or "from", found the end of the line)"},
        {"count =", "expected a number, found the end of the line"},
        {"gain = 0,5", R"(expected a number, found ",5")"},
        {"tiny = 2-1", R"(expected a number, found "2-1")"},
        {"tiny = (1 2", "expected \")\", found the end of the line"},
        {"gain = 1..4 by 2", "steps of 2 from 1 do not meet 4"},
        {"record 0 from base record 1 = 2", R"(expected the end of the line, found "=")"},
        {"count = 1\0 2"sv, R"(expected a number, found "\x00")"},
        // "_" separates digits, and stands alone for a value that is left as it is
        {"tiny = _5", R"("_5" is not a number: "_" may stand only between two digits)"},
        {"count = 1__000", R"("1__000" is not a number: "_" may stand only between two digits)"},
        // Values that do not fit
        {"tiny = 256", "256 does not fit u8"},
        {"odd = 32768", "32768 does not fit i16"},
        {"count = 1.5", "1.5 does not fit i32"},
        {"gain = 1e39", "1e+39 does not fit f32"},
        {"packed b = 1024", "1024 does not fit u10"},
        {"tiny -= 1", "-1 does not fit u8"},
        // Shapes
        {"record word = 1 2 3", "3 values do not suit a place of 3 x 4 i32"},
        {"tiny = 1*2 3", "more than the 2 values that the place holds"},
        {"count fill 1..5 in 3", R"("1..5 in 3" makes 3 values, more than the 1 that the place holds)"},
        {"count = 1..3", R"("1..3" makes 3 values, more than the 1 that the place holds)"},
        {"count = 7*2", R"("7*2" makes 2 values, more than the 1 that the place holds)"},
        {"gain = 0..1 in 1", "the length of the ramp must be a whole number of at least 2, not 1"},
        {"record 0 = 1", "the place is a structure: name the field that takes the values"},
        {"record level from base gain", "cannot copy 3 f32 to 3 i32"},
        {"record from base record 0..1", "cannot copy 2 x 16 bytes to 3 x 16 bytes"},
        // Outside the section
        {"edge = 1", "offset 474836 is outside the section, which spans [449408, 474836)"},
        {"record 1..3 level = 1", "there is no record 3: the last is 2"},
        // Unknown names
        {"recrod 0 level = 1", R"(unknown name "recrod")"},
        {"record 0 gain = 1", R"(unknown name "gain" in "record")"},
        {"record from nowhere", R"(unknown file "section57/nowhere")"},
        {"record from image", R"("section57/image" depends on itself)"},
        // Two values for one place, by whatever name
        {"table 0 entry 5 = 2", R"("table 0 entry 5" already has a value, given by line 1)"},
        {"table 0 += 1", R"("table 0" overlaps "table 0 entry 5", which already has a value, given by line 1)"},
        {"all from base", R"("all" overlaps "table 0 entry 5", which already has a value, given by line 1)"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(fault_in({{"section57/image", "table 0 entry 5 = 1\n\n# comment\n" + std::string(line)}}),
                  std::string("tuning/section57/image.tune:4: ") + message);
    }
}

TEST(TuningFaults, ASecondValueNamesTheLineThatGaveTheFirst)
{
    const std::pair<const char*, const char*> cases[] = {
        {"count = 1\ncount fill 2", R"(2: "count" already has a value, given by line 1)"},
        {"record 0..2 level fill 5\nrecord 1 level = 6\nrecord level += 1",
         R"(3: "record level" overlaps "record 1 level", which already has a value, given by line 2)"},
        // Bit fields share bytes: the line that last wrote a byte need not be the one that gave these bits.
        {"packed a = 1\npacked b = 2\npacked 0 a = 3",
         R"(3: "packed 0 a" overlaps "packed a", which already has a value, given by line 1)"},
        {"packed a = 1\npacked b = 2\npacked b = 3", R"(3: "packed b" already has a value, given by line 2)"},
        {"record 0,0 level = 1 2", R"(1: "record 0,0 level" already has a value, given earlier on this line)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(fault_in({{"section57/image", text}}), std::string("tuning/section57/image.tune:") + message);
}

TEST(TuningFaults, InALayoutOrAFilesName)
{
    // Each case gets the default files of section 57 as well, unless it brings its own. In the
    // second case b would end at byte 2 + 4 = 6 of a 4-byte structure. In the last case the base
    // of section 57 may write edge 1 at 474836, beyond the span that holds an image back; the
    // fault arises only because a second base file gives that same offset a value.
    const std::pair<Files, const char*> cases[] = {
        {{{"section4/layout", "109_028 a i33"}},
         R"(section4/layout.tune:1: expected a type or a size in bytes, found "i33")"},
        {{{"section4/layout", "109_028 a 4 bytes\n  +2 b i32"}},
         R"(section4/layout.tune:2: "b" does not fit in the 4 bytes that enclose it)"},
        {{{"section4/layout", "109_028 a i32\n  +0 b u8"}},
         "section4/layout.tune:2: this indentation matches no enclosing structure"},
        {{{"section4/layout", "109_028 a i32\n109_032 a i32"}}, R"(section4/layout.tune:2: "a" is declared twice)"},
        {{{"section4/layout", "109_028 a[9999] i32"}}, R"(section4/layout.tune:1: "a" reaches into section 65)"},
        {{{"section4/base", ""}}, R"(section4/base.tune:1: unknown file "section4/layout")"},
        {{{"section5/base", ""}}, R"(section5/base.tune: "section5" is not a written section)"},
        // An image becomes tuning::section57::NAME in C++.
        {{{"section57/4k", ""}},
         R"(section57/4k.tune: "4k" cannot name an image: an image is named in lower-case letters, digits and "_", )"
         "and starts with a letter"},
        {{{"section57/in", ""}},
         R"(section57/in.tune: "in" cannot name an image: it is a word of the tuning language)"},
        {{{"section57/new", ""}}, R"(section57/new.tune: "new" cannot name an image: it is a keyword of C++)"},
        {{{"section57/default", ""}},
         R"(section57/default.tune: "default" cannot name an image: it is a keyword of C++)"},
        {{{"section57/xor_eq", ""}},
         R"(section57/xor_eq.tune: "xor_eq" cannot name an image: C++ reads it as an operator)"},
        {{{"section57/smooth__night", ""}},
         R"(section57/smooth__night.tune: "smooth__night" cannot name an image: C++ keeps names with "__" for the )"
         "compiler and its library"},
        {{{"section57/errno", ""}},
         R"(section57/errno.tune: "errno" cannot name an image: the C++ library may define it as a macro)"},
        {{{"section57/base", "edge = 1"}, {"unwritten/layout", "474_836 a u8"}, {"unwritten/base", "a = 2"}},
         "unwritten/base.tune:1: offset 474836 already has a value from another base file"},
    };
    for (const auto& [files, message] : cases)
        EXPECT_EQ(fault_in(files), std::string("tuning/") + message);
}

}
}
