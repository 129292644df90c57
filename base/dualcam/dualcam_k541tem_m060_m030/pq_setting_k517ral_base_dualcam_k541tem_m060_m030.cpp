// The dual-camera module node "dualcam_k541tem_m060_m030".
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::dualcam_k541tem_m060_m030 {

PQ_DECLARE_NODE(capture);
PQ_DECLARE_NODE(preview);
PQ_DECLARE_NODE(video);

static const ChildRegistry children = registry({
    {"capture", capture::update},
    {"preview", preview::update},
    {"video", video::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section70::k541tem_m030);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
