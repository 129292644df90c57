// The video format node "standardvideo" of m060.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::video::standardvideo {

PQ_DECLARE_NODE(aperture);
PQ_DECLARE_NODE(colorcheck);
PQ_DECLARE_NODE(dualvideo);
PQ_DECLARE_NODE(macroshot);
PQ_DECLARE_NODE(professional);
PQ_DECLARE_NODE(slowmotion);
PQ_DECLARE_NODE(smartcamera);
PQ_DECLARE_NODE(stagger2exp);
PQ_DECLARE_NODE(standard);
PQ_DECLARE_NODE(superslowmotion);
PQ_DECLARE_NODE(thirdparty);

static const ChildRegistry children = registry({
    {"aperture", aperture::update},
    {"colorcheck", colorcheck::update},
    {"dualvideo", dualvideo::update},
    {"macroshot", macroshot::update},
    {"professional", professional::update},
    {"slowmotion", slowmotion::update},
    {"smartcamera", smartcamera::update},
    {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},
    {"superslowmotion", superslowmotion::update},
    {"thirdparty", thirdparty::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section0::standardvideo);
    decide(params, flags, tuning::section1::video);
    decide(params, flags, tuning::section13::m060_video);
    decide(params, flags, tuning::section15::standardvideo);
    decide(params, flags, tuning::section16::video);
    decide(params, flags, tuning::section19::video);
    decide(params, flags, tuning::section23::video);
    decide(params, flags, tuning::section26::video);
    decide(params, flags, tuning::section27::linear);
    decide(params, flags, tuning::section30::video);
    decide(params, flags, tuning::section31::video);
    decide(params, flags, tuning::section40::video);
    decide(params, flags, tuning::section44::video);
    decide(params, flags, tuning::section46::standardvideo);
    decide(params, flags, tuning::section47::video);
    decide(params, flags, tuning::section51::standardvideo);
    decide(params, flags, tuning::section52::video);
    decide(params, flags, tuning::section67::standardvideo);
    decide(params, flags, tuning::section57::video);
    decide(params, flags, tuning::section62::video);
    decide(params, flags, tuning::section65::video);
    claim(flags, common_sections);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
