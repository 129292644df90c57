// The processing leaf "yuv" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::realityothers::landscape::yuv {

static const ChildRegistry children;

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section4::capture);
    decide(params, flags, tuning::section19::capture);
    decide(params, flags, tuning::section51::yuv);
    decide(params, flags, tuning::section57::capture);
    decide(params, flags, tuning::section65::capture);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
