// The scene "smoothgreenplant" of m030 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::preview::standard::realityothers::smoothgreenplant {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section3::smooth);
    decide(params, flags, tuning::section17::smooth_greenplant);
    decide(params, flags, tuning::section26::greenplant);
    decide(params, flags, tuning::section27::smooth_flower);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
