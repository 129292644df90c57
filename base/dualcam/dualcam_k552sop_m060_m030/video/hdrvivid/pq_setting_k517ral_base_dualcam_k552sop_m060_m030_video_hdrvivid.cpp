// The video format node "hdrvivid" of dualcam_k552sop_m060_m030.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::dualcam_k552sop_m060_m030::video::hdrvivid {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section69::hdrvivid);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
