// The sections into which the scene nodes divide the block. A section is known by the number of the flag that guards
// it.
#pragma once

#include "params/chromatix_params.h"

#include <cstdint>

namespace pq {

using Section = std::uint8_t;

inline constexpr Section section_count = 71;

struct WrittenSection {
    Section number;
    ByteRange span; ///< Every write of every image of the section falls inside it.
};

/// The sections that some node writes, in block order. The others have no known place: they keep the base image.
// clang-format off
inline constexpr WrittenSection written_sections[] = {
    {13, {20, 19'668}},
    {23, {83'792, 85'500}},
    {4, {109'028, 112'800}},
    {65, {124'448, 164'152}},
    {51, {202'336, 215'692}},
    {14, {242'252, 280'792}},
    {17, {280'848, 449'168}},
    {57, {449'408, 474'836}},
    {26, {497'624, 504'132}},
    {27, {512'996, 534'688}},
    {47, {547'592, 550'652}},
    {30, {551'812, 554'872}},
    {31, {560'252, 564'440}},
    {46, {564'472, 568'660}},
    {28, {571'168, 592'620}},
    {29, {614'872, 636'120}},
    {54, {656'760, 1'049'800}},
    {19, {1'525'116, 1'527'752}},
    {43, {1'552'196, 1'798'356}},
    {6, {2'563'288, 2'675'492}},
    {62, {2'983'064, 2'992'900}},
    {0, {3'005'712, 3'015'816}},
    {3, {3'017'816, 3'018'280}},
    {1, {3'049'624, 3'050'140}},
    {40, {3'079'300, 3'079'428}},
    {16, {3'104'912, 3'104'952}},
    {15, {3'104'956, 3'104'992}},
    {52, {3'104'992, 3'110'492}},
    {44, {3'114'916, 3'114'948}},
    {18, {3'114'968, 3'124'126}},
    {67, {3'205'108, 3'205'144}},
    {69, {3'222'596, 3'261'136}},
    {70, {3'261'208, 3'270'366}},
    {68, {3'351'404, 3'744'444}},
};
// clang-format on

constexpr bool spans_are_disjoint_and_in_block()
{
    std::size_t end = 0;
    for (const auto& [number, span] : written_sections) {
        if (number >= section_count || span.begin < end || span.end <= span.begin)
            return false;
        end = span.end;
    }
    return end <= block_size;
}

static_assert(spans_are_disjoint_and_in_block(), "nodes decide sections independently and in any order");

}
