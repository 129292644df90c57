// The scene "smooth4k" of m030 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::standardvideo::standard::smooth4k {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::video_others);
    decide(params, flags, tuning::section26::video_others);
    decide(params, flags, tuning::section27::smooth_others);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
