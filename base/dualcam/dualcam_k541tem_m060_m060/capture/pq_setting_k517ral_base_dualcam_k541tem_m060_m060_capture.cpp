// The stream node "capture" of dualcam_k541tem_m060_m060.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::dualcam_k541tem_m060_m060::capture {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section69::still);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
