// The scene category "zportrait" of m060 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::capture::standard::zportrait {

PQ_DECLARE_NODE(groupportrait);
PQ_DECLARE_NODE(portrait);
PQ_DECLARE_NODE(smoothgroupportrait);
PQ_DECLARE_NODE(smoothportrait);
PQ_DECLARE_NODE(vividgroupportrait);
PQ_DECLARE_NODE(vividportrait);

static const ChildRegistry children = registry({
    {"groupportrait", groupportrait::update},
    {"portrait", portrait::update},
    {"smoothgroupportrait", smoothgroupportrait::update},
    {"smoothportrait", smoothportrait::update},
    {"vividgroupportrait", vividgroupportrait::update},
    {"vividportrait", vividportrait::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
