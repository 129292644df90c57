// The stream node "capture" of m030.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture {

PQ_DECLARE_NODE(aperture);
PQ_DECLARE_NODE(flash);
PQ_DECLARE_NODE(highres);
PQ_DECLARE_NODE(macroshot);
PQ_DECLARE_NODE(panorama);
PQ_DECLARE_NODE(portraitmode);
PQ_DECLARE_NODE(professional);
PQ_DECLARE_NODE(quad);
PQ_DECLARE_NODE(stagger2exp);
PQ_DECLARE_NODE(staggerlong);
PQ_DECLARE_NODE(standard);
PQ_DECLARE_NODE(supernight);
PQ_DECLARE_NODE(thirdparty);
PQ_DECLARE_NODE(timelapse);

static const ChildRegistry children = registry({
    {"aperture", aperture::update},
    {"flash", flash::update},
    {"highres", highres::update},
    {"macroshot", macroshot::update},
    {"panorama", panorama::update},
    {"portraitmode", portraitmode::update},
    {"professional", professional::update},
    {"quad", quad::update},
    {"stagger2exp", stagger2exp::update},
    {"staggerlong", staggerlong::update},
    {"standard", standard::update},
    {"supernight", supernight::update},
    {"thirdparty", thirdparty::update},
    {"timelapse", timelapse::update},
});

void impl_diff(chromatix_params* params, SectionFlags& flags)
{
    decide(params, flags, tuning::section0::still);
    decide(params, flags, tuning::section4::capture);
    decide(params, flags, tuning::section14::still);
    decide(params, flags, tuning::section19::capture);
    decide(params, flags, tuning::section23::capture);
    decide(params, flags, tuning::section26::still);
    decide(params, flags, tuning::section27::linear);
    decide(params, flags, tuning::section28::still);
    decide(params, flags, tuning::section51::capture);
    decide(params, flags, tuning::section57::capture);
    decide(params, flags, tuning::section62::capture);
    decide(params, flags, tuning::section65::capture);
    claim(flags, common_sections);
}

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, impl_diff);
}

}
