// The scene category "zothers" of m030 capture.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture::standard::zothers {

PQ_DECLARE_NODE(bluesky);
PQ_DECLARE_NODE(food);
PQ_DECLARE_NODE(night);
PQ_DECLARE_NODE(pet);
PQ_DECLARE_NODE(smoothbluesky);
PQ_DECLARE_NODE(smoothfood);
PQ_DECLARE_NODE(smoothnight);
PQ_DECLARE_NODE(smoothpet);
PQ_DECLARE_NODE(smoothsunset);
PQ_DECLARE_NODE(smoothsupernight);
PQ_DECLARE_NODE(sunset);
PQ_DECLARE_NODE(supernight);
PQ_DECLARE_NODE(vividbluesky);
PQ_DECLARE_NODE(vividfood);
PQ_DECLARE_NODE(vividnight);
PQ_DECLARE_NODE(vividpet);
PQ_DECLARE_NODE(vividsunset);
PQ_DECLARE_NODE(vividsupernight);

static const ChildRegistry children = registry({
    {"bluesky", bluesky::update},
    {"food", food::update},
    {"night", night::update},
    {"pet", pet::update},
    {"smoothbluesky", smoothbluesky::update},
    {"smoothfood", smoothfood::update},
    {"smoothnight", smoothnight::update},
    {"smoothpet", smoothpet::update},
    {"smoothsunset", smoothsunset::update},
    {"smoothsupernight", smoothsupernight::update},
    {"sunset", sunset::update},
    {"supernight", supernight::update},
    {"vividbluesky", vividbluesky::update},
    {"vividfood", vividfood::update},
    {"vividnight", vividnight::update},
    {"vividpet", vividpet::update},
    {"vividsunset", vividsunset::update},
    {"vividsupernight", vividsupernight::update},
});

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}
