// The root node "pq", through which every walk enters the scene graph. Its children are the modules.
#include "walk/node.h"

namespace pq::quorvanel::qel::k517ral {

PQ_DECLARE_NODE(m030);
PQ_DECLARE_NODE(m060);
PQ_DECLARE_NODE(dualcam_k508dun_m030_m030);
PQ_DECLARE_NODE(dualcam_k508dun_m030_m060);
PQ_DECLARE_NODE(dualcam_k508dun_m060_m030);
PQ_DECLARE_NODE(dualcam_k508dun_m060_m060);
PQ_DECLARE_NODE(dualcam_k541tem_m060_m030);
PQ_DECLARE_NODE(dualcam_k541tem_m060_m060);
PQ_DECLARE_NODE(dualcam_k552sop_m060_m030);
PQ_DECLARE_NODE(dualcam_k552sop_m060_m060);

static const ChildRegistry children = registry({
    {"m030", m030::update},
    {"m060", m060::update},
    {"dualcam_k508dun_m030_m030", dualcam_k508dun_m030_m030::update},
    {"dualcam_k508dun_m030_m060", dualcam_k508dun_m030_m060::update},
    {"dualcam_k508dun_m060_m030", dualcam_k508dun_m060_m030::update},
    {"dualcam_k508dun_m060_m060", dualcam_k508dun_m060_m060::update},
    {"dualcam_k541tem_m060_m030", dualcam_k541tem_m060_m030::update},
    {"dualcam_k541tem_m060_m060", dualcam_k541tem_m060_m060::update},
    {"dualcam_k552sop_m060_m030", dualcam_k552sop_m060_m030::update},
    {"dualcam_k552sop_m060_m060", dualcam_k552sop_m060_m060::update},
});

void impl_diff(chromatix_params* /*params*/, SectionFlags& /*flags*/) {}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
