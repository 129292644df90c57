// The processing leaf "ispnn" of m060 hdrvivid, below "videoportrait4k".
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::video::hdrvivid::standard::videoportrait4k::ispnn {

static const ChildRegistry children;

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
