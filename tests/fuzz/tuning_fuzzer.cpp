// Arbitrary tuning text. An input is a layout, a base and two images of section 4, with "---" lines between them.
#include "tools/compiler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    constexpr std::string_view separator = "---\n";
    constexpr pq::ByteRange span{109'028, 112'800};

    pq::tools::Sources sources;
    std::string_view rest(data, size);
    for (const char* file : {"section4/layout", "section4/base", "section4/first", "section4/second"}) {
        const std::string_view text = rest.substr(0, rest.find(separator));
        sources.texts[file] = text;
        rest.remove_prefix(std::min(text.size() + separator.size(), rest.size()));
    }

    // Any other exception is a fault. So is a run that would write outside the section or read outside the pool.
    try {
        const pq::tools::Tuning tuning = pq::tools::compile(sources);
        for (const pq::Run& run : tuning.pool.runs()) {
            if (!span.contains({run.offset, run.offset + run.size}) ||
                run.source + run.size > tuning.pool.bytes().size())
                std::abort();
        }
    } catch (const pq::tools::TuningError&) {
    }
    return 0;
}
