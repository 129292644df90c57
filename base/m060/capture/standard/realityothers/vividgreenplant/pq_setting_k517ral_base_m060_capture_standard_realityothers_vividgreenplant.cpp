// The scene "vividgreenplant" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::realityothers::vividgreenplant {

static const ChildRegistry children = processing_leaves();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::vivid_greenplant);
    decide(params, flags, tuning::section26::greenplant);
    decide(params, flags, tuning::section27::vivid_flower);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
