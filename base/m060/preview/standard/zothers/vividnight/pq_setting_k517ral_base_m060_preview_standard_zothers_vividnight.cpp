// The scene "vividnight" of m060 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::preview::standard::zothers::vividnight {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section3::vivid);
    decide(params, flags, tuning::section17::vivid_night);
    decide(params, flags, tuning::section26::greenplant);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
