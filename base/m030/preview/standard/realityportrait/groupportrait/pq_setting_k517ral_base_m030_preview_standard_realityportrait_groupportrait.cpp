// The scene "groupportrait" of m030 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::preview::standard::realityportrait::groupportrait {

static const ChildRegistry children;

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
