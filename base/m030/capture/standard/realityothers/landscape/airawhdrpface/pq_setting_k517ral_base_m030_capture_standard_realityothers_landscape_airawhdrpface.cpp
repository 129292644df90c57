// The processing leaf "airawhdrpface" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::realityothers::landscape::airawhdrpface {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section57::hdr_face);
    decide(params, flags, tuning::section65::hdr);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
