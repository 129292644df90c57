// The camera mode "dualvideo" of m030 standardvideo.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::video::standardvideo::dualvideo {

static const ChildRegistry children = shared_scenes();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section0::dualvideo);
    decide(params, flags, tuning::section19::dualvideo);
    decide(params, flags, tuning::section62::dualvideo);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
