// The camera mode "portraitmode" of m030 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::preview {

PQ_DECLARE_NODE(standard::realityothers);
PQ_DECLARE_NODE(standard::zportrait);

}

namespace pq::quorvanel::qel::k517ral::m030::preview::portraitmode {

static const ChildRegistry children = registry({
    {"realityothers", standard::realityothers::update},
    {"zportrait", standard::zportrait::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
