// The stream node "video" of dualcam_k508dun_m060_m030.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::dualcam_k508dun_m060_m030::video {

PQ_DECLARE_NODE(hdrvivid);

static const ChildRegistry children = registry({
    {"hdrvivid", hdrvivid::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section69::video_m030);
    decide(params, flags, tuning::section68::video);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
