// The scene "video4k" of m030 hdrvivid.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::hdrvivid::macroshot::video4k {

static const ChildRegistry children;

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
