// The scene "vividsunset" of m030 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::preview::standard::zothers::vividsunset {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section3::vivid);
    decide(params, flags, tuning::section17::styled_sunset);
    decide(params, flags, tuning::section26::others);
    decide(params, flags, tuning::section27::vivid_others);
    decide(params, flags, tuning::section28::others);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
