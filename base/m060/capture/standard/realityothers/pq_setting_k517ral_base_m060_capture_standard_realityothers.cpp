// The scene category "realityothers" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::realityothers {

PQ_DECLARE_NODE(colorcheck);
PQ_DECLARE_NODE(landscape);
PQ_DECLARE_NODE(moon);
PQ_DECLARE_NODE(smoothflower);
PQ_DECLARE_NODE(smoothgreenplant);
PQ_DECLARE_NODE(smoothothers);
PQ_DECLARE_NODE(text);
PQ_DECLARE_NODE(vividflower);
PQ_DECLARE_NODE(vividgreenplant);
PQ_DECLARE_NODE(vividothers);

static const ChildRegistry children = registry({
    {"colorcheck", colorcheck::update},
    {"landscape", landscape::update},
    {"moon", moon::update},
    {"smoothflower", smoothflower::update},
    {"smoothgreenplant", smoothgreenplant::update},
    {"smoothothers", smoothothers::update},
    {"text", text::update},
    {"vividflower", vividflower::update},
    {"vividgreenplant", vividgreenplant::update},
    {"vividothers", vividothers::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
