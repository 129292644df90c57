// The one loop that applies every image.
#include "params/section_flags.h"

#include "params/bounded_copy.h"

namespace pq {

void decide(chromatix_params* params, SectionFlags& flags, const Image& image)
{
    if (flags[image.section])
        return;
    flags[image.section] = true;

    // The copies cannot be refused: the tuning compiler has checked that every run lies inside its section.
    for (const Run& run : std::span(tuning::runs + image.first_run, image.run_count))
        memcpy_s(params->bytes + run.offset, run.size, tuning::pool + run.source, run.size);
}

void claim(SectionFlags& flags, std::span<const Section> sections)
{
    for (const Section section : sections)
        flags[section] = true;
}

}
