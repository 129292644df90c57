// The scene "videoportrait4k" of m030 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::standardvideo::standard::videoportrait4k {

PQ_DECLARE_NODE(ispnn);

static const ChildRegistry children = registry({
    {"ispnn", ispnn::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
