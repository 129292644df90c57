// The camera mode "panorama" of m030 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::preview::panorama {

static const ChildRegistry children = scene_categories();

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
