// The two things that a node's diff can do with a section. Both act only while the section's flag is clear, and diffs
// run deepest node first: that is how the most specific node on a walk comes to decide each section.
#pragma once

#include "params/image.h"
#include "pq_setting.h"

#include <span>

namespace pq {

static_assert(std::extent_v<SectionFlags> == section_count);

/// Unless the image's section is already decided or claimed, sets its flag and writes the image. The section must still
/// hold the base image.
void decide(chromatix_params* params, SectionFlags& flags, const Image& image);

/// Closes those of the sections that are still open, which thereby keep the base image.
void claim(SectionFlags& flags, std::span<const Section> sections);

}
