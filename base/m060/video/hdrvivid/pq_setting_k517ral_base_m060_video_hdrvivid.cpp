// The video format node "hdrvivid" of m060.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::video::hdrvivid {

PQ_DECLARE_NODE(macroshot);
PQ_DECLARE_NODE(stagger2exp);
PQ_DECLARE_NODE(standard);

static const ChildRegistry children = registry({
    {"macroshot", macroshot::update},
    {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section0::hdrvivid);
    decide(params, flags, tuning::section1::video);
    decide(params, flags, tuning::section4::hdrvivid);
    decide(params, flags, tuning::section13::m060_video);
    decide(params, flags, tuning::section15::hdrvivid);
    decide(params, flags, tuning::section16::video);
    decide(params, flags, tuning::section19::video);
    decide(params, flags, tuning::section23::video);
    decide(params, flags, tuning::section26::video);
    decide(params, flags, tuning::section27::hdrvivid);
    decide(params, flags, tuning::section30::video);
    decide(params, flags, tuning::section31::video);
    decide(params, flags, tuning::section40::video);
    decide(params, flags, tuning::section44::video);
    decide(params, flags, tuning::section46::hdrvivid);
    decide(params, flags, tuning::section47::video);
    decide(params, flags, tuning::section51::hdrvivid);
    decide(params, flags, tuning::section52::video);
    decide(params, flags, tuning::section67::hdrvivid);
    decide(params, flags, tuning::section57::video);
    decide(params, flags, tuning::section62::video);
    decide(params, flags, tuning::section65::video);
    claim(flags, hdrvivid_claims);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
