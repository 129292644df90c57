// The camera mode "macroshot" of m030 hdrvivid.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::hdrvivid::macroshot {

PQ_DECLARE_NODE(video4k);

static const ChildRegistry children = registry(
    {
        {"video4k", video4k::update},
    },
    shared_scenes());

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
