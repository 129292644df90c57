// The scene "text" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::realityothers::text {

static const ChildRegistry children = processing_leaves();

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
