// The camera mode "standard" of m030 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::standardvideo::standard {

PQ_DECLARE_NODE(portrait);
PQ_DECLARE_NODE(tripod);
PQ_DECLARE_NODE(tripodportrait);
PQ_DECLARE_NODE(video4k);
PQ_DECLARE_NODE(videoportrait4k);

static const ChildRegistry children = registry(
    {
        {"portrait", portrait::update},
        {"tripod", tripod::update},
        {"tripodportrait", tripodportrait::update},
        {"video4k", video4k::update},
        {"videoportrait4k", videoportrait4k::update},
    },
    shared_scenes());

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
