// The camera mode "professional" of m060 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::video::standardvideo::professional {

static const ChildRegistry children = shared_scenes();

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
