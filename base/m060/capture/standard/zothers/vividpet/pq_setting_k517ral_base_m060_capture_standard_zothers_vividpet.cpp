// The scene "vividpet" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::zothers::vividpet {

static const ChildRegistry children = processing_leaves();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::vivid_others);
    decide(params, flags, tuning::section26::pet);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
