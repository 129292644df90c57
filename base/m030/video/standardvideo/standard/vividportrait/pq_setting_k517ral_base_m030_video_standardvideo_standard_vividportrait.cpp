// The scene "vividportrait" of m030 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::standardvideo::standard::vividportrait {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section17::video_portrait);
    decide(params, flags, tuning::section26::food);
    decide(params, flags, tuning::section27::vivid_others);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
