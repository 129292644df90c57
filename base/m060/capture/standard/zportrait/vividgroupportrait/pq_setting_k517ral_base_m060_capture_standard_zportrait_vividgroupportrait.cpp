// The scene "vividgroupportrait" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::zportrait::vividgroupportrait {

static const ChildRegistry children = processing_leaves();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::vivid_portrait);
    decide(params, flags, tuning::section26::food);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
