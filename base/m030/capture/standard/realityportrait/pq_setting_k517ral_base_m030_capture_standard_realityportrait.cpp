// The scene category "realityportrait" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::realityportrait {

PQ_DECLARE_NODE(groupportrait);
PQ_DECLARE_NODE(portrait);

static const ChildRegistry children = registry({
    {"groupportrait", groupportrait::update},
    {"portrait", portrait::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
