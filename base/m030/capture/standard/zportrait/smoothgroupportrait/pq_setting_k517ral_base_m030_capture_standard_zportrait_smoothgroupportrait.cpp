// The scene "smoothgroupportrait" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::zportrait::smoothgroupportrait {

static const ChildRegistry children = processing_leaves();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::smooth_portrait);
    decide(params, flags, tuning::section26::food);
    decide(params, flags, tuning::section27::smooth_others);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
