// The stream node "video" of m060.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::video {

PQ_DECLARE_NODE(hdrvivid);
PQ_DECLARE_NODE(standardvideo);

static const ChildRegistry children = registry({
    {"hdrvivid", hdrvivid::update},
    {"standardvideo", standardvideo::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section14::video);
    decide(params, flags, tuning::section54::video);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
