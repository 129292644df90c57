// The scene "moon" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::realityothers::moon {

static const ChildRegistry children = processing_leaves();

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section28::moon);
    decide(params, flags, tuning::section29::moon);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
